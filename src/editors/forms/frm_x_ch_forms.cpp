/*
 * Registers factories for the channel editor and its two pickers under their form names. Each
 * factory builds a new dialog parented to the owner widget it is passed.
 */
#include "editors/forms/frm_x_ch_forms.h"

#include "editors/forms/frm_ch_scanlist.h"
#include "editors/forms/frm_contact_sel.h"
#include "editors/forms/frm_x_ch.h"
#include "platform/forms/qtui.h"

// The Frm_X_CH factory reads TemplateEditMode each time it runs, so the value at the moment a
// dialog is built decides its mode.
void RegisterChannelEditorForms(platform::QtUi& ui) {
    // TemplateEditMode decides whether the channel editor edits the template.
    ui.RegisterForm(QStringLiteral("Frm_X_CH"), [](QWidget* owner) { return new Frm_X_CH(TemplateEditMode != 0, owner); });
    ui.RegisterForm(QStringLiteral("Frm_CH_ScanList"), [](QWidget* owner) { return new Frm_CH_ScanList(owner); });
    ui.RegisterForm(QStringLiteral("Frm_Contact_Sel"), [](QWidget* owner) { return new Frm_Contact_Sel(owner); });
}
