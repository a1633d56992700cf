/*
 * Edits the options dialog's data through the working copies OptionEdit and PromptTonesEdit and
 * the texts of the form's boxes. Load fills the combo lists from the OptRows table, sets
 * visibility, copies the data in and shows it. A combo pick goes through PickCombo to
 * SaveOptionCombo, which writes the working copy by the row's rule and then applies the report ID
 * rule. Number boxes are normalised when they lose focus. Ok writes the boxes back and copies both
 * working copies into Data, while Cancel reloads them from Data.
 */
#include "settings/optedit.h"

#include <algorithm>

#include "common/featureflags.h"
#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "platform/ui.h"
#include "settings/beepplay.h"

namespace {

// The all-call ID as box text, used to recognise a box that shows it.
const QString kAllCallText = QString::number(OptionsEdit::kAllCallId);

// A reference, so the same box number both reads and writes the ID. Box 0 is GPS, box 1 record,
// and any other box status.
int32_t& ReportId(OptionSet& o, int box) {
    switch (box) {
    case 0:
        return o.GpsReportId;
    case 1:
        return o.RecordReportId;
    default:
        return o.StatusReportId;
    }
}

// The value of a box's text, 0 when it is not a number.
long BoxValue(const QString& text) { return ValOrDefault(text, 0); }

}  // namespace

void OptionsEdit::Load() {
    // Lists come first because the visibility step follows the reset of each combo here.
    // ShowOptionForm comes last because it needs the lists to find indexes.
    FillOptionLists();
    ApplyOptionVisibility();
    ShowOptionForm();
}

void OptionsEdit::FillOptionLists() {
    combo3 = KeyFunctionList();
    const auto& rows = OptRows();
    for (int k = 0; k < kOptComboCount; ++k) {
        combo1[k] = ComboState{};
        // Rows with listFrom >= 0 copy another row's items. They are copied in a second pass so
        // the source list is filled whatever its position in the table.
        if (rows[k].listFrom < 0) combo1[k].items = rows[k].items();
    }
    for (int k = 0; k < kOptComboCount; ++k)
        if (rows[k].listFrom >= 0) combo1[k].items = combo1[rows[k].listFrom].items;
}

void OptionsEdit::ApplyOptionVisibility() {
    tabVisible.fill(true);
    // The GPS and Bluetooth tabs follow extension flags 5 and 6.
    tabVisible[kPageGps] = InitExtFlags[5] != 0;
    tabVisible[kPageBluetooth] = InitExtFlags[6] != 0;
    const auto& rows = OptRows();
    for (int k = 0; k < kOptComboCount; ++k) combo1[k].visible = !rows[k].hidden;
    // Row 59 is shown only while flag 7 is set.
    SetOptionRowVisible(7, 59, false);
    currentPage = kFirstPage;
}

void OptionsEdit::SetOptionRowVisible(int b, int k, bool invert) {
    // With invert true the row shows when flag b is 0, and with invert false when it is set.
    combo1[k].visible = (InitExtFlags[b] != 0) != invert;
}

void OptionsEdit::ShowOptionForm() {
    OptionEdit = Data.SettingsData.OptionSet;
    PromptTonesEdit = Data.PromptTones;

    text3 = ShownBtName(OptionEdit.BluetoothName);

    // All ID boxes are enabled first so the report rules run by SaveOptionCombo can lock the
    // all-call ones.
    text1Enabled.fill(true);
    for (int k = 0; k < kOptComboCount; ++k) {
        combo1[k].index = ShownIndex(k);
        // Saving the shown index writes it back into the working copy. A stored value that fell
        // back to item 0 therefore becomes item 0's value.
        if (combo1[k].index >= 0) SaveOptionCombo(k);
    }

    for (int i = 0; i < kIdBoxCount; ++i) text1[i] = QString::number(ReportId(OptionEdit, i));
    for (int l = 0; l < 3; ++l) {
        for (int m = 0; m < 5; ++m) {
            const PromptToneStep& s = PromptTonesEdit.Seq[l][m];
            // Sequence l, step m uses box 5 * l + m, so sequence 2, step 3 is box 13.
            text5[5 * l + m] = QString::number(s.Freq);
            text6[5 * l + m] = QString::number(s.Duration);
        }
    }
    text2 = RTrimNul(OptionEdit.PowerOnPassword.raw());
}

int OptionsEdit::ShownIndex(int k) const {
    const OptRow& row = OptRows()[k];
    const ComboState& c = combo1[k];
    // An empty combo shows nothing (-1).
    if (c.count() == 0) return -1;
    const int value = row.get(OptionEdit);
    switch (row.rule) {
    case OptRule::ItemData: {
        // A negative value or one no item holds shows item 0.
        const int i = value < 0 ? -1 : c.findData(value);
        return i < 0 ? 0 : i;
    }
    case OptRule::Key: {
        const auto functions = KeyComboFunctions();
        const auto it = std::find(functions.begin(), functions.end(), value);
        // The index is the value's position in KeyComboFunctions, or 0 when it is not there.
        return it == functions.end() ? 0 : static_cast<int>(it - functions.begin());
    }
    default: {
        // For example, offset 1 and stored 3 give index 2. An index outside the list shows item 0.
        const int i = value - row.offset;
        return i >= 0 && i < c.count() ? i : 0;
    }
    }
}

void OptionsEdit::PickCombo(int k, int index) {
    ComboState* c = ComboAt(combo1, k);
    // Stores only when Pick accepts the index.
    if (c && c->Pick(index)) SaveOptionCombo(k);
}

