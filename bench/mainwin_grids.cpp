// Timing of the main window's grids: showing the contact grid with 10000 used
// contacts, and redrawing every grid after a load (ShowListByData).
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

#include "data/dataset.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/progfolder.h"

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::SetProgramFolder(home.path());

    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 1;
        c.Number = 1000 + i;
        c.Name = QStringLiteral("Contact %1").arg(i + 1);
        c.City = QStringLiteral("City");
    }
    frmMain w;
    w.resize(1200, 800);
    w.show();
    app.processEvents();

    const int rounds = 10;
    double showMs = 0, listMs = 0;
    for (int r = 0; r < rounds; ++r) {
        w.ShowGrid(0);
        w.Grid(0)->repaint();
        QElapsedTimer t;
        t.start();
        w.ShowGrid(5);
        w.ReShow_GridData(5);
        w.Grid(5)->repaint();
        app.processEvents();
        showMs += t.nsecsElapsed() / 1e6;

        t.restart();
        w.ShowListByData();
        w.Grid(5)->repaint();
        app.processEvents();
        listMs += t.nsecsElapsed() / 1e6;
    }
    std::printf("show contact grid (10000 used contacts): %.2f ms\n", showMs / rounds);
    std::printf("ShowListByData after a load (all 20 grids): %.2f ms\n", listMs / rounds);
    return 0;
}
