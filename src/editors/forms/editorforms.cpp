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

namespace {
// An editor showing the record EditRecordNo of its grid.
template <typename Form>
QDialog* Loaded(QWidget* owner) {
    auto* f = new Form(owner);
    f->FormLoad();
    return f;
}
}  // namespace

// The address-book, message and repeater-offset editors are complete but
// opened by no grid, menu or tree node, so they are not registered here.
void RegisterEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_Person"), Loaded<Frm_X_Person>);
    ui.RegisterForm(QStringLiteral("Frm_X_Zone"), Loaded<Frm_X_Zone>);
    ui.RegisterForm(QStringLiteral("Frm_X_Scan"), Loaded<Frm_X_Scan>);
    ui.RegisterForm(QStringLiteral("Frm_X_Contact"), Loaded<Frm_X_Contact>);
    ui.RegisterForm(QStringLiteral("Frm_X_RomaZone"), Loaded<Frm_X_RomaZone>);
    ui.RegisterForm(QStringLiteral("Frm_X_WanderCH"), Loaded<Frm_X_WanderCH>);
    ui.RegisterForm(QStringLiteral("Frm_X_GCall"), Loaded<Frm_X_GCall>);
    ui.RegisterForm(QStringLiteral("Frm_X_EMG_Code1"), Loaded<Frm_X_EMG_Code1>);
    ui.RegisterForm(QStringLiteral("Frm_X_EMG_Code"), Loaded<Frm_X_EMG_Code>);
}
