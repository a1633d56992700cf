#pragma once
// Makes the signalling dialogs known to the window services by name, so that
// the main window's tree leaves and menu entries open them.
namespace platform {
class QtUi;
}

void RegisterSignallingForms(platform::QtUi& ui);
