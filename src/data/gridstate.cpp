#include "data/gridstate.h"

int16_t EditListIndex = 0;
int16_t EditSubIndex = 0;
std::array<int32_t, 20> EditRecordNo{};
std::array<int32_t, 20> EditColumnNo{};
std::array<bool, 19> ClipboardKind{};

void ResetGridState() {
    EditListIndex = 0;
    EditSubIndex = 0;
    EditRecordNo.fill(0);
    EditColumnNo.fill(0);
}

void ClearClipboardKinds() { ClipboardKind.fill(false); }
