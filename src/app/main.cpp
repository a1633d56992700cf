// Program entry: a Qt application that installs the window services, runs the
// start-up sequence and then the event loop.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "app/forms/appforms.h"
#include "app/startup.h"
#include "common/forms/formlang.h"
#include "platform/forms/qtui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtUi& ui = platform::TheQtUi();
    RegisterFoundationForms(ui);
    platform::SetUi(&ui);

    // Until the main window is wired in, start-up shows a bare one whose title
    // comes from the language file.
    std::unique_ptr<QMainWindow> bare;
    StartupHooks& steps = StartupSteps();
    if (!steps.showMainWindow) {
        steps.showMainWindow = [&bare, &ui] {
            bare = std::make_unique<QMainWindow>();
            bare->setObjectName(QStringLiteral("frmMain"));
            SetLangTag(bare.get(), 1);
            auto* caption = new QLabel(bare.get());
            caption->setAlignment(Qt::AlignCenter);
            SetLangTag(caption, 1);
            bare->setCentralWidget(caption);
            ApplyFormLanguage(bare.get());
            bare->resize(1024, 700);
            ui.SetParentWindow(bare.get());
            bare->show();
        };
    }

    Main();
    const int rc = app.exec();
    platform::SetUi(nullptr);
    return rc;
}
