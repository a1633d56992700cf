/*
 * Edits the sixteen user-defined tones of a FiveToneSet as text: Load fills text1 from the stored
 * tenths of a hertz, LeaveBox clamps one box into range, and OK writes the boxes back as tenths.
 */
#include "signalling/usertone.h"

#include "common/formatters.h"
#include "signalling/fivetonestandards.h"

UserToneEditor::UserToneEditor(FiveToneSet& edit) : edit_(edit) {}

BoxFilter UserToneEditor::ToneFilter() { return DecimalFilter(6); }

void UserToneEditor::Load() {
    for (int i = 0; i < kDigits; ++i) text1[static_cast<size_t>(i)] = FormatUserTone(edit_.FiveToneUserStd[static_cast<size_t>(i)]);
}

QString UserToneEditor::CheckTone(const QString& text) {
    bool ok = false;
    const double hz = ToDouble(text, &ok);
    // A text that does not parse also falls to the lower bound.
    if (!ok || hz < 288.5) return QStringLiteral("288.5");
    if (hz > 3106.0) return QStringLiteral("3106.0");
    return text;
}

void UserToneEditor::LeaveBox(int i) {
    if (i >= 0 && i < kDigits) text1[static_cast<size_t>(i)] = CheckTone(text1[static_cast<size_t>(i)]);
}

void UserToneEditor::OK(int focusedBox) {
    // A focusedBox of -1 fails LeaveBox's range check and corrects nothing.
    LeaveBox(focusedBox);
    for (int i = 0; i < kDigits; ++i) {
        bool ok = false;
        const double hz = ToDouble(text1[static_cast<size_t>(i)], &ok);
        if (!ok) continue;
        // Stored in tenths, for example "1000.5" gives 10005; values outside int16 are skipped.
        const auto v = RoundToInt32(hz * 10.0);
        if (v && *v >= -32768 && *v <= 32767) edit_.FiveToneUserStd[static_cast<size_t>(i)] = static_cast<int16_t>(*v);
    }
}
