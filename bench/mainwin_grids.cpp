// The main window's grids after a load of a data set with every list full
// (10000 contacts): the visible grid (the contacts) drawn again, and all
// twenty grids each shown once and painted. Painting happens in a window on
// the offscreen platform (unless a display is set); a count of paint events
// shows that every grid was drawn.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "data/datafile.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "fulldata.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/progfolder.h"
#include "rounds.h"

namespace {

// Counts the paint events of the grids' viewports.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

constexpr int kContactGrid = 5;

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // A program folder with the shipped language files, so that the grids
    // draw the texts a user sees.
    QTemporaryDir home;
    platform::SetProgramFolder(home.path());
    QDir().mkpath(home.path() + "/language");
    for (const char* f : {"english.ini", "chinese.ini", "Tchinese.ini"})
        QFile::copy(QCoreApplication::applicationDirPath() + "/language/" + f, home.path() + "/language/" + f);
    InitAllData();
    testenv::FillFullData();
    DataFilePath = home.path() + "/full.rdt";
    if (!SaveDataFile()) {
        std::fprintf(stderr, "cannot save the data file\n");
        return 1;
    }

    frmMain w;
    w.resize(1200, 800);
    w.show();
    app.processEvents();
    PaintCounter counter;
    for (int g = 0; g < kGridCount; ++g) w.Grid(g)->viewport()->installEventFilter(&counter);

    bool loaded = true;
    int visiblePaints = 0, allPaints = 0;
    // Each run starts from a new load, untimed; then the grids are redrawn
    // from the data (ShowListByData, as the load itself does) and painted.
    const auto load = [&](int grid) {
        w.ShowGrid(grid);
        app.processEvents();
        loaded = LoadDataFile() && loaded;
        counter.paints = 0;
    };
    bench::Rounds rounds({{"visible grid after a load",
                           [&] {
                               w.ShowListByData();
                               w.Grid(kContactGrid)->repaint();
                               app.processEvents();
                               visiblePaints = counter.paints;
                           },
                           [&] { load(kContactGrid); }},
                          {"all twenty grids painted",
                           [&] {
                               w.ShowListByData();
                               for (int g = 0; g < kGridCount; ++g) {
                                   w.ShowGrid(g);
                                   w.Grid(g)->repaint();
                               }
                               app.processEvents();
                               allPaints = counter.paints;
                           },
                           [&] { load(0); }}},
                         9);
    rounds.Run().Print();
    std::printf("  paint events: %d for the visible grid, %d for the twenty grids\n", visiblePaints, allPaints);
    if (!loaded || visiblePaints < 1 || allPaints < kGridCount) {
        std::printf("unexpected: loaded %d\n", loaded);
        return 1;
    }
    return 0;
}
