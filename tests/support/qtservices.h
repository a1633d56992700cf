#pragma once
// For widget tests: the program's own window services (platform::TheQtUi,
// real dialogs and message boxes) over a shown stand-in main window named
// "main". The services installed before come back when it ends. Forms are
// registered by the test.
#include <QWidget>

#include "platform/forms/qtui.h"

namespace testenv {

struct QtServices {
    QtServices() {
        main.setObjectName("main");
        main.resize(300, 200);
        main.show();
        qt.SetParentWindow(&main);
        platform::SetUi(&qt);
    }
    ~QtServices() {
        qt.SetParentWindow(nullptr);
        platform::SetUi(previous);
    }
    platform::UiServices* previous = &platform::Ui();
    QWidget main;
    platform::QtUi& qt = platform::TheQtUi();
};

}  // namespace testenv
