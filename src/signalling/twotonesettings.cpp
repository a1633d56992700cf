/*
 * Implements the 2-tone settings logic on working copies. Load copies the stored set and decode
 * table and maps the stored timings to list positions. The cell methods read and write the grids'
 * cells. Save maps the positions back, checks the hidden-page tones and copies both working copies
 * into the data before the reference upkeep. A code or entry whose Used is below 1 shows empty
 * text in every column after column 0.
 */
#include "signalling/twotonesettings.h"

#include <algorithm>

#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/refs.h"

namespace {

// This is the lower bound for OK's check of the hidden-page tones. The editors clamp through
// ClampTwoTone instead.
constexpr double kCheckLow = 280.0;

QString ToneText(double hz) { return FormatPattern(hz, QStringLiteral("#0.0")); }
// A second tone below 1 Hz means none and shows an empty cell.
QString SecondToneText(double hz) { return hz >= 1 ? ToneText(hz) : QString(); }
QString PlainNumber(double v) { return QString::number(v, 'g', 15); }

double ClampTone(double hz) { return ClampTwoTone(hz); }

}  // namespace

BoxFilter TwoToneSettings::ToneFilter() { return DecimalFilter(kToneLength); }

BoxFilter TwoToneSettings::NameFilter(int maxLength) { return NameTextFilter(maxLength); }

