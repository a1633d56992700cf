#include "signalling/forms/signallingforms.h"

#include "platform/forms/qtui.h"
#include "signalling/forms/frm5tone.h"

void RegisterSignallingForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm5Tone"), [] { return Frm5Tone::ShowModal(); });
}
