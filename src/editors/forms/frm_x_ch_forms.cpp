#include "editors/forms/frm_x_ch_forms.h"

#include "editors/forms/frm_ch_scanlist.h"
#include "editors/forms/frm_contact_sel.h"
#include "editors/forms/frm_x_ch.h"
#include "platform/forms/qtui.h"

void RegisterChannelEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_CH"), [] { return Frm_X_CH::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_CH_ScanList"), [] { return Frm_CH_ScanList::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_Contact_Sel"), [] { return Frm_Contact_Sel::ShowModal(); });
}
