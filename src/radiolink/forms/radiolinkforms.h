#pragma once
// The windows of the radio link. The program's window services call
// ShowRadioLinkForm for a named form: "FrmProgress", "FrmPassWord",
// "FrmComSet", "Frm_TimeCheck", "Frm_Comm_Obj". It shows the form modally and
// returns 1 when it was accepted, 0 otherwise, -1 for a name it does not know.
#include <QString>

int ShowRadioLinkForm(const QString& name);
