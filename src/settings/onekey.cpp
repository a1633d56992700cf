/*
 * Draws and edits the one-touch settings held in the working copy OneKeyEdit. Free functions turn
 * stored values into list and cell texts and check key targets against the quick call and contact
 * tables. DrawOneKeyRow computes one row's texts, greyed cells and the changes drawing makes, and
 * OneKeySettings applies these to its OneKeyGridCells. OpenEditor fills and shows one editor and
 * records its cell; picks, typed text or the contact picker update that editor, and StoreCell
 * commits it through StoreRule and redraws the row. Until Load runs the grids have no cells, so
 * OpenEditor opens nothing.
 */
#include "settings/onekey.h"

#include "common/formatters.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/lookups.h"
#include "data/refs.h"
#include "editors/contactpicker.h"
#include "platform/ui.h"

namespace {

// The text of value in a list, the first text for a value outside it.
QString ListText(const QStringList& list, long value) {
    // An empty list has no first text, so the result is then an empty text. For example, value 7
    // in a four-item list gives item 0.
    if (list.isEmpty()) return {};
    return value >= 0 && value < list.size() ? list[static_cast<int>(value)] : list[0];
}

// Grid sizes (rows, columns), the fixed row and column included.
constexpr std::array<std::pair<int, int>, kOneKeyGridCount> kGridSize{{{5, 3}, {33, 2}, {kShownKeys + 1, 7}}};

// Key grid columns 1 and 2 are the hidden mode and key function columns, so InitGridColumns gives
// them no header text.
bool HiddenColumn(int g, int col) { return g == kKeyGrid && (col == 1 || col == 2); }

// The leading none item of every pick list built here, with data 0, so a stored 0 selects it.
PickItems NoneFirst() { return PickItems{{GetLangText(30350), 0}}; }

}  // namespace

QStringList SignalTypeTexts() { return LangTexts({30350, 30351, 30352, 30353}); }
QStringList CallTypeTexts() { return LangTexts({30350, 30356, 30357}); }
QStringList ActionTexts() { return LangTexts({30350, 30358, 30359, 30383, 30360, 30361, 30362, 30384, 30385, 30386}); }
QStringList KeyModeTexts() { return LangTexts({30354, 30355}); }
QStringList KeyFunctionTexts() {
    QStringList out{GetLangText(30350)};
    // Ids 30370 to 30382 follow text 30350, so list index n is key function n for n from 1 to 13.
    for (int n = 1; n <= 13; ++n) out << GetLangText(30369 + n);
    return out;
}

QString QuickCallText(const OneKeySet& rec, long i) {
    // i is 0-based while the label is 1-based, so quick call 0 shows as "QuickCall 1".
    if (i >= 0 && i <= 3 && rec.QuickCalls[static_cast<size_t>(i)].SignalType > 0)
        return QStringLiteral("QuickCall ") + QString::number(i + 1);
    return GetLangText(30350);
}

QString TargetText(const OneKeySet& rec, int callType, long target, int32_t* contactNo) {
    *contactNo = -1;
    // Targets are 1-based for both call types. Target 2 of a quick call key reads QuickCalls[1],
    // and target 5 of a contact key reads ContactTable entry 4. A call type other than 0, 1 or 2
    // gives an empty text and leaves *contactNo at -1.
    if (target <= 0 || callType == 0) return GetLangText(30350);
    if (callType == 1) return QuickCallText(rec, target - 1);
    if (callType == 2) {
        *contactNo = static_cast<int32_t>(GetContactNumber(target - 1));
        return GetContactName(target - 1);
    }
    return {};
}

int ContactOneKeyType(long index) {
    if (index < 0 || index >= kContactCount) return -1;
    // index is 0-based, unlike a key's CallTarget, so callers pass CallTarget - 1.
    const ContactInfo& c = Data.ContactTable[static_cast<int>(index)];
    if (c.Used <= 0) return -1;
    return ContactTypeToOneKeyType(c.CallType);
}

