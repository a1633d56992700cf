// Program entry: a Qt application that installs the window services, runs the
// start-up sequence and then the event loop.
#include <QApplication>

#include "app/forms/appforms.h"
#include "app/startup.h"
#include "common/langtext.h"
#include "data/forms/frm_showprogress.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/forms/qtui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtUi& ui = platform::TheQtUi();
    ui.SetTextLookup([](long id) { return GetLangText(id); });
    RegisterFoundationForms(ui);
    InstallToneOutput();
    platform::SetUi(&ui);

    InstallMainWindowHooks();
    InstallProgressWindow();
    StartupSteps().showMainWindow = [] { ShowMainWindow(); };

    if (!Main()) {
        platform::SetUi(nullptr);
        return 1;
    }
    const int rc = app.exec();
    platform::SetUi(nullptr);
    return rc;
}
