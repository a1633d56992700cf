#pragma once
// The logic of the user-defined standard's editor (Frm5ToneDefTS): sixteen
// boxes, one tone per digit 0..F in Hz, shown from and stored into the 5-tone
// dialog's working copy (tenths of a hertz). A box that is left takes a value
// within 288.5 .. 3106.0 Hz.
#include <QString>
#include <array>

#include "common/boxfilter.h"
#include "data/records.h"

class UserToneEditor {
public:
    static constexpr int kDigits = 16;

    explicit UserToneEditor(FiveToneSet& edit);

    // ShowUserToneTable: every box shows its digit's tone ("#.0").
    void Load();
    // The range correction of a box that loses the focus.
    void LeaveBox(int i);
    // OK: the box with the focus (-1: none of them) is corrected first; then
    // every box holding a number stores ten times it, rounded halves to even.
    void OK(int focusedBox);

    // "288.5" for a text that is not a number or lies below 288.5 Hz,
    // "3106.0" above 3106 Hz; any other text stays as typed.
    static QString CheckTone(const QString& text);
    // Digits and ".", at most 6 characters.
    static BoxFilter ToneFilter();

    std::array<QString, kDigits> text1;

private:
    FiveToneSet& edit_;
};