QString ContentText(const OneKeySet& rec, int i) {
    if (i < 0 || i >= static_cast<int>(rec.OneKeys.size())) return GetLangText(30350);
    const OneKeyInfo& k = rec.OneKeys[static_cast<size_t>(i)];
    // ContentNo is 1-based, so ContentNo 3 with action 4 names SMSTable[2]. ContentNo 0 gives -1,
    // which neither table accepts.
    const int n = k.ContentNo - 1;
    if (k.CallAction == 4 && n >= 0 && n < kSMSCount && Data.SMSTable[n].Used > 0)
        return SmsTextForGrid(Data.SMSTable[n].Text);
    // Action 6 looks in this record's own 32 status messages, not in the data set.
    if (k.CallAction == 6 && n >= 0 && n < 32 && rec.StatusMessages[static_cast<size_t>(n)].StatusUsed > 0)
        return SmsTextForGrid(rec.StatusMessages[static_cast<size_t>(n)].StatusText);
    return GetLangText(30350);
}

int32_t CheckQuickCallNo(const OneKeySet& rec, long target) {
    // Both checks take 1-based targets and give 0, the value of the none item, when the entry has
    // no signal type or is not in use.
    if (target >= 1 && target <= 4 && rec.QuickCalls[static_cast<size_t>(target - 1)].SignalType > 0)
        return static_cast<int32_t>(target);
    return 0;
}

int32_t CheckContactNo(long target) {
    if (target >= 1 && target <= kContactCount && Data.ContactTable[static_cast<int>(target - 1)].Used > 0)
        return static_cast<int32_t>(target);
    return 0;
}

OneKeyRowDraw DrawOneKeyRow(const OneKeySet& rec, int grid, int row) {
    OneKeyRowDraw d;
    if (grid < 0 || grid >= kOneKeyGridCount) return d;
    const int cols = kGridSize[static_cast<size_t>(grid)].second;
    // The vectors are sized before the row check. A row outside the grid therefore still returns
    // one nullopt per column, and the caller changes nothing. An unknown grid returns empty
    // vectors.
    d.texts.resize(static_cast<size_t>(cols));
    d.enabled.resize(static_cast<size_t>(cols));
    const int i = row - 1;
    if (row < 1 || row >= kGridSize[static_cast<size_t>(grid)].first) return d;

    // Quick call rows set texts only, so their cells keep the editable flag Reset gave them.
    if (grid == kQuickCallGrid) {
        const QuickCallInfo& q = rec.QuickCalls[static_cast<size_t>(i)];
        d.texts[1] = ListText(SignalTypeTexts(), q.SignalType);
        // A code of 0 or less shows as the none text.
        d.texts[2] = q.CodeNo > 0 ? QString::number(q.CodeNo) : GetLangText(30350);
        return d;
    }
    if (grid == kStatusGrid) {
        const StatusInfo& s = rec.StatusMessages[static_cast<size_t>(i)];
        // An unused message shows an empty cell, even while its old text stays in the record.
        d.texts[1] = s.StatusUsed > 0 ? RTrimNul(s.StatusText) : QString();
        return d;
    }

    const OneKeyInfo& k = rec.OneKeys[static_cast<size_t>(i)];
    // ShowOneKeyRow writes this 0 into the working copy, so each drawn key is stored with mode 0
    // on OK.
    d.keyMode = 0;
    d.texts[1] = QString();
    d.texts[2] = QString();
    d.texts[kKeyColType] = ListText(CallTypeTexts(), k.CallType);
    int32_t contactNo = -1;
    d.texts[kKeyColTarget] = TargetText(rec, k.CallType, k.CallTarget, &contactNo);
    d.keyContactNo = contactNo;
    int action = k.CallAction;
    // Column 2 is always greyed. Column 1 gets no flag and keeps what Reset set.
    d.enabled[2] = false;
    d.enabled[kKeyColType] = true;
    switch (k.CallType) {
    // With no call type, only the type cell stays editable.
    case 0:
        d.enabled[kKeyColTarget] = d.enabled[kKeyColAction] = d.enabled[kKeyColContent] = false;
        break;
    case 1:
        d.enabled[kKeyColTarget] = true;
        d.enabled[kKeyColAction] = d.enabled[kKeyColContent] = false;
        break;
    case 2: {
        d.enabled[kKeyColTarget] = d.enabled[kKeyColAction] = true;
        // A contact key's action 1 to 3 is replaced by its contact's type + 1: group (0) gives 1,
        // private (1) gives 2 and all call (2) gives 3. A contact not in use gives 0. callAction
        // carries the result back into the working copy.
        if (action >= 1 && action <= 3) {
            d.enabled[kKeyColContent] = false;
            action = ContactOneKeyType(static_cast<long>(k.CallTarget) - 1) + 1;
            d.callAction = static_cast<int16_t>(action);
        } else {
            // Content is editable only for preset messages (4) and status messages (6).
            d.enabled[kKeyColContent] = action == 4 || action == 6;
        }
        break;
    }
    default:  // a call type no list offers: the greying stays as it was
        break;
    }
    // The text follows the action after that replacement, so the cell and the stored action agree
    // once ShowOneKeyRow writes it back.
    d.texts[kKeyColAction] = ListText(ActionTexts(), action);
    // An action of 1 to 3, before or after it follows its contact, has no
    // content: the cell shows text 30350 either way.
    d.texts[kKeyColContent] = ContentText(rec, i);
    return d;
}

