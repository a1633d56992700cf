/*
 * Edits a working copy of the 5-tone settings and writes it to Data.SettingsData.FiveToneSet only
 * when OK passes its checks. Load copies the record in. ShowFiveToneForm spreads it over the
 * option lists, the code grid and the information-code frame, correcting out-of-range values in
 * the copy. One editor lies over the current grid cell, with editorCol naming its column, and
 * SaveFiveToneCell stores it into the copy before another cell is entered, the grid scrolls or OK
 * runs. Leaving the own-ID box stores the form, rewrites the own ID in every code and shows the
 * form again.
 */
#include "signalling/fivetonedialog.h"

#include <algorithm>

#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/codetexts.h"
#include "data/dataset.h"
#include "data/fivetonestd.h"
#include "data/refs.h"
#include "platform/ui.h"
#include "signalling/fivetonecode.h"
#include "signalling/fivetonestandards.h"

namespace {

// The decode responses offered by Combo1(2) and the information codes.
QStringList ResponseTexts() { return {OptionText(60057), OptionText(60058), OptionText(60059)}; }

// Row kCodes wraps to row 1; row 0, the header, also moves to 1.
int NextRow(int row) { return row >= FiveToneDialog::kCodes ? 1 : row + 1; }

// The number a list entry or cell holds ("70"), 0 for none.
int NumberIn(const QString& text) { return static_cast<int>(ValOrDefault(text, 0)); }

// Tone times outside 30 to 100 ms become 70: 25 gives 70, and 100 stays 100.
uint8_t ToneTimeOrDefault(int ms) { return static_cast<uint8_t>(ms >= 30 && ms <= 100 ? ms : 70); }

// The text an information code is compared by: its first Length characters.
QString InfoText(const FiveToneInfoCode& c) { return c.Code.raw().left(c.Length); }

}  // namespace

// edit refers to the caller's set, so every edit of the dialog lands there; the record only gets
// it through OK.
FiveToneDialog::FiveToneDialog(FiveToneSet& e) : edit(e) {}

BoxFilter FiveToneDialog::OwnIdFilter() { return DigitsFilter(5); }
BoxFilter FiveToneDialog::CodeFilter(int max) { return HexFilter(max); }

BoxFilter FiveToneDialog::NameFilter() { return NameTextFilter(7); }

BoxFilter FiveToneDialog::InfoNameFilter() { return BoxFilter{QString(), false, 7, true}; }

// ---------------------------------------------------------------------------
// Loading and showing
// ---------------------------------------------------------------------------

void FiveToneDialog::Load() {
    // Until the form is shown, EnterCell and DblClick ignore the grid events that filling the form
    // raises.
    formReady_ = false;
    // Row 0 means no current code cell, which SaveFiveToneCell and Combo2Click ignore. Info code 0
    // keeps Combo6Click from storing the empty info editors over code 1.
    CurTone5Row = CurTone5Col = CurInfoCodeID = 0;
    editorCol = 0;
    // The lists must be filled before ShowFiveToneForm chooses entries in them by text or by
    // position.
    FillFiveToneLists();
    InitFiveToneGrid();
    edit = Data.SettingsData.FiveToneSet;
    ShowFiveToneForm();
    formReady_ = true;
}

