#pragma once
// Makes the settings dialogs known to the window services under their form
// names, so that the main window opens them with platform::Ui().ShowForm.
namespace platform {
class QtUi;
}

void RegisterSettingsForms(platform::QtUi& ui);