void OneKeyGridCells::Reset(int r, int c) {
    rows = r;
    cols = c;
    // Cells are stored row-major: cell (r, c) is entry r * cols + c, so (2, 3) in a 7-column grid
    // is entry 17. Every text is emptied and every cell made editable.
    text.assign(static_cast<size_t>(r * c), QString());
    enabled.assign(static_cast<size_t>(r * c), 1);
}

void OneKeyGridCells::SetText(int r, int c, const QString& t) {
    // A cell outside the grid is ignored, here and in SetEnabled.
    if (Inside(r, c)) text[static_cast<size_t>(r * cols + c)] = t;
}

void OneKeyGridCells::SetEnabled(int r, int c, bool on) {
    if (Inside(r, c)) enabled[static_cast<size_t>(r * cols + c)] = on ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Loading and drawing
// ---------------------------------------------------------------------------

void OneKeySettings::Load() {
    // With the editor position cleared, a StoreCell before any OpenEditor finds no grid and stores
    // nothing.
    EditorGrid = -1;
    EditorRow.fill(0);
    EditorCol.fill(0);
    // The grids are rebuilt before drawing so greying starts from all-editable. OneKeyEdit is
    // copied before ShowAllRows because drawing reads it and rewrites it.
    InitGridColumns();
    InitEditorLists();
    OneKeyEdit = Data.SettingsData.OneKeySet;
    // -1 means no contact number until a row is drawn.
    KeyContactNo.fill(-1);
    ShowAllRows();
    HideEditors();
}

void OneKeySettings::InitGridColumns() {
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        OneKeyGridCells& cells = grids[static_cast<size_t>(g)];
        cells.Reset(kGridSize[static_cast<size_t>(g)].first, kGridSize[static_cast<size_t>(g)].second);
        for (int c = 0; c < cells.cols; ++c)
            if (!HiddenColumn(g, c)) cells.SetText(0, c, GetLangText(30310 + 10 * g + c));
        for (int r = 1; r < cells.rows; ++r)
            cells.SetText(r, 0, g == kKeyGrid ? GetKeyName(r) : QString::number(r));
    }
}

void OneKeySettings::InitEditorLists() {
    // Combo1(1) and Combo1(7) stay empty here, because OpenEditor fills them from the current data
    // each time it opens them.
    for (ComboState& c : Combo1) c = ComboState();
    Combo1[0].SetTexts(SignalTypeTexts());
    Combo1[2].SetTexts(KeyModeTexts());
    Combo1[3].SetTexts(KeyFunctionTexts());
    Combo1[4].SetTexts(CallTypeTexts());
    // The target list holds only its none item until OpenEditor fills it for a quick call key.
    Combo1[5].items = NoneFirst();
    Combo1[6].SetTexts(ActionTexts());
    Combo2 = ComboState();
}

