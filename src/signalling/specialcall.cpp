/*
 * Implements the special-call builder. Load sets the defaults from SpecialCallMode, the 5-tone
 * dialog's current grid row and its stored separator. The UserPick methods record choices, and OK
 * composes the code. OK writes into the dialog's working state: in mode 0 a grid row and the
 * matching entry of the code list, in mode 1 or 2 one PTT-ID box.
 */
#include "signalling/specialcall.h"

#include <algorithm>

#include "common/langtext.h"
#include "data/codetexts.h"
#include "platform/ui.h"
#include "signalling/fivetonecode.h"

// Load copies this value, so changing it later does not affect a builder that is already open.
int16_t SpecialCallMode = 0;

namespace {
constexpr int kPttIdBoxLength = 24;
}

SpecialCallBuilder::SpecialCallBuilder(FiveToneDialog& dialog) : dialog_(dialog) {}

BoxFilter SpecialCallBuilder::CalledIdFilter() { return BoxFilter{QStringLiteral("0123456789A"), true, 5}; }

BoxFilter SpecialCallBuilder::MessageFilter() {
    return BoxFilter{QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), true, 16};
}

void SpecialCallBuilder::Load() {
    mode = SpecialCallMode;
    combo1[1].SetTexts({OptionText(60073), QString::fromLatin1(kAniText), QString::fromLatin1(kPttIdText)});
    label1Text = mode == 1 ? 60302 : mode == 2 ? 60303 : 60063;
    // Modes 1 and 2 write a PTT-ID box rather than a row, so the code-number list is hidden for
    // them.
    combo1[0].visible = mode != 1 && mode != 2;
    combo3.SetTexts({OptionText(60318), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
    // FillSpecialLists: the grid's current row is preselected.
    combo1[0].items = NumberItems(0, 99);
    // A grid row r in 1..100 preselects item r - 1. Any other row, for example 0, selects item 0.
    combo1[0].index = dialog_.gridRow >= 1 && dialog_.gridRow <= 100 ? dialog_.gridRow - 1 : 0;
    text1 = {QStringLiteral("12345"), QStringLiteral("12345")};
    text2.clear();
    HideSpecialFrames();
    SelectStoredSeparator();
    UserPickKind(0);
}

void SpecialCallBuilder::HideSpecialFrames() { frame2Visible = frame4Visible = false; }

void SpecialCallBuilder::SelectStoredSeparator() {
    const int d = dialog_.edit.AniSeparatorDigit;
    // Stored digits 10..15 map to items 1..6. For example, 12 selects item 3, "C". Any other
    // stored value selects item 0, no separator.
    combo3.index = d >= 10 && d <= 15 ? d - 9 : 0;
}

void SpecialCallBuilder::UserPickKind(int index) {
    combo1[1].index = index;
    HideSpecialFrames();
    // Each kind change resets the separator to the stored one, which drops a pick that was not
    // saved.
    SelectStoredSeparator();
    if (index == 0) {
        frame2Visible = true;
    } else if (index == 1) {
        // Kind 2 shows neither frame.
        frame4Caption = combo1[1].text();
        frame4Visible = true;
    }
}

bool SpecialCallBuilder::CalledIdShort(int i) const { return text1[static_cast<size_t>(i)].size() < 5; }

bool SpecialCallBuilder::LeaveCalledId(int i) const {
    if (!CalledIdShort(i)) return true;
    platform::MsgBox(GetLangText(QStringLiteral("900C"), QStringLiteral("MSG")));
    return false;
}

bool SpecialCallBuilder::OK() {
    // k is the 1-based code number: item 0 stands for row 1.
    const int k = combo1[0].index + 1;
    FiveToneSet& edit = dialog_.edit;
    const int sep = combo3.index;
    // This is the inverse of SelectStoredSeparator: item 3 stores 12, item 0 stores 0, and -1 also
    // stores 0 through max.
    edit.AniSeparatorDigit = static_cast<int16_t>(sep >= 1 && sep <= 6 ? sep + 9 : std::max(sep, 0));
    const QString own = dialog_.text2;
    const int kind = combo1[1].index;
    // Only the message and ANI kinds carry a called ID, and the check uses the box whose index
    // equals the kind.
    if ((kind == 0 || kind == 1) && !LeaveCalledId(kind)) return false;

    QString code;
    // Mode 0 writes only for a valid code number k. In modes 1 and 2, box points at text4[0] or
    // text4[1].
    const bool toRow = mode == 0 && k >= 1 && k <= FiveToneDialog::kCodes;
    QString* box = mode == 1 || mode == 2 ? &dialog_.text4[static_cast<size_t>(mode - 1)] : nullptr;
    FiveToneDialog::Row* row = toRow ? &dialog_.cells[static_cast<size_t>(k)] : nullptr;
    const QString sepText = sep >= 1 && sep <= 6 ? combo3.text() : QString();
    if (kind == 0) {
        code = QStringLiteral("E1") + text1[0] + QLatin1Char('E');
        if (row) (*row)[2] = text1[0] + QLatin1Char(' ') + OptionText(60084) + text2;
        // The PTT-ID text is cut to 24 characters before the final encoding.
        if (box) *box = (code + FiveToneMessageHex(text2)).left(kPttIdBoxLength);
    } else if (kind == 1) {
        // In the code list an ANI ends in kSelfIdText, but in a PTT-ID box it ends in the dialog's
        // text2.
        code = text1[1] + sepText + QString::fromLatin1(kSelfIdText);
        if (row) (*row)[2] = text1[1] + sepText;
        if (box) *box = text1[1] + sepText + own;
    } else {
        code = QStringLiteral("E6") + QString::fromLatin1(kSelfIdText);
        if (row) (*row)[2].clear();
        if (box) *box = QStringLiteral("E6") + own;
    }
    if (row) {
        // Grid row k holds code k - 1 of the working copy.
        FiveToneCode& c = edit.Codes[static_cast<size_t>(k - 1)];
        c.CodeLength = static_cast<uint8_t>(code.size());
        c.Code = EncodeFiveTone(code, own);
        c.Used = 1;
        if (kind == 0) {
            // For a message, the code is normalised and extended by the message's hex form, and
            // only the length field is capped at 40.
            code = NormalizeFiveTone(code) + FiveToneMessageHex(text2);
            c.CodeLength = static_cast<uint8_t>(std::min<qsizetype>(code.size(), 40));
            c.Code = NormalizeFiveTone(code);
        }
        (*row)[1] = combo1[1].text();
    }
    // Each PTT-ID box is stored in encoded form, whatever the kind.
    if (box) *box = EncodeFiveTone(*box, own);
    return true;
}
