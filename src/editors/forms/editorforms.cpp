#include "editorforms.h"

#include "editors/forms/frm_x_person.h"
#include "platform/forms/qtui.h"

void RegisterEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_Person"), [] { return Frm_X_Person::ShowModal(); });
}
