#include "signalling/forms/signallingforms.h"

#include "platform/forms/qtui.h"
#include "signalling/forms/frm2tone.h"
#include "signalling/forms/frmdtmf.h"
#include "signalling/forms/frmdtmfspecial.h"

void RegisterSignallingForms(platform::QtUi& ui) {
    ui.RegisterDialog<FrmDTMF>(QStringLiteral("FrmDTMF"));
    ui.RegisterForm(QStringLiteral("FrmDTMFSpecial"), [] { return FrmDTMFSpecial::ShowModal(); });
    ui.RegisterDialog<Frm2Tone>(QStringLiteral("Frm2Tone"));
}