void OneKeySettings::ShowOneKeyRow(int g, int row) {
    if (g < 0 || g >= kOneKeyGridCount) return;
    OneKeyGridCells& cells = grids[static_cast<size_t>(g)];
    if (row < 1 || row >= cells.rows) return;
    const OneKeyRowDraw d = DrawOneKeyRow(OneKeyEdit, g, row);
    // Only columns the draw set are touched; a nullopt leaves the cell as it was.
    for (int c = 0; c < cells.cols && c < static_cast<int>(d.texts.size()); ++c) {
        if (d.texts[static_cast<size_t>(c)]) cells.SetText(row, c, *d.texts[static_cast<size_t>(c)]);
        if (d.enabled[static_cast<size_t>(c)]) cells.SetEnabled(row, c, *d.enabled[static_cast<size_t>(c)]);
    }
    // Drawing a key row changes the working copy: its mode, a contact key's action 1 to 3, and the
    // contact number the contact button shows as its tip.
    if (g == kKeyGrid) {
        OneKeyInfo& k = OneKeyEdit.OneKeys[static_cast<size_t>(row - 1)];
        if (d.keyMode) k.KeyMode = *d.keyMode;
        if (d.callAction) k.CallAction = *d.callAction;
        if (d.keyContactNo) KeyContactNo[static_cast<size_t>(row - 1)] = *d.keyContactNo;
    }
}

void OneKeySettings::ShowAllRows() {
    for (int g = 0; g < kOneKeyGridCount; ++g)
        for (int r = 1; r < grids[static_cast<size_t>(g)].rows; ++r) ShowOneKeyRow(g, r);
}

void OneKeySettings::HideEditors() {
    for (ComboState& c : Combo1) c.visible = false;
    Combo2.visible = false;
    Text1.visible = false;
    Command_Contact.visible = false;
}

int OneKeySettings::VisibleEditor() const {
    // Checked in editor order. OpenEditor leaves one editor visible, so the first visible one is
    // the open one.
    for (int k = 0; k < static_cast<int>(Combo1.size()); ++k)
        if (Combo1[static_cast<size_t>(k)].visible) return k;
    if (Combo2.visible) return kCombo2;
    if (Text1.visible) return kText1;
    if (Command_Contact.visible) return kContact;
    return kNoEditor;
}

// ---------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------

PickItems OneKeySettings::InitCBList_Content(int type) const {
    // Each item's data is the entry's own number (EntryNo or StatusNo), which StoreRule writes to
    // ContentNo. Any type other than 4 or 6 gives only the none item.
    PickItems out = NoneFirst();
    if (type == 4) {
        for (const SMSInfo& m : Data.SMSTable)
            if (m.Used > 0) out.push_back({QString::number(m.EntryNo), m.EntryNo});
    } else if (type == 6) {
        for (const StatusInfo& s : OneKeyEdit.StatusMessages)
            if (s.StatusUsed > 0) out.push_back({QString::number(s.StatusNo), s.StatusNo});
    }
    return out;
}

PickItems OneKeySettings::ShowCBL_QCall() const {
    PickItems out = NoneFirst();
    // Data is the 1-based quick call number that CallTarget stores. Quick calls without a signal
    // type are left out.
    for (int i = 0; i < 4; ++i)
        if (OneKeyEdit.QuickCalls[static_cast<size_t>(i)].SignalType > 0)
            out.push_back({QuickCallText(OneKeyEdit, i), i + 1});
    return out;
}

PickItems OneKeySettings::ShowCBL_Contact_OneKey() {
    PickItems out = NoneFirst();
    // Data i + 1 is the 1-based contact target. Unused contacts are left out.
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = Data.ContactTable[i];
        if (c.Used > 0) out.push_back({RTrimNul(c.Name), i + 1});
    }
    return out;
}

