#include "listio/forms/listioforms.h"

#include "listio/forms/frm_conflict.h"
#include "listio/forms/frm_listfiles.h"
#include "platform/forms/qtui.h"

namespace {
template <typename Form>
int RunModal() {
    Form f;
    return f.exec() == QDialog::Accepted ? 1 : 0;
}
}  // namespace

void RegisterListFileForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_Export"), RunModal<Frm_Export>);
    ui.RegisterForm(QStringLiteral("Frm_Conflict"), RunModal<Frm_Conflict>);
}
