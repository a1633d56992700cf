#pragma once
// The windows of the radio link: "FrmProgress", "FrmPassWord", "FrmComSet",
// "Frm_TimeCheck", "Frm_Comm_Obj", "FrmEMG", "Frm_Normal", "Frm_Pic",
// "Frm_ShowLog", "Frm_X_Record", "Frm_Opt_Record", "Frm_AutoTest".
#include <QString>

namespace platform {
class QtUi;
}

// Shows the named form modally, owned by the window on top: 1 when it was
// accepted, 0 otherwise, -1 for a name it does not know.
int ShowRadioLinkForm(const QString& name);

// Start-up: makes these forms known to the program's window services and lets
// the end of a radio job reach the loaded boot-picture and recording windows.
void RegisterRadioLinkForms(platform::QtUi& ui);
