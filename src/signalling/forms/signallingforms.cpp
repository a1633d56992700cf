/*
 * Registers the signalling dialogs with the window services by name: three through RegisterDialog
 * and the DTMF special-call dialog through a factory of its own.
 */
#include "signalling/forms/signallingforms.h"

#include "platform/forms/qtui.h"
#include "signalling/forms/frm2tone.h"
#include "signalling/forms/frm5tone.h"
#include "signalling/forms/frmdtmf.h"
#include "signalling/forms/frmdtmfspecial.h"

void RegisterSignallingForms(platform::QtUi& ui) {
    ui.RegisterDialog<FrmDTMF>(QStringLiteral("FrmDTMF"));
    // The special-call dialog writes into the DTMF dialog open under it.
    ui.RegisterForm(QStringLiteral("FrmDTMFSpecial"), [](QWidget* owner) -> QDialog* {
        // The open DTMF dialog is looked up at each opening. With none open, the special dialog
        // gets a null target and its OK writes nothing.
        FrmDTMF* dtmf = FrmDTMF::Instance();
        return new FrmDTMFSpecial(dtmf ? &dtmf->Logic() : nullptr, owner);
    });
    ui.RegisterDialog<Frm2Tone>(QStringLiteral("Frm2Tone"));
    ui.RegisterDialog<Frm5Tone>(QStringLiteral("Frm5Tone"));
}
