#include "settings/forms/settingsforms.h"

#include "platform/forms/qtui.h"
#include "settings/forms/frm_opt.h"

void RegisterSettingsForms(platform::QtUi& ui) {
    ui.RegisterDialog<Frm_Opt>(QStringLiteral("Frm_Opt"));
}
