/*
 * Registers the five settings dialog classes with the Qt window services, each under the form name
 * by which it is later opened.
 */
#include "settings/forms/settingsforms.h"

#include "platform/forms/qtui.h"
#include "settings/forms/frm_alertvoice.h"
#include "settings/forms/frm_aprs.h"
#include "settings/forms/frm_onekey.h"
#include "settings/forms/frm_opt.h"
#include "settings/forms/frmalert.h"

void RegisterSettingsForms(platform::QtUi& ui) {
    ui.RegisterDialog<Frm_Opt>(QStringLiteral("Frm_Opt"));
    ui.RegisterDialog<FrmAlert>(QStringLiteral("FrmAlert"));
    ui.RegisterDialog<Frm_AlertVoice>(QStringLiteral("Frm_AlertVoice"));
    ui.RegisterDialog<Frm_OneKey>(QStringLiteral("Frm_OneKey"));
    ui.RegisterDialog<Frm_APRS>(QStringLiteral("Frm_APRS"));
}
