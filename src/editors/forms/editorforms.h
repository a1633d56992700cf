#pragma once
// Makes the list editors known to the window services under their form
// names, so that the main window opens them with platform::Ui().ShowForm.
namespace platform {
class QtUi;
}

void RegisterEditorForms(platform::QtUi& ui);
