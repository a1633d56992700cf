#include "app/forms/appforms.h"

#include "common/forms/frm_featureflags.h"
#include "common/forms/frm_language.h"
#include "data/forms/frm_model.h"
#include "editors/forms/editorforms.h"
#include "editors/forms/frm_x_ch_forms.h"
#include "platform/forms/qttone.h"
#include "platform/forms/qtui.h"

namespace {
template <typename Form>
QDialog* Make(QWidget* owner) {
    return new Form(owner);
}
}  // namespace

void RegisterFoundationForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_ToolMode"), Make<Frm_ToolMode>);
    ui.RegisterForm(QStringLiteral("Frm_Annex"), Make<Frm_Annex>);
    ui.RegisterForm(QStringLiteral("Frm_Extended"), Make<Frm_Extended>);
    ui.RegisterForm(QStringLiteral("FrmLanguage"), Make<FrmLanguage>);
    ui.RegisterForm(QStringLiteral("FrmModel"), Make<FrmModel>);
    RegisterEditorForms(ui);
    RegisterChannelEditorForms(ui);
}

void InstallToneOutput() { platform::InstallQtToneOutput(); }
