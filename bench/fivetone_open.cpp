// Times opening the 5-tone dialog offscreen: about 2500 list entries and the
// 100 grid rows of a code list in full use, built, shown and painted once.
// The first opening of the process is timed on its own; then the opening is
// timed through rounds.h (a warm-up, then rounds, each with the previous
// dialog closed and freed beforehand, untimed).
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/forms/flexgrid.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "platform/progfolder.h"
#include "rounds.h"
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

    std::unique_ptr<Frm5Tone> dialog;
    bool ok = true;
    const auto open = [&] {
        dialog = std::make_unique<Frm5Tone>();
        dialog->show();
        dialog->repaint();
        app.processEvents();
    };
    const auto close = [&] {
        dialog.reset();
        app.processEvents();
    };
    // Shown, with a grid row for every code and the last code's name in it.
    const auto check = [&] {
        const FlexGrid* g = dialog->MSHFlexGrid1;
        bool named = false;
        for (int col = 0; g && col < g->Cols(); ++col) named = named || g->TextMatrix(g->Rows() - 1, col) == "C99";
        ok = dialog->isVisible() && g && g->Rows() - g->FixedRows() == 100 && named && ok;
    };

    const double first = bench::Ms(open);
    check();
    close();
    std::printf("open the 5-tone dialog (100 used codes)\n  first opening in the process: %.3f ms\n", first);
    bench::Rounds({{"open the 5-tone dialog", open, close, check}}, 15).Run().Print();
    close();
    if (!ok) {
        std::printf("unexpected: the dialog was not shown with its 100 codes\n");
        return 1;
    }
    return 0;
}