PickItems OneKeySettings::FillCodeList(int signalType) {
    PickItems out = NoneFirst();
    PickItems codes;
    if (signalType == 1) codes = DtmfIdItems();
    if (signalType == 2) codes = TwoToneIdItems();
    if (signalType == 3) codes = FiveToneIdItems();
    // An item's data is its text read as a number. A text that is not a number gives 0, the same
    // as the none item.
    for (PickItem& c : codes) out.push_back({c.Text, static_cast<int32_t>(c.Text.toInt())});
    return out;
}

void OneKeySettings::FillTargetList(ComboState& combo, int callType) const {
    if (callType == 1) combo.items = ShowCBL_QCall();
    if (callType == 2) combo.items = ShowCBL_Contact_OneKey();
}

void OneKeySettings::FillActionList(int contactType) {
    static const std::array<std::vector<int>, 4> kOffered{{{0, 5, 6}, {0, 1, 5, 6}, {0, 2, 5, 6, 7, 8, 9}, {0, 3, 5, 6}}};
    // Rows are indexed by contact type + 1. So -1 (no contact in use) offers actions 0, 5 and 6,
    // and a private contact (1) offers 0, 2 and 5 to 9. A type outside -1 to 2 uses the first row.
    const std::vector<int>& offered = kOffered[static_cast<size_t>(contactType >= -1 && contactType <= 2 ? contactType + 1 : 0)];
    const QStringList texts = ActionTexts();
    Combo2.items.clear();
    // Each item's text is the ActionTexts entry at the action value, and its data is the value
    // itself.
    for (int a : offered) Combo2.items.push_back({texts[a], a});
}