void FiveToneDialog::FillFiveToneLists() {
    const PickItems toneTimes = NumberItems(30, 100);
    combo3.items = toneTimes;
    combo1[3].items = toneTimes;
    combo5[0].items = combo5[1].items = toneTimes;
    // ShowFiveToneForm chooses AutoResetTime / 10 here by text, and the store writes back the
    // index, so entry i must read i tenths: 25 shows "2.5".
    combo1[5].SetTexts(TenthTexts(0, 250, QStringLiteral("0.0")));
    // These are stored as index + 1: PreCarrierTime 7 shows "70", which is index 6, and is stored
    // as 7 again.
    combo1[4].items = combo1[6].items = combo1[8].items = NumberItems(10, 2550, 10);
    combo1[9].items = NumberItems(0, 2550, 10);
    combo1[12].items = NumberItems(0, 2500, 10);
    combo1[11].items = NumberItems(0, 2000, 10);
    // Entry 0 (text 1755) stands for a PTT-ID pause of 0; the numbers 5 to 75 follow it.
    combo1[7].SetTexts(QStringList{GetLangText(1755)} + NumberTexts(5, 75));
    // Entry 0 stands for no pause digit; the other entries are hexadecimal digits, so
    // PauseCodeDigit 11 shows "B".
    combo1[10].SetTexts({GetLangText(1755), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
    // The standard selectors and the lists of the information frame.
    combo2.SetTexts(FiveToneStandardNames());
    combo1[1].items = combo4[0].items = combo4[1].items = combo2.items;
    combo1[2].SetTexts(ResponseTexts());
    combo7[1].items = combo1[2].items;
    combo7[0].SetTexts({OptionText(60098), OptionText(60075), OptionText(60074), OptionText(60099)});
    combo6.items = NumberItems(1, 16);
}

void FiveToneDialog::InitFiveToneGrid() {
    static constexpr long kHeaders[kCols] = {60053, 60062, 60079, 60061, 60080, 60305};
    for (int c = 0; c < kCols; ++c) cells[0][c] = OptionText(kHeaders[c]);
    for (int k = 1; k < kRows; ++k) cells[k][0] = QString::number(k);
}

void FiveToneDialog::ShowFiveToneForm() {
    FiveToneSet& f = edit;
    text2 = RTrimNul(f.OwnId);

    // The options, in list order: the encode standard's rule puts its default
    // tone time into Combo1(3) before the stored tone time is shown.
    combo1[1].index = f.EncodeStandard < kFiveToneStandardCount ? f.EncodeStandard : -1;
    Combo1Click(1);
    combo1[2].index = f.DecodeResponse < combo1[2].count() ? f.DecodeResponse : -1;
    if (f.ToneTime < 30 || f.ToneTime > 100) f.ToneTime = 70;
    combo1[3].ChooseText(QString::number(f.ToneTime));
    combo1[4].ChooseText(QString::number(f.PreCarrierTime * 10));
    combo1[5].ChooseText(FormatPattern(f.AutoResetTime / 10.0, QStringLiteral("#0.0")));
    combo1[6].ChooseText(QString::number(f.PostSendDelay * 10));
    // Pauses below 5 have no entry; they are shown as entry 0 and become 0 in the copy.
    if (f.PttIdPauseTime < 5) {
        f.PttIdPauseTime = 0;
        combo1[7].index = 0;
    } else {
        combo1[7].ChooseText(QString::number(f.PttIdPauseTime));
    }
    combo1[8].ChooseText(QString::number(f.FirstDigitDelay * 10));
    combo1[9].ChooseText(QString::number(f.PauseTime * 10));
    combo1[10].ChooseText(f.PauseCodeDigit == 0 ? GetLangText(1755) : QString::number(f.PauseCodeDigit, 16).toUpper());
    Combo1Click(10);
    combo1[11].ChoosePosition(f.DecodeTime);
    combo1[12].ChoosePosition(f.FirstCodeDelayAfterPause);
    check1 = f.SideTone != 0;

    // Information code 1.
    combo6.index = 0;
    // At Load CurInfoCodeID is 0, so nothing is stored before code 1 is shown. After an own-ID
    // change, the info code on screen is stored first.
    Combo6Click();

    for (int k = 1; k <= kCodes; ++k) ShowCodeRow(k);

    // The PTT-ID codes: each tone time after its standard's rule.
    FiveToneCode* ptt[2] = {&f.PttIdBegin, &f.PttIdEnd};
    for (int i = 0; i < 2; ++i) {
        FiveToneCode& c = *ptt[i];
        // Lengths over 40 and unknown standards are corrected in the copy; a length of 0 leaves
        // the box empty.
        if (c.CodeLength > 40) c.CodeLength = 0;
        if (c.Standard > kFiveToneUserStandard) c.Standard = 0;
        text4[i] = FitFiveToneLength(TrimNul(c.Code), c.CodeLength);
        combo4[i].index = c.Standard < kFiveToneStandardCount ? c.Standard : -1;
        // Combo4Click chooses the standard's default tone time and shows its description; the
        // stored tone time then replaces the default.
        Combo4Click(i);
        combo5[i].ChooseText(QString::number(ToneTimeOrDefault(c.ToneTime)));
    }
}

void FiveToneDialog::ShowCodeRow(int k) {
    FiveToneCode& c = edit.Codes[static_cast<size_t>(k - 1)];
    if (c.CodeLength > 40) c.CodeLength = 0;
    if (c.Standard > kFiveToneUserStandard) c.Standard = 0;
    c.ToneTime = ToneTimeOrDefault(c.ToneTime);
    Row& r = cells[static_cast<size_t>(k)];
    // Column 3 of a user-standard row shows text 3102, not a name looked up in combo2, so this
    // flag, not the text, tells the store that the row keeps that standard.
    userStdRow[static_cast<size_t>(k)] = false;
    if (c.Used > 0) {
        // The code cell depends on the own-ID box, so the rows are shown again after the own ID
        // changes.
        const FiveToneGridText t = FiveToneGridForm(c.Code, c.CodeLength, text2);
        r[1] = t.special;
        r[2] = t.code;
        if (c.Standard == kFiveToneUserStandard) {
            r[3] = GetLangText(3102);
            userStdRow[static_cast<size_t>(k)] = true;
        } else {
            r[3] = combo2.textAt(c.Standard);
        }
        r[4] = QString::number(c.ToneTime);
        r[5] = RTrimNul(c.CodeName);
    } else {
        // An unused row shows the first standard and 70 ms, and SaveFiveToneForm then stores
        // standard 0 and 70 ms for it.
        r[1].clear();
        r[2].clear();
        r[5].clear();
        r[3] = combo2.textAt(0);
        r[4] = QStringLiteral("70");
    }
}

// ---------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------

void FiveToneDialog::SaveFiveToneForm() {
    FiveToneSet& f = edit;
    f.OwnId = text2;
    f.OwnIdLength = static_cast<uint8_t>(text2.size());

    // A list showing no entry (a stored value it has none for) keeps the value.
    if (combo1[1].index >= 0) f.EncodeStandard = static_cast<uint8_t>(combo1[1].index);
    if (combo1[2].index >= 0) f.DecodeResponse = static_cast<uint8_t>(combo1[2].index);
    f.ToneTime = static_cast<uint8_t>(NumberIn(combo1[3].text()));
    f.PreCarrierTime = static_cast<uint8_t>(combo1[4].index + 1);
    f.AutoResetTime = static_cast<uint8_t>(combo1[5].index);
    f.PostSendDelay = static_cast<uint8_t>(combo1[6].index + 1);
    f.PttIdPauseTime = static_cast<uint8_t>(combo1[7].index <= 0 ? 0 : NumberIn(combo1[7].text()));
    f.FirstDigitDelay = static_cast<int16_t>(combo1[8].index + 1);
    f.PauseCodeDigit = static_cast<int16_t>(combo1[10].index <= 0 ? 0 : combo1[10].text().toInt(nullptr, 16));
    f.PauseTime = static_cast<int16_t>(combo1[9].index);
    f.DecodeTime = static_cast<int16_t>(combo1[11].index);
    f.FirstCodeDelayAfterPause = static_cast<int16_t>(combo1[12].index);
    f.SideTone = check1 ? 1 : 0;

    FiveToneCode* ptt[2] = {&f.PttIdBegin, &f.PttIdEnd};
    for (int i = 0; i < 2; ++i) {
        FiveToneCode& c = *ptt[i];
        const QString code = EncodeFiveTone(text4[i], text2);
        c.Code = code;
        c.CodeLength = static_cast<uint8_t>(std::min<qsizetype>(code.size(), 40));
        if (combo4[i].index >= 0) c.Standard = static_cast<uint8_t>(combo4[i].index);
        c.ToneTime = static_cast<uint8_t>(NumberIn(combo5[i].text()));
    }

    for (int k = 1; k <= kCodes; ++k) {
        FiveToneCode& c = f.Codes[static_cast<size_t>(k - 1)];
        const Row& r = cells[static_cast<size_t>(k)];
        // Each code passes through SaveFiveToneCode even when it was not edited, so its own-ID
        // part follows the own ID.
        c.Code = SaveFiveToneCode(c.Code, f.OwnId, text2);
        c.CodeLength = static_cast<uint8_t>(std::min<qsizetype>(TrimNul(c.Code).size(), 40));
        // User-standard rows keep that standard. Other rows store the position of their column-3
        // name, or 0 when combo2 has no such name.
        if (userStdRow[static_cast<size_t>(k)])
            c.Standard = kFiveToneUserStandard;
        else
            c.Standard = static_cast<uint8_t>(std::max(combo2.find(r[3]), 0));
        const int ms = IsNumeric(r[4]) ? NumberIn(r[4]) : 70;
        c.ToneTime = ToneTimeOrDefault(ms);
        c.CodeName = RTrimNul(r[5]);
    }
}

void FiveToneDialog::ReplaceOwnIdInCodes() {
    // oldOwnId_ must hold the own ID from before the change; LeaveOwnId sets it.
    for (FiveToneCode& c : edit.Codes) c.Code = ReplaceOwnIdInCode(c.Code, oldOwnId_, text2);
    edit.PttIdBegin.Code = ReplaceOwnIdInCode(edit.PttIdBegin.Code, oldOwnId_, text2);
    edit.PttIdEnd.Code = ReplaceOwnIdInCode(edit.PttIdEnd.Code, oldOwnId_, text2);
}

// ---------------------------------------------------------------------------
// The code grid
// ---------------------------------------------------------------------------

void FiveToneDialog::EnterCell(int row, int col) {
    // The position is kept even when the cell is refused, so GridMove and EditorEnterMoves start
    // from the cell the grid is on.
    gridRow = row;
    gridCol = col;
    // The header row holds no code (the grid makes it current only by code).
    if (!formReady_ || row < 1 || row >= kRows || col < 0 || col >= kCols) return;
    // Re-entering the current cell keeps its editor and whatever was typed in it.
    if (row == CurTone5Row && col == CurTone5Col) return;
    const Row& r = cells[static_cast<size_t>(row)];
    // A special call's code is not edited in place (the double-click resets it).
    if (col == 2 && !r[1].isEmpty()) return;
    // The cell being left is stored before the empty-code test can refuse the new cell, so that
    // refusal still keeps what was typed.
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    // The standard, tone time and name of an empty code are not edited; those
    // of a PTT-ID row (whose code cell is always empty) are.
    if (col >= 3 && r[2].isEmpty() && r[1] != QLatin1String(kPttIdText)) return;
    // Columns 0 and 1 become current too, but LayEditor lays no editor there, so editorCol stays 0
    // and storing them later does nothing.
    CurTone5Row = static_cast<int16_t>(row);
    CurTone5Col = static_cast<int16_t>(col);
    editorCol = 0;
    LayEditor(row, col);
}

void FiveToneDialog::GridMove(int row, int col) {
    if (row < 0 || row >= kRows || col < 0 || col >= kCols || (row == gridRow && col == gridCol)) return;
    EnterCell(row, col);
}

void FiveToneDialog::LayEditor(int row, int col) {
    const Row& r = cells[static_cast<size_t>(row)];
    switch (col) {
    case 2:
        text3 = r[2].left(40);
        break;
    case 3: {
        const int i = combo2.find(r[3]);
        // A row of the user-defined standard shows no choice and keeps it.
        combo2.index = i >= 0 ? i : (userStdRow[static_cast<size_t>(row)] && !r[3].isEmpty() ? -1 : 0);
        break;
    }
    case 4:
        combo3.ChooseText(r[4]);
        break;
    case 5:
        text6 = r[5];  // a stored name of 8 characters is shown whole; 7 is the typing limit
        break;
    default:
        return;  // the fixed columns have no editor
    }
    editorCol = col;
}

void FiveToneDialog::SaveFiveToneCell(int row, int col) {
    // Only the editor shown over the cell holds a value not yet stored: one
    // hidden by a scroll was stored then, and storing it again would undo an
    // own-ID rewrite made since.
    if (row < 1 || row > kCodes || col < 2 || col >= kCols || editorCol != col) return;
    FiveToneCode& c = edit.Codes[static_cast<size_t>(row - 1)];
    Row& r = cells[static_cast<size_t>(row)];
    QString v;
    switch (col) {
    case 2:
        // The typed code gets its repeat digits. An empty code marks the entry unused, and a
        // non-empty one marks it used.
        v = EncodeFiveTone(text3, text2);
        c.Code = v;
        c.CodeLength = static_cast<uint8_t>(std::min<qsizetype>(v.size(), 40));
        c.Used = v.isEmpty() ? 0 : 1;
        break;
    case 3:
        if (combo2.index >= 0) {
            v = combo2.text();
            c.Standard = static_cast<uint8_t>(combo2.index);
            userStdRow[static_cast<size_t>(row)] = false;
        } else {
            v = r[3];  // no choice: the row keeps its standard
        }
        // The tone time in column 4 is stored together with the standard; a blank cell gives 70.
        if (r[4].isEmpty()) r[4] = QStringLiteral("70");
        c.ToneTime = static_cast<uint8_t>(NumberIn(r[4]));
        break;
    case 4:
        v = combo3.text();
        c.ToneTime = static_cast<uint8_t>(NumberIn(v));
        break;
    case 5:
        v = RTrimNul(text6);
        c.CodeName = v;
        break;
    }
    r[col] = v;
}

// Returns the moves Enter makes from the open editor, in order. NextRow wraps, so Enter in the
// name editor on row kCodes gives (1, 5) then (1, 1).
std::vector<std::pair<int, int>> FiveToneDialog::EditorEnterMoves() const {
    switch (editorCol) {
    case 2:
        // An empty code goes down a row, since the rest of an empty row is not edited.
        if (text3.isEmpty()) return {{NextRow(gridRow), gridCol}};
        return {{gridRow, gridCol + 1}};
    case 3:
        return {{gridRow, gridCol + 1}};
    case 4:
        return {{gridRow, 2}, {NextRow(gridRow), 2}};
    case 5:
        return {{NextRow(gridRow), gridCol}, {NextRow(gridRow), 1}};
    default:
        return {};
    }
}

void FiveToneDialog::DblClick() {
    const int row = gridRow;
    // Only the code cell of a special-call row is reset, and only after the user confirms.
    if (!formReady_ || gridCol != 2 || row < 1 || row > kCodes || cells[static_cast<size_t>(row)][1].isEmpty()) return;
    if (platform::MsgBox(QStringLiteral("Reset Special Call of this channel,OK or Not?"), platform::MsgButtons::OkCancel) !=
        platform::MsgAnswer::Ok)
        return;
    FiveToneCode& c = edit.Codes[static_cast<size_t>(row - 1)];
    c.CodeLength = 0;
    c.Code = QString();
    cells[static_cast<size_t>(row)][1].clear();
    cells[static_cast<size_t>(row)][2].clear();
    // With column 1 now empty, EnterCell no longer refuses the code cell.
    EnterCell(row, 2);
}

void FiveToneDialog::Scroll() {
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    editorCol = 0;
}

// ---------------------------------------------------------------------------
// Lists, boxes and buttons
// ---------------------------------------------------------------------------

void FiveToneDialog::ShowFiveToneStandard(const QString& name) {
    text1 = FiveToneStandardDescription(name, edit.FiveToneUserStd);
}

void FiveToneDialog::Combo1Click(int i) {
    if (i == 1) {
        ShowFiveToneStandard(combo1[1].text());
        combo1[3].ChooseText(QString::number(FiveToneDefaultToneTime(FiveToneStandardOfName(combo1[1].text()))));
    } else if (i == 10) {
        combo1[9].enabled = combo1[10].index != 0;
    }
}

void FiveToneDialog::Combo2Click() {
    if (CurTone5Row < 1) return;
    ShowFiveToneStandard(combo2.text());
    const int ms = FiveToneDefaultToneTime(FiveToneStandardOfName(combo2.text()));
    // The row's tone time follows the picked standard at once, both in the copy and in column 4.
    // The standard itself is stored when the cell is left.
    edit.Codes[static_cast<size_t>(CurTone5Row - 1)].ToneTime = static_cast<uint8_t>(ms);
    cells[static_cast<size_t>(CurTone5Row)][4] = QString::number(ms);
}

void FiveToneDialog::Combo4Click(int i) {
    const QString name = combo4[static_cast<size_t>(i)].text();
    combo5[static_cast<size_t>(i)].ChooseText(QString::number(FiveToneDefaultToneTime(FiveToneStandardOfName(name))));
    ShowFiveToneStandard(name);
}

void FiveToneDialog::UserPickCombo1(int i, int index) {
    if (i < 1 || i > 12) return;
    combo1[static_cast<size_t>(i)].index = index;
    Combo1Click(i);
}

void FiveToneDialog::UserPickCombo2(int index) {
    combo2.index = index;
    Combo2Click();
}

void FiveToneDialog::UserPickCombo3(int index) { combo3.index = index; }

void FiveToneDialog::UserPickCombo4(int i, int index) {
    combo4[static_cast<size_t>(i)].index = index;
    Combo4Click(i);
}

void FiveToneDialog::UserPickCombo5(int i, int index) { combo5[static_cast<size_t>(i)].index = index; }

void FiveToneDialog::UserPickCombo6(int index) {
    combo6.index = index;
    Combo6Click();
}

void FiveToneDialog::UserPickCombo7(int i, int index) {
    combo7[static_cast<size_t>(i)].index = index;
    // Picking a function applies its rules to the response list and the name box; picks outside
    // the offered functions only move the index.
    if (i == 0 && index >= 0 && index < static_cast<int>(kOfferedFunctions.size()))
        FunctionRules(kOfferedFunctions[static_cast<size_t>(index)]);
}

bool FiveToneDialog::LeaveOwnId() {
    // Fewer than 5 digits are refused with message 900C, and nothing is changed.
    if (text2.size() < 5) {
        platform::MsgBox(GetLangText(QStringLiteral("900C"), QStringLiteral("MSG")));
        return false;
    }
    // The old own ID is read from the copy before it is overwritten, because ReplaceOwnIdInCodes
    // looks for it.
    oldOwnId_ = RTrimNul(edit.OwnId);
    edit.OwnId = text2;
    // The order matters: the open code editor is stored, then the whole form, then the codes are
    // rewritten, and then the form is shown again from the copy.
    CloseCodeEditor();
    SaveFiveToneForm();
    ReplaceOwnIdInCodes();
    ShowFiveToneForm();
    return true;
}

void FiveToneDialog::LeavePttIdBox(int i) {
    text4[static_cast<size_t>(i)] = EncodeFiveTone(text4[static_cast<size_t>(i)], text2);
}

// A pending code edit is stored and the editor closed before the special-call dialog writes into
// the row.
void FiveToneDialog::PrepareSpecialForRow() { CloseCodeEditor(); }

void FiveToneDialog::CloseCodeEditor() {
    // Only the code editor is closed. Setting CurTone5Row to 0 makes the next EnterCell of that
    // cell a fresh entry and makes Combo2Click do nothing.
    if (editorCol == 2) {
        SaveFiveToneCell(CurTone5Row, CurTone5Col);
        editorCol = 0;
        CurTone5Row = 0;
    }
}

void FiveToneDialog::UserStandardClosed() { ShowFiveToneStandard(combo1[1].text()); }

FiveToneDialog::OkResult FiveToneDialog::OK() {
    // OK needs exactly 5 own-ID digits, unlike the at-least-5 test in LeaveOwnId.
    if (text2.size() != 5) {
        platform::MsgBox(GetLangText(QStringLiteral("900C"), QStringLiteral("MSG")));
        return OkResult::OwnIdShort;
    }
    // The cell editor, the form and the shown info code are stored into the copy before the info
    // codes are checked.
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    SaveFiveToneForm();
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    // When the check refuses, the stored copy stays in edit, the record is left unchanged and the
    // dialog stays open.
    if (!IsInfoKillStunWakenOK()) return OkResult::Stay;
    Data.SettingsData.FiveToneSet = edit;
    UpdateToneRefs();
    return OkResult::Close;
}

// ---------------------------------------------------------------------------
// Information codes
// ---------------------------------------------------------------------------

void FiveToneDialog::Combo6Click() {
    // The info code on screen is stored before another is shown; 0 means none is shown yet.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = static_cast<int16_t>(combo6.index + 1);
    frame3Caption = GetLangText(3005) + combo6.text();
    ShowInfoCode();
}

void FiveToneDialog::FunctionRules(int function) {
    ComboState& resp = combo7[1];
    const int r = resp.index;
    // The response list is rebuilt in full each time, keeping the chosen position, before a
    // function may shorten it.
    resp.SetTexts(ResponseTexts());
    resp.index = r;
    switch (function) {
    case 0:
        resp.enabled = true;
        text7Enabled = false;
        text7.clear();
        break;
    case 1:
        resp.items.pop_back();
        resp.index = 0;
        resp.enabled = true;
        text7Enabled = true;
        break;
    case 2:
        resp.index = 0;
        resp.enabled = false;
        text7Enabled = true;
        break;
    case 6:
        resp.index = 0;
        resp.enabled = false;
        text7Enabled = false;
        text7.clear();
        break;
    default:  // kill, stun, wake-up (not offered) and unknown functions
        resp.index = 2;
        resp.enabled = false;
        text7Enabled = true;
        break;
    }
}

void FiveToneDialog::ShowInfoCode() {
    const int n = combo6.index + 1;
    if (n < 1 || n > 16) return;
    const FiveToneInfoCode& c = edit.InfoCodes[static_cast<size_t>(n - 1)];
    const auto* it = std::find(kOfferedFunctions.begin(), kOfferedFunctions.end(), c.Function);
    // A function the list does not offer shows no entry, but its rules are still applied below.
    combo7[0].index = it == kOfferedFunctions.end() ? -1 : static_cast<int>(it - kOfferedFunctions.begin());
    FunctionRules(c.Function);
    // The stored response is chosen after the rules, so it replaces their forced position whenever
    // the rebuilt list has it: function 1 shows response 1 but no entry for 2.
    combo7[1].index = c.Response < combo7[1].count() ? c.Response : -1;
    text5 = c.Length > 0 ? c.Code.raw().left(c.Length) : QString();
    text7 = c.Function == 0 || c.Function == 6 ? QString() : RTrimNul(c.Name);
}

void FiveToneDialog::SaveInfoCode(int n) {
    if (n < 1 || n > 16) return;
    FiveToneInfoCode& c = edit.InfoCodes[static_cast<size_t>(n - 1)];
    // A function or response the lists have no entry for stays as stored.
    if (combo7[0].index >= 0 && combo7[0].index < static_cast<int>(kOfferedFunctions.size()))
        c.Function = static_cast<uint8_t>(kOfferedFunctions[static_cast<size_t>(combo7[0].index)]);
    if (combo7[1].index >= 0) c.Response = static_cast<uint8_t>(combo7[1].index);
    c.Code = text5;
    c.Length = static_cast<uint8_t>(std::min<qsizetype>(text5.size(), 13));
    c.Name = RTrimNul(text7);
}

bool FiveToneDialog::IsInfoKillStunWakenOK() const {
    const QString own = RTrimNul(edit.OwnId);
    bool killOrStun = false, waken = false, clash = false;
    for (const FiveToneInfoCode& a : edit.InfoCodes) {
        // Functions 3 and 4 need some info code with function 5. Codes of functions 3 to 5 are
        // also checked against the own ID and against the other codes.
        if (a.Function == 3 || a.Function == 4) killOrStun = true;
        if (a.Function == 5) waken = true;
        if (a.Function < 3 || a.Function > 5) continue;
        // Texts compare by their first Length characters, so an empty function-3 code matches
        // every empty code of another function.
        const QString text = InfoText(a);
        if (text == own) {
            platform::MsgBox(OptionText(60350));
            return false;
        }
        for (const FiveToneInfoCode& b : edit.InfoCodes)
            if (b.Function != a.Function && InfoText(b) == text) clash = true;
    }
    bool ok = true;
    if (killOrStun && !waken) {
        platform::MsgBox(OptionText(60300));
        ok = false;
    }
    if (clash) {
        platform::MsgBox(OptionText(60301));
        ok = false;
    }
    return ok;
}
