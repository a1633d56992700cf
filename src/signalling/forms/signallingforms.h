#pragma once
// Makes the signalling dialogs known to the window services by name
// ("Frm5Tone").
namespace platform {
class QtUi;
}

void RegisterSignallingForms(platform::QtUi& ui);
