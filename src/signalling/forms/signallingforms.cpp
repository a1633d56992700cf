#include "signalling/forms/signallingforms.h"

#include "platform/forms/qtui.h"
#include "signalling/forms/frm5tone.h"

void RegisterSignallingForms(platform::QtUi& ui) {
    ui.RegisterDialog<Frm5Tone>(QStringLiteral("Frm5Tone"));
}
