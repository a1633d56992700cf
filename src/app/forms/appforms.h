#pragma once
// Makes the start-up and tool dialogs known to the window services by name
// ("Frm_ToolMode", "Frm_Annex", "Frm_Extended", "FrmLanguage"), and through
// the modules' registrations the editors, the signalling, list-file and
// settings dialogs.
namespace platform {
class QtUi;
}

void RegisterFoundationForms(platform::QtUi& ui);

// Plays the PC-speaker tones on the sound device (silent without one).
void InstallToneOutput();
