#include "signalling/forms/signallingforms.h"

#include "platform/forms/qtui.h"
#include "signalling/forms/frm2tone.h"
#include "signalling/forms/frmdtmf.h"
#include "signalling/forms/frmdtmfspecial.h"

void RegisterSignallingForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("FrmDTMF"), [] { return FrmDTMF::ShowModal(); });
    ui.RegisterForm(QStringLiteral("FrmDTMFSpecial"), [] { return FrmDTMFSpecial::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm2Tone"), [] { return Frm2Tone::ShowModal(); });
}