// For example, "12.5" passes, "." fails for lack of digits, "1.2.3" fails with two points, and
// "-5" fails at the sign.
bool TwoToneSettings::IsToneNumber(const QString& text) {
    int digits = 0, points = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

void TwoToneSettings::Load() {
    // The three tone-time lists start at a stored value of 5, which is why Load subtracts 5 and
    // Save adds 5 back.
    for (int i = kFirstToneTime; i <= kLongToneTime; ++i) Combo1[i].SetTexts(TenthTexts(5, 100, QStringLiteral("#0.0")));
    Combo1[kToneInterval].items = NumberItems(0, 2000, 100);
    Combo1[kAutoReset].SetTexts(TenthTexts(0, 250, QStringLiteral("0.0")));
    ResponseItems = {OptionText(60057), OptionText(60058), OptionText(60059)};
    Combo2.SetTexts(ResponseItems);

    TwoToneEdit = Data.SettingsData.TwoToneSet;
    for (int i = 0; i < kDecodeRows; ++i) TwoToneDecodeEdit[static_cast<size_t>(i)] = Data.TwoToneDecode[i];

    // Stored values outside a list show the list's fallback item.
    const TwoToneSet& t = TwoToneEdit;
    // For example, a stored first tone time of 7 selects item 2. The fallback items are 0 for most
    // lists, 5 for the long tone and 10 for the interval.
    Combo1[kFirstToneTime].index = Combo1[kFirstToneTime].positionOr(t.FirstToneTime - 5, 0);
    Combo1[kSecondToneTime].index = Combo1[kSecondToneTime].positionOr(t.SecondToneTime - 5, 0);
    Combo1[kLongToneTime].index = Combo1[kLongToneTime].positionOr(t.LongToneTime - 5, 5);
    Combo1[kToneInterval].index = Combo1[kToneInterval].positionOr(t.ToneInterval, 10);
    Combo1[kAutoReset].index = Combo1[kAutoReset].positionOr(t.AutoResetTime, 0);
    // A side tone above 1 becomes 0 in the working copy, so Save writes 0 back unless the box gets
    // checked.
    if (TwoToneEdit.SideTone > 1) TwoToneEdit.SideTone = 0;
    Check1 = TwoToneEdit.SideTone == 1;
    Combo2.index = Combo2.positionOr(t.DecodeResponse, 0);
    Text2 = {ToneText(t.DecodeToneA), ToneText(t.DecodeToneB)};
}

QString TwoToneSettings::CodeCell(int row, int col) const {
    if (row < 1 || row > kCodeRows) return {};
    if (col == 0) return QString::number(row);
    const TwoToneCode& c = Code(row);
    if (c.Used < 1) return {};
    switch (col) {
    case kCodeToneA: return ToneText(c.ToneA);
    case kCodeToneB: return SecondToneText(c.ToneB);
    case kCodeName: return RTrimNul(c.CodeName.raw());
    default: return {};
    }
}

QString TwoToneSettings::DecodeCell(int row, int col) const {
    if (row < 1 || row > kDecodeRows) return {};
    if (col == 0) return QString::number(row);
    const TwoToneDecodeInfo& e = Entry(row);
    if (e.Used < 1) return {};
    switch (col) {
    case kDecToneA: return ToneText(e.ToneA);
    case kDecToneB: return SecondToneText(e.ToneB);
    // A response past the end of the list shows item 0, and an empty list shows nothing.
    case kDecResponse: return ResponseItems.isEmpty() ? QString() : ResponseItems[e.Response < ResponseItems.size() ? e.Response : 0];
    case kDecName: return RTrimNul(e.EntryName.raw());
    default: return {};
    }
}

bool TwoToneSettings::MustEnterFirstTone(int row, int col, int editRow, int editCol, const QString& toneText) const {
    if (col != kCodeToneB && col != kCodeName) return false;
    if (!CodeCell(row, kCodeToneA).isEmpty()) return false;
    // For example, typing 1000 into row 3 column 1 and then moving to column 2 with that editor
    // still open is allowed, because the text is a number.
    return !(row == editRow && editCol == kCodeToneA && IsToneNumber(toneText));
}

TwoToneSettings::Move TwoToneSettings::EnterInCodeEditor(int row, int col, const QString& text) {
    // The next row wraps around: row 24 is followed by row 1.
    const int next = row % kCodeRows + 1;
    // Enter on the name, or on an empty first tone, goes to the next row's first tone without
    // storing. Otherwise it moves right and stores only when leaving the first tone.
    if (col == kCodeName || (col == kCodeToneA && text.isEmpty())) return {next, kCodeToneA, false};
    return {row, col + 1, col == kCodeToneA};
}

void TwoToneSettings::StoreCodeCell(int row, int col, const QString& text) {
    if (row < 1 || row > kCodeRows) return;
    TwoToneCode& c = Code(row);
    if (col == kCodeName) {
        c.CodeName = RTrimNul(text);
        return;
    }
    if (col != kCodeToneA && col != kCodeToneB) return;
    // Text that is not a number counts as 0.
    const double v = IsToneNumber(text) ? ClampTone(ToDouble(text)) : 0;
    if (col == kCodeToneB) {
        // The second tone is stored even when 0, and 0 means none.
        c.ToneB = v;
    } else if (v != 0) {
        // A code coming into use shows no second tone and no name; it stores none.
        if (c.Used < 1) {
            c.ToneB = 0;
            c.CodeName = QString();
        }
        c.Used = 1;
        c.ToneA = v;
    } else {
        // A first tone of 0 deletes the code and its name, but the tone values stay in the record.
        c.Used = 0;
        c.CodeName = QString();
    }
}

int TwoToneSettings::DecodeOpenColumn(int row, int col) const {
    // A column right of the first tone opens on column 1 while the first-tone cell is empty, and
    // that includes unused entries.
    return col > kDecToneA && DecodeCell(row, kDecToneA).isEmpty() ? kDecToneA : col;
}

void TwoToneSettings::StoreDecodeCell(int row, int col, const QString& text, int responseIndex) {
    if (row < 1 || row > kDecodeRows) return;
    TwoToneDecodeInfo& e = Entry(row);
    switch (col) {
    case kDecToneA:
        if (IsToneNumber(text)) {
            if (e.Used < 1) {
                e.ToneB = 0;
                e.EntryName = QString();
            }
            e.Used = 1;
            e.ToneA = ClampTone(ToDouble(text));
        } else {
            // Text that is not a number only marks the entry unused; its tones and name stay.
            e.Used = 0;
        }
        break;
    case kDecToneB: {
        // Only a second tone of 1 Hz or more is clamped; below that it means none.
        const double v = IsToneNumber(text) ? ToDouble(text) : 0;
        e.ToneB = v >= 1 ? ClampTone(v) : v;
        break;
    }
    case kDecResponse:
        // An index out of range stores 0.
        e.Response = static_cast<uint8_t>(responseIndex >= 0 && responseIndex < ResponseItems.size() ? responseIndex : 0);
        break;
    case kDecName: e.EntryName = RTrimNul(text); break;
    default: break;
    }
}

QString TwoToneSettings::CheckToneFrequencyText(const QString& text) {
    // For example, "abc" gives "2000", "100" gives "280", and "5000" gives the upper bound.
    if (!IsToneNumber(text)) return QStringLiteral("2000");
    return PlainNumber(std::clamp(ToDouble(text), kCheckLow, kToneHigh));
}

QString TwoToneSettings::HiddenToneLeft(const QString& text) {
    // Text that is not a number clamps from 0, so it yields the lower bound.
    return PlainNumber(ClampTone(IsToneNumber(text) ? ToDouble(text) : 0));
}

void TwoToneSettings::Save() {
    TwoToneSet& t = TwoToneEdit;
    // The list positions go back as stored values, so a Load and Save with no changes keeps every
    // in-range timing.
    t.ToneInterval = static_cast<uint8_t>(Combo1[kToneInterval].indexOrZero());
    t.LongToneTime = static_cast<uint8_t>(Combo1[kLongToneTime].indexOrZero() + 5);
    t.FirstToneTime = static_cast<uint8_t>(Combo1[kFirstToneTime].indexOrZero() + 5);
    t.SecondToneTime = static_cast<uint8_t>(Combo1[kSecondToneTime].indexOrZero() + 5);
    t.AutoResetTime = static_cast<uint8_t>(Combo1[kAutoReset].indexOrZero());
    t.SideTone = Check1 ? 1 : 0;
    t.DecodeResponse = static_cast<uint8_t>(Combo2.indexOrZero());
    // Text2 is replaced by the checked text before conversion, so the page's state matches what is
    // stored.
    for (QString& s : Text2) s = CheckToneFrequencyText(s);
    t.DecodeToneA = ToDouble(Text2[0]);
    t.DecodeToneB = ToDouble(Text2[1]);

    Data.SettingsData.TwoToneSet = TwoToneEdit;
    for (int i = 0; i < kDecodeRows; ++i) Data.TwoToneDecode[i] = TwoToneDecodeEdit[static_cast<size_t>(i)];
    // This runs only after both working copies are in the data, so the upkeep sees the new codes
    // and entries.
    UpdateToneRefs();
}