void OptionsEdit::SaveOptionCombo(int k) {
    const OptRow& row = OptRows()[k];
    const ComboState& c = combo1[k];
    const int index = c.index;
    switch (row.rule) {
    case OptRule::Index:
        // The inverse of ShownIndex: index 2 with offset 1 stores 3.
        row.set(OptionEdit, index + row.offset);
        break;
    case OptRule::ItemData:
        row.set(OptionEdit, c.items[index].Data);
        break;
    case OptRule::Key:
        row.set(OptionEdit, KeyComboFunctions()[index]);
        break;
    case OptRule::ShowOnly:
        break;
    case OptRule::Language:
        // When NoCountryData is set, 1 is stored whatever is picked.
        row.set(OptionEdit, NoCountryData != 0 ? 1 : index);
        break;
    }
    if (row.reportBox >= 0) ApplyReportRule(row.reportBox);
}

// An all-call report goes to every radio: its ID box shows the all-call ID
// and is locked; another call type frees the box and drops that ID.
void OptionsEdit::ApplyReportRule(int box) {
    // Index 2 of a report type combo is the all-call type. Leaving it replaces the all-call ID
    // with 1.
    if (combo1[kReportTypeRow[box]].index == 2) {
        text1[box] = kAllCallText;
        text1Enabled[box] = false;
    } else {
        if (text1[box] == kAllCallText) text1[box] = QStringLiteral("1");
        text1Enabled[box] = true;
    }
}

void OptionsEdit::EnableCurrentPage(int j) {
    currentPage = j;
    const auto& rows = OptRows();
    for (int k = 0; k < kOptComboCount; ++k)
        if (combo1[k].visible) combo1[k].enabled = rows[k].page == j;
    // A box of an all-call report stays locked on its own page too.
    for (int i = 0; i < kIdBoxCount; ++i)
        text1Enabled[i] = kReportBoxPage[i] == j && combo1[kReportTypeRow[i]].index != 2;
    // The password box is editable only on the Other page, and the tone frames only on the prompt
    // tone page.
    text2Enabled = j == kPageOther;
    frame1Enabled.fill(j == kPagePromptTones);
}

// A text that is not a number becomes 0.
void OptionsEdit::Text1LostFocus(int i) { text1[i] = QString::number(BoxValue(text1[i])); }

QString OptionsEdit::ShownBtName(const FixedText<6>& name) {
    QString text = name.raw();
    // NULs show as blanks so that a name's unused positions still count in the box length.
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

bool OptionsEdit::LeaveText3() {
    // A box that still shows the stored name has nothing to store: storing
    // it would turn the NULs of a name never set into blanks.
    if (text3 == ShownBtName(OptionEdit.BluetoothName)) return true;
    // Only 4 or 6 characters are accepted. Any other length shows the message, stores nothing and
    // returns false.
    if (text3.size() != 4 && text3.size() != 6) {
        platform::MsgBox(BtNameMessage(), platform::MsgButtons::Ok);
        return false;
    }
    OptionEdit.BluetoothName = text3;
    return true;
}

void OptionsEdit::Text5LostFocus(int i) {
    // For example, 250 becomes 0 and 3500 becomes 3000.
    long v = BoxValue(text5[i]);
    if (v < 300)
        v = 0;
    else if (v > 3000)
        v = 3000;
    text5[i] = QString::number(v);
}

void OptionsEdit::Text6LostFocus(int i) {
    // Kept within 0 to 200, then rounded down to a multiple of 10, so 137 becomes 130.
    long v = std::clamp(BoxValue(text6[i]), 0L, 200L);
    text6[i] = QString::number(v - v % 10);
}

void OptionsEdit::StorePromptTones() {
    // Every box is normalised first so that the stored values equal what the boxes show.
    for (int i = 0; i < kToneBoxCount; ++i) {
        Text5LostFocus(i);
        Text6LostFocus(i);
    }
    for (int l = 0; l < 3; ++l) {
        for (int m = 0; m < 5; ++m) {
            PromptToneStep& s = PromptTonesEdit.Seq[l][m];
            s.Freq = static_cast<int32_t>(BoxValue(text5[5 * l + m]));
            s.Duration = static_cast<int32_t>(BoxValue(text6[5 * l + m]));
        }
    }
}

void OptionsEdit::Play(int l) {
    // The boxes are stored first so that the sound matches them, and OnShow runs before playing. A
    // sequence outside 0 to 2 plays five zero steps.
    StorePromptTones();
    if (OnShow) OnShow();
    std::array<PromptToneStep, 5> steps{};
    if (l >= 0 && l < 3) steps = PromptTonesEdit.Seq[l];
    PlayToneList(steps);
}

void OptionsEdit::Ok() {
    for (int i = 0; i < kIdBoxCount; ++i) {
        // Each ID box is normalised and stored. An all-call box holds the all-call ID, so that ID
        // is what gets stored.
        Text1LostFocus(i);
        ReportId(OptionEdit, i) = static_cast<int32_t>(BoxValue(text1[i]));
    }
    // The password box shows the stored password cut at its first NUL and
    // without trailing blanks; unchanged, the stored field is kept as it is.
    if (text2 != RTrimNul(OptionEdit.PowerOnPassword.raw())) OptionEdit.PowerOnPassword = RTrimNul(text2);
    // Prompt tones are stored from the boxes before both working copies go to Data.
    StorePromptTones();
    Data.PromptTones = PromptTonesEdit;
    Data.SettingsData.OptionSet = OptionEdit;
}

void OptionsEdit::Cancel() {
    // Discards every edit by copying the stored data again.
    OptionEdit = Data.SettingsData.OptionSet;
    PromptTonesEdit = Data.PromptTones;
}
