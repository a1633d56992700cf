#pragma once
// A radio job against the simulated radio: a temporary program folder with a
// small language file (every text reads "T<number>"), the simulator published
// as ports/COM<n>, scripted window services, short link time-outs, and the
// link state reset as the program starts it.
#include <QByteArray>
#include <QString>
#include <ostream>
#include <vector>

#include "common/langtext.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlink.h"
#include "radiolink/commlog.h"
#include "radiolink/commstate.h"
#include "radiolink/password.h"
#include "radiosim.h"
#include "testenv.h"

namespace testenv {

// The time-out factor of tests that wait for a time-out on purpose: short
// enough to keep them quick, long enough that the replies that do come are
// not taken for missing on a busy machine.
inline constexpr double kFaultScale = 0.25;

class SimLink {
public:
    // timeScale shortens the link's time-outs; the default keeps them real, so
    // that a test whose replies all come never depends on how busy the
    // machine is. Tests that wait for a time-out on purpose shorten them.
    explicit SimLink(double timeScale = 0, int com = 5) {
        if (timeScale > 0)
            qputenv("TQ58_TIME_SCALE", QByteArray::number(timeScale));
        else
            qunsetenv("TQ58_TIME_SCALE");
        QString ini = "[OTHER]\n";
        for (int id : {1401, 1402, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 3100, 3101, 99005, 99017, 99100, 99101,
                       99104, 99107})
            ini += QString("%1=T%1\n").arg(id);
        home.writeLanguage("english.ini", ini);
        LanguageFile = QStringLiteral("\\language\\english.ini");
        ResetLinkState();
        ComPortNo = com;
        ok = sim.Open(home.path(), com);
        sim.Start();
    }
    ~SimLink() {
        sim.Stop();
        qunsetenv("TQ58_TIME_SCALE");
        ResetLinkState();
    }

    static void ResetLinkState() {
        if (CommHandleValue != 0) CloseCommPort();
        TransferType = 0;
        CommStep = 0;
        TypedPassword.clear();
        ResetCommJobHooks();
        SetImageBuilder({});
        SetImageUnpacker({});
        BlockMarkAll = -1;
        BlockMarkChanged = 0;
        CommScope[0] = 0;
        CommScope[1] = 1;
        CommLogOn = 0;
        InitEpmAreaFlags();
    }

    std::vector<QByteArray> frames() const { return sim.Frames(); }
    QStringList messages() const { return ui.texts(); }

    TempHome home;
    ScriptedUi ui;
    radiosim::RadioSim sim;
    bool ok = false;
};

inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

}  // namespace testenv

// Readable failure output for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(", ").toStdString() << ']'; }
