// Program entry: a Qt application that hands over to the start-up sequence.
#include <QApplication>
#include <QMainWindow>

#include "common/langtext.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(GetLangText(1, "OTHER"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
