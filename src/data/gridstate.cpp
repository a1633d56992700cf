/*
 * Defines the grid state and clipboard flags declared in the header, all zero at start.
 * ResetGridState clears only the edit positions; ClipboardKind has its own clear.
 */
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

QString GetRowLabel(int kind, long n, int page) {
    if (kind == 13) return QString();
    if (kind == 0) {
        const long letter = 65 + n - 257;
        if (n > 256 && letter <= 'Z') return QStringLiteral("VFO ") + QChar(static_cast<char16_t>(letter));
        return QString::number(n);
    }
    return QString::number(static_cast<qint64>(page) * 20000 + n);
}

void ClearClipboardKinds() { ClipboardKind.fill(false); }
