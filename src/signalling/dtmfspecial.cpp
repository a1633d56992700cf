/*
 * Holds the special-call dialog's state; Ok composes the ANI code and writes it into the focused
 * code box of the DTMF dialog.
 */
#include "signalling/dtmfspecial.h"

#include "signalling/dtmfsettings.h"

DtmfSpecialCall::DtmfSpecialCall() {
    Combo1.SetTexts({QStringLiteral("ANI")});
    Text1 = QStringLiteral("000");
    SelectKind(0);
}

BoxFilter DtmfSpecialCall::NumberFilter() { return DigitsFilter(kNumberLength); }

void DtmfSpecialCall::SelectKind(int index) {
    Combo1.index = Combo1.positionOr(index, -1);
    FrameShown = Combo1.index == 0;
}

void DtmfSpecialCall::NumberLeft() { Text1 = DtmfSettings::PadRight3(Text1); }

void DtmfSpecialCall::Ok(DtmfSettings& dtmf) {
    NumberLeft();
    // Nothing is written unless ANI is chosen and a code box from 0 to 17 had the focus.
    if (Combo1.index != 0 || !dtmf.CanOpenSpecial()) return;
    dtmf.Text2[dtmf.CurDTMFEditID] =
        Text1 + dtmf.Combo1[DtmfSettings::kSeparator].text() + dtmf.Text3;
}
