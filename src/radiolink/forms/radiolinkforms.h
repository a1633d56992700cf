#pragma once
// The windows of the radio link. ShowRadioLinkForm shows a named form
// modally: "FrmProgress", "FrmPassWord", "FrmComSet", "Frm_TimeCheck",
// "Frm_Comm_Obj"; it returns 1 when the form was accepted, 0 otherwise, -1 for
// a name it does not know.
#include <QString>

namespace platform {
class QtUi;
}

int ShowRadioLinkForm(const QString& name);

// Start-up: makes these forms known to the program's window services and lets
// the end of a radio job reach the loaded boot-picture and recording windows.
void RegisterRadioLinkForms(platform::QtUi& ui);
