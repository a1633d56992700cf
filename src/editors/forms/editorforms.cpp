#include "editorforms.h"

#include "editors/forms/frm_x_contact.h"
#include "editors/forms/frm_x_emg_code.h"
#include "editors/forms/frm_x_emg_code1.h"
#include "editors/forms/frm_x_gcall.h"
#include "editors/forms/frm_x_person.h"
#include "editors/forms/frm_x_romazone.h"
#include "editors/forms/frm_x_scan.h"
#include "editors/forms/frm_x_wanderch.h"
#include "editors/forms/frm_x_zone.h"
#include "platform/forms/qtui.h"

// The address-book, message and repeater-offset editors are complete but
// opened by no grid, menu or tree node, so they are not registered here.
void RegisterEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_Person"), [] { return Frm_X_Person::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_Zone"), [] { return Frm_X_Zone::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_Scan"), [] { return Frm_X_Scan::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_Contact"), [] { return Frm_X_Contact::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_RomaZone"), [] { return Frm_X_RomaZone::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_WanderCH"), [] { return Frm_X_WanderCH::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_GCall"), [] { return Frm_X_GCall::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_EMG_Code1"), [] { return Frm_X_EMG_Code1::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_X_EMG_Code"), [] { return Frm_X_EMG_Code::ShowModal(); });
}
