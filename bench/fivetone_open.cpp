// Timing of opening the 5-tone dialog offscreen: about 2500 list entries and
// the 100 grid rows of a code list in full use, shown and painted once.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "data/dataset.h"
#include "data/defaults.h"
#include "platform/progfolder.h"
#include "signalling/forms/frm5tone.h"

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::SetProgramFolder(home.path());
    InitFiveToneSet();
    FiveToneSet& f = Data.SettingsData.FiveToneSet;
    f.OwnId = "12345";
    for (int k = 0; k < 100; ++k) {
        FiveToneCode& c = f.Codes[static_cast<size_t>(k)];
        c.Used = 1;
        c.Code = k % 3 == 0 ? QStringLiteral("%1ASelfID").arg(10000 + k) : QStringLiteral("%1").arg(123450000 + k);
        c.CodeLength = static_cast<uint8_t>(c.Code.raw().trimmed().size());
        c.CodeName = QStringLiteral("C%1").arg(k);
    }

    const int rounds = 10;
    double first = 0, total = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        Frm5Tone d;
        d.show();
        d.repaint();
        app.processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        if (r == 0) first = ms;
        total += ms;
    }
    std::printf("open the 5-tone dialog (100 used codes): first %.1f ms, mean %.1f ms\n", first, total / rounds);
    return 0;
}
