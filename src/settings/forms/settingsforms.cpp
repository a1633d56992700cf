#include "settings/forms/settingsforms.h"

#include "platform/forms/qtui.h"
#include "settings/forms/frm_opt.h"

void RegisterSettingsForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_Opt"), [] { return Frm_Opt::ShowModal(); });
}
