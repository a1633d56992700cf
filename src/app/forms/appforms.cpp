/*
 * Registers dialog classes with the Qt window services under the names by which forms are later
 * shown, as Main's ShowForm("Frm_Annex") does. The five start-up and tool dialogs come first, then
 * each module adds its own set through its registration function. A separate call installs the
 * tone output on the sound device.
 */
#include "app/forms/appforms.h"

#include "common/forms/frm_featureflags.h"
#include "common/forms/frm_language.h"
#include "data/forms/frm_model.h"
#include "editors/forms/editorforms.h"
#include "editors/forms/frm_x_ch_forms.h"
#include "listio/forms/listioforms.h"
#include "platform/forms/qttone.h"
#include "platform/forms/qtui.h"
#include "settings/forms/settingsforms.h"
#include "signalling/forms/signallingforms.h"

void RegisterFoundationForms(platform::QtUi& ui) {
    ui.RegisterDialog<Frm_ToolMode>(QStringLiteral("Frm_ToolMode"));
    ui.RegisterDialog<Frm_Annex>(QStringLiteral("Frm_Annex"));
    ui.RegisterDialog<Frm_Extended>(QStringLiteral("Frm_Extended"));
    ui.RegisterDialog<FrmLanguage>(QStringLiteral("FrmLanguage"));
    ui.RegisterDialog<FrmModel>(QStringLiteral("FrmModel"));
    RegisterEditorForms(ui);
    RegisterChannelEditorForms(ui);
    RegisterSignallingForms(ui);
    RegisterListFileForms(ui);
    RegisterSettingsForms(ui);
}

void InstallToneOutput() { platform::InstallQtToneOutput(); }
