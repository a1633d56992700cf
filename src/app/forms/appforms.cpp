#include "app/forms/appforms.h"

#include "common/forms/frm_featureflags.h"
#include "common/forms/frm_language.h"
#include "data/forms/frm_model.h"
#include "editors/forms/editorforms.h"
#include "editors/forms/frm_x_ch_forms.h"
#include "platform/forms/qttone.h"
#include "platform/forms/qtui.h"
#include "settings/forms/settingsforms.h"

namespace {
template <typename Form>
int RunModal() {
    Form f;
    return f.exec() == QDialog::Accepted ? 1 : 0;
}
}  // namespace

void RegisterFoundationForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_ToolMode"), RunModal<Frm_ToolMode>);
    ui.RegisterForm(QStringLiteral("Frm_Annex"), RunModal<Frm_Annex>);
    ui.RegisterForm(QStringLiteral("Frm_Extended"), RunModal<Frm_Extended>);
    ui.RegisterForm(QStringLiteral("FrmLanguage"), RunModal<FrmLanguage>);
    ui.RegisterForm(QStringLiteral("FrmModel"), [] { return FrmModel::ShowModal(); });
    RegisterEditorForms(ui);
    RegisterChannelEditorForms(ui);
    RegisterSettingsForms(ui);
}

void InstallToneOutput() { platform::InstallQtToneOutput(); }
