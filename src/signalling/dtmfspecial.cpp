#include "signalling/dtmfspecial.h"

#include "signalling/dtmfsettings.h"

DtmfSpecialCall::DtmfSpecialCall() {
    Combo1.Items = {QStringLiteral("ANI")};
    Text1 = QStringLiteral("000");
    SelectKind(0);
}

BoxFilter DtmfSpecialCall::NumberFilter() { return DigitsFilter(kNumberLength); }

void DtmfSpecialCall::SelectKind(int index) {
    Combo1.Sel = index >= 0 && index < Combo1.Items.size() ? index : -1;
    FrameShown = Combo1.Sel == 0;
}

void DtmfSpecialCall::NumberLeft() { Text1 = DtmfSettings::PadRight3(Text1); }

void DtmfSpecialCall::Ok(DtmfSettings& dtmf) {
    NumberLeft();
    if (Combo1.Sel != 0 || !dtmf.CanOpenSpecial()) return;
    dtmf.Text2[dtmf.CurDTMFEditID] =
        Text1 + dtmf.Combo1[DtmfSettings::kSeparator].Text() + dtmf.Text3;
}
