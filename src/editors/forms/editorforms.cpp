#include "editorforms.h"

#include "editors/forms/frm_x_contact.h"
#include "editors/forms/frm_x_person.h"
#include "editors/forms/frm_x_scan.h"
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

// The address-book and message editors are complete but opened by no grid,
// menu or tree node, so they are not registered here.
void RegisterEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_Person"), Loaded<Frm_X_Person>);
    ui.RegisterForm(QStringLiteral("Frm_X_Zone"), Loaded<Frm_X_Zone>);
    ui.RegisterForm(QStringLiteral("Frm_X_Scan"), Loaded<Frm_X_Scan>);
    ui.RegisterForm(QStringLiteral("Frm_X_Contact"), Loaded<Frm_X_Contact>);
}
