#pragma once
// Makes the channel editor and its two pickers known to the window services
// by name ("Frm_X_CH", "Frm_CH_ScanList", "Frm_Contact_Sel").
namespace platform {
class QtUi;
}

void RegisterChannelEditorForms(platform::QtUi& ui);
