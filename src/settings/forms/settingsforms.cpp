#include "settings/forms/settingsforms.h"

#include "platform/forms/qtui.h"
#include "settings/forms/frm_alertvoice.h"
#include "settings/forms/frm_aprs.h"
#include "settings/forms/frm_onekey.h"
#include "settings/forms/frmalert.h"

void RegisterSettingsForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("FrmAlert"), [] { return FrmAlert::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_AlertVoice"), [] { return Frm_AlertVoice::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_OneKey"), [] { return Frm_OneKey::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_APRS"), [] { return Frm_APRS::ShowModal(); });
}