void OneKeySettings::SelectValue(ComboState& combo, long value) {
    // For example, CodeNo 77 with no item for 77 shows the none item. fallback_ then keeps 77
    // stored unless the user picks. An empty list shows nothing (-1).
    combo.index = combo.findData(value);
    fallback_ = combo.index < 0;
    if (fallback_) combo.index = combo.items.empty() ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Editors
// ---------------------------------------------------------------------------

int OneKeySettings::OpenEditor(int g, int row, int col) {
    // Row 0 and column 0 hold headers and labels, and a greyed cell opens nothing.
    if (g < 0 || g >= kOneKeyGridCount || row <= 0 || col <= 0) return kNoEditor;
    if (!IsCellEnabled(g, row, col)) return kNoEditor;
    const int i = row - 1;
    int editor = kNoEditor;
    // Cleared on each opening so that a flag left by the previous editor cannot block or redirect
    // this editor's store.
    fallback_ = false;
    contactPicked_ = false;
    contactPickIndex_ = -1;

    if (g == kQuickCallGrid && i < 4) {
        const QuickCallInfo& q = OneKeyEdit.QuickCalls[static_cast<size_t>(i)];
        if (col == 1) {
            SelectValue(Combo1[0], q.SignalType);
            editor = 0;
        } else if (col == 2 && q.SignalType >= 1) {
            Combo1[1].items = FillCodeList(q.SignalType);
            SelectValue(Combo1[1], q.CodeNo);
            editor = 1;
        }
    } else if (g == kStatusGrid && i < 32) {
        if (col == 1) {
            // The editor starts from the cell text. text1Opened_ lets StoreRule tell whether the
            // user changed it.
            Text1.text = grids[kStatusGrid].Text(row, col);
            text1Opened_ = Text1.text;
            editor = kText1;
        }
    } else if (g == kKeyGrid && i < kShownKeys) {
        const OneKeyInfo& k = OneKeyEdit.OneKeys[static_cast<size_t>(i)];
        if (col == kKeyColType) {
            SelectValue(Combo1[4], k.CallType);
            editor = 4;
        } else if (col == kKeyColTarget && k.CallType == 2) {
            // Contact keys use the picker button, which shows the cell's name and has as tip the
            // contact number drawing put in KeyContactNo.
            Command_Contact.caption = grids[kKeyGrid].Text(row, col);
            Command_Contact.tip = QString::number(KeyContactNo[static_cast<size_t>(i)]);
            editor = kContact;
        } else if (col == kKeyColTarget && k.CallType == 1) {
            FillTargetList(Combo1[5], k.CallType);
            SelectValue(Combo1[5], k.CallTarget);
            editor = 5;
        } else if (col == kKeyColAction) {
            // The offered actions depend on the type of the target contact; CallTarget is 1-based,
            // hence the - 1.
            FillActionList(ContactOneKeyType(static_cast<long>(k.CallTarget) - 1));
            SelectValue(Combo2, k.CallAction);
            // Combo1(6) lists ActionTexts, so its index equals the action value. It is kept in
            // step with Combo2 because StoreRule reads the action from Combo1(6).
            Combo1[6].index = Combo2.data(0);
            editor = kCombo2;
        } else if (col == kKeyColContent && (k.CallAction == 4 || k.CallAction == 6)) {
            Combo1[7].items = InitCBList_Content(k.CallAction);
            SelectValue(Combo1[7], k.ContentNo);
            editor = 7;
        }
    }
    if (editor == kNoEditor) return kNoEditor;

    HideEditors();
    // Editor numbers 0 to 7 are Combo1 indexes, followed by Combo2, Text1 and the contact button.
    // Only the chosen editor is left visible.
    if (editor < kCombo2)
        Combo1[static_cast<size_t>(editor)].visible = true;
    else if (editor == kCombo2)
        Combo2.visible = true;
    else if (editor == kText1)
        Text1.visible = true;
    else
        Command_Contact.visible = true;
    // The position is kept per grid, and StoreCell commits the cell of EditorGrid.
    EditorGrid = g;
    EditorRow[static_cast<size_t>(g)] = row;
    EditorCol[static_cast<size_t>(g)] = col;
    return editor;
}

void OneKeySettings::PickCombo1(int k, int index) {
    ComboState* c = ComboAt(Combo1, k);
    // A pick counts as the user's choice only while the combo is open. Only then may it replace a
    // stored value that had no item.
    if (c && c->Pick(index) && c->visible) fallback_ = false;
}

void OneKeySettings::PickCombo2(int index) {
    if (!Combo2.Pick(index)) return;
    // Keeps Combo1(6) on the same action, since StoreRule reads the action there.
    Combo1[6].index = Combo2.data(0);
    if (Combo2.visible) fallback_ = false;
}

void OneKeySettings::SetText1(const QString& text) { Text1.text = text; }

bool OneKeySettings::ContactClick() {
    if (!Command_Contact.visible) return false;
    // The picker is fed through the shared ContactSel variables: the current name and number go
    // in, and ContactSelDone 0 means no pick was made.
    ContactSelNone = -1;
    ContactSelName = Command_Contact.caption;
    ContactSelNumber = static_cast<int32_t>(ValOrDefault(Command_Contact.tip, -1));
    ContactSelDone = 0;
    platform::Ui().ShowForm(QStringLiteral("Frm_Contact_Sel"));
    // Without a pick nothing changes and the button stays open.
    if (ContactSelDone == 0) return false;
    Command_Contact.caption = ContactSelName;
    Command_Contact.tip = QString::number(ContactSelNumber);
    // The row is the one last opened in the key grid. Its contact number is updated before the
    // commit redraws it.
    const int i = EditorRow[kKeyGrid] - 1;
    if (i >= 0 && i < static_cast<int>(KeyContactNo.size())) KeyContactNo[static_cast<size_t>(i)] = ContactSelNumber;
    contactPicked_ = true;
    contactPickIndex_ = ContactSelIndex;
    // Commits at once, which also hides the button and clears contactPicked_.
    StoreCell();
    return true;
}

void OneKeySettings::StoreCell() {
    // Before the first OpenEditor, EditorGrid is -1 and rows and columns are 0, so nothing is
    // committed.
    if (EditorGrid < 0 || EditorGrid >= kOneKeyGridCount) return;
    const int g = EditorGrid;
    const int row = EditorRow[static_cast<size_t>(g)];
    const int col = EditorCol[static_cast<size_t>(g)];
    if (row <= 0 || col <= 0) return;
    StoreRule(g, row - 1, col);
    // Flags are cleared and editors hidden, so a second StoreCell stores nothing, since StoreRule
    // needs a visible editor.
    fallback_ = false;
    contactPicked_ = false;
    HideEditors();
    // The redraw comes after the store and can rewrite the key's action and contact number from
    // its new target.
    ShowOneKeyRow(g, row);
}

void OneKeySettings::StoreRule(int g, int i, int col) {
    if (g == kQuickCallGrid && i >= 0 && i < 4) {
        QuickCallInfo& q = OneKeyEdit.QuickCalls[static_cast<size_t>(i)];
        if (col == 1 && Combo1[0].visible && !fallback_) {
            // The signal type is the list index: 0 for none, 1 to 3 for the systems FillCodeList
            // knows.
            q.SignalType = static_cast<int16_t>(Combo1[0].indexOrZero());
            // No signalling, no code.
            q.CodeNo = static_cast<int16_t>(q.SignalType == 0 ? 0 : CheckQuickCallCode(q.SignalType, q.CodeNo));
        } else if (col == 2 && Combo1[1].visible && !fallback_) {
            // The code is the item's data, which is the number its text reads as.
            q.CodeNo = static_cast<int16_t>(Combo1[1].data(0));
        }
        return;
    }
    if (g == kStatusGrid && i >= 0 && i < 32) {
        if (col != 1 || !Text1.visible) return;
        // A text left as the cell showed it stores nothing: the cell shows the
        // message cut at its first NUL and without trailing blanks.
        if (Text1.text == text1Opened_) return;
        StatusInfo& s = OneKeyEdit.StatusMessages[static_cast<size_t>(i)];
        // Trailing blanks and anything after a NUL are dropped before the empty check, so a box of
        // blanks marks the message unused.
        const QString t = RTrimNul(Text1.text);
        if (t.isEmpty()) {
            s.StatusUsed = 0;  // the old text stays in the record
        } else {
            s.StatusUsed = 1;
            // The text is stored with a closing NUL.
            s.StatusText = t + QChar(0);
        }
        return;
    }
    if (g != kKeyGrid || i < 0 || i >= kShownKeys) return;
    OneKeyInfo& k = OneKeyEdit.OneKeys[static_cast<size_t>(i)];
    if (col == kKeyColType && Combo1[4].visible && !fallback_) {
        // For example, a key switched from contact target 3 to quick call keeps target 3 only if
        // quick call 3 has a signal type. Otherwise the target becomes 0.
        k.CallType = static_cast<int16_t>(Combo1[4].indexOrZero());
        // The old target number is reinterpreted in the new call type.
        if (k.CallType == 0)
            k.CallTarget = 0;
        else if (k.CallType == 1)
            k.CallTarget = CheckQuickCallNo(OneKeyEdit, k.CallTarget);
        else
            k.CallTarget = CheckContactNo(k.CallTarget);
    } else if (col == kKeyColTarget && Combo1[5].visible && !fallback_) {
        // The target is the item's 1-based quick call number; the none item stores 0.
        k.CallTarget = k.CallType == 1 ? Combo1[5].data(0) : 0;
    } else if (col == kKeyColTarget && Command_Contact.visible) {
        // contactPickIndex_ is a 0-based table index, so + 1 makes the target. Without a pick, the
        // old target is kept only while its contact is in use.
        k.CallTarget = contactPicked_ ? CheckContactNo(static_cast<long>(contactPickIndex_) + 1) : CheckContactNo(k.CallTarget);
    } else if (col == kKeyColAction && Combo2.visible && !fallback_) {
        // Combo1(6)'s index is the action value, so it is stored as it is.
        k.CallAction = static_cast<int16_t>(Combo1[6].indexOrZero());
    } else if (col == kKeyColContent && Combo1[7].visible && !fallback_) {
        // ContentNo becomes the entry's own number taken from the content list.
        k.ContentNo = k.CallAction == 4 || k.CallAction == 6 ? static_cast<int16_t>(Combo1[7].data(0)) : int16_t(0);
    }
}

// The copy includes the key modes and contact-key actions that drawing wrote into OneKeyEdit.
void OneKeySettings::Ok() const { Data.SettingsData.OneKeySet = OneKeyEdit; }
