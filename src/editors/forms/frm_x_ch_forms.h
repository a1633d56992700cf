#pragma once
// Makes the channel editor and its two pickers known to the window services
// by name ("Frm_X_CH", "Frm_CH_ScanList", "Frm_Contact_Sel").
namespace platform {
class QtUi;
}

// Also connects the main window's default-channel command ("MnuToolDefaultCH")
// to the editor in template mode once the main window is up.
void RegisterChannelEditorForms(platform::QtUi& ui);

// Enables the default-channel command of the given main window and connects
// it to MnuToolDefaultCH_Click; nothing when the window has no such command.
class frmMain;
void ConnectChannelTemplateCommand(frmMain* window);
