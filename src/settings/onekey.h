#pragma once
// The logic of the one-touch dialog (Frm_OneKey): the working copy OneKeyEdit
// of the one-touch data, the three grids it is shown in (quick calls, status
// messages, one-touch keys 1 to 6) with their texts and greyed cells, the
// editors laid over a cell with their lists, the commit of an open editor
// (StoreCell), the contact picker path, OK and Cancel.
//
// The dialog is thin: a double-click asks OpenEditor which editor a cell
// gets, a pick or a typed text comes back through PickCombo1, PickCombo2,
// SetText1 and ContactClick, and every focus change that commits calls
// StoreCell; the form then shows the grids and editors held here.
//
// Editors store a choice only: a status text left as its cell showed it
// stores nothing, and a combo box that opened on its first item because no
// item names the stored value (an out-of-range or missing value) stores
// nothing unless the user picks an item, so such values are kept, as they
// are on OK. A contact target is the very record picked in the contact
// picker; without a pick the key keeps its target while that contact is in
// use.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/picklists.h"
#include "data/records.h"
#include "common/combostate.h"

// The grids, as MSFlexGrid1(0..2) and the tabs that hold them.
enum OneKeyGrid : int { kQuickCallGrid = 0, kStatusGrid = 1, kKeyGrid = 2 };
inline constexpr int kOneKeyGridCount = 3;
// Key grid columns: 0 key name, 1 mode and 2 key function (both hidden), 3
// call type, 4 target, 5 action, 6 content.
inline constexpr int kKeyColType = 3, kKeyColTarget = 4, kKeyColAction = 5, kKeyColContent = 6;
// Keys 1 to 6 (entries 0 to 5) are shown; the other entries pass through.
inline constexpr int kShownKeys = 6;
// The status text holds at most 32 characters and 32 bytes.
inline constexpr int kStatusTextMax = 32;

// The value texts of the dialog's lists, index = stored value.
QStringList SignalTypeTexts();  // 30350, 30351, 30352, 30353
QStringList CallTypeTexts();    // 30350, 30356, 30357
QStringList ActionTexts();      // 30350, 30358, 30359, 30383, 30360 .. 30362, 30384 .. 30386
QStringList KeyModeTexts();     // 30354, 30355
QStringList KeyFunctionTexts(); // 30350, then 30369 + n for n = 1 .. 13

// "QuickCall " and i + 1 when quick call i (0..3) has a signal type; text
// 30350 otherwise.
QString QuickCallText(const OneKeySet& rec, long i);
// The text of a key's target; *contactNo becomes the contact's number for a
// contact target in use, -1 otherwise.
QString TargetText(const OneKeySet& rec, int callType, long target, int32_t* contactNo);
// -1 for an index outside the table or a contact not in use; else the
// contact's one-touch call type (0 group, 1 private, 2 all call).
int ContactOneKeyType(long index);
// The content cell of key i: the preset message (action 4) or status message
// (action 6) numbered ContentNo when it is in use; text 30350 otherwise.
QString ContentText(const OneKeySet& rec, int i);
// target when quick call target (1..4) has a signal type; else 0.
int32_t CheckQuickCallNo(const OneKeySet& rec, long target);
// target when contact target - 1 is in use; else 0.
int32_t CheckContactNo(long target);

// One row as drawing shows it: the texts of its cells (nullopt: left as
// they are), which cells are editable (nullopt: left as they were), and what
// drawing changes in the working copy.
struct OneKeyRowDraw {
    std::vector<std::optional<QString>> texts;  // by column
    std::vector<std::optional<bool>> enabled;   // by column
    std::optional<int16_t> keyMode;             // key rows: always 0
    std::optional<int16_t> callAction;          // a contact key's action 1..3 follows its contact
    std::optional<int32_t> keyContactNo;        // key rows: the target's contact number, -1 none
};
// Row `row` (1-based, as in the grid) of grid `grid` drawn from rec.
OneKeyRowDraw DrawOneKeyRow(const OneKeySet& rec, int grid, int row);

// The cells of one grid: texts and the editable flag, by row and column.
struct OneKeyGridCells {
    int rows = 0;
    int cols = 0;
    std::vector<QString> text;
    std::vector<char> enabled;

    void Reset(int r, int c);
    bool Inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    QString Text(int r, int c) const { return Inside(r, c) ? text[static_cast<size_t>(r * cols + c)] : QString(); }
    void SetText(int r, int c, const QString& t);
    bool Enabled(int r, int c) const { return Inside(r, c) && enabled[static_cast<size_t>(r * cols + c)] != 0; }
    void SetEnabled(int r, int c, bool on);
};

class OneKeySettings {
public:
    // The editors: Combo1(0..7) are 0..7.
    static constexpr int kNoEditor = -1;
    static constexpr int kCombo2 = 8;
    static constexpr int kText1 = 9;
    static constexpr int kContact = 10;

    // Form_Load: the grids' headers and labels, the fixed lists, the working
    // copy from the data, every row drawn, every editor hidden.
    void Load();

    // A double-click on cell (row, col) of grid g: fills and shows the cell's
    // editor and returns it, or kNoEditor (a header or label cell, a greyed
    // cell, a cell whose editor cannot apply).
    int OpenEditor(int g, int row, int col);
    // The user's choices in an open editor.
    void PickCombo1(int k, int index);
    void PickCombo2(int index);  // also selects the same action in Combo1(6)
    // The status text as its box holds it (the box keeps what is typed
    // within 32 characters and 32 bytes).
    void SetText1(const QString& text);
    // Command_Contact: runs the contact picker (form "Frm_Contact_Sel"); after
    // a pick the button shows it and the cell is committed (true).
    bool ContactClick();

    // Commits the open editor of the grid opened last, hides every editor and
    // redraws that row. With no editor open it stores nothing.
    void StoreCell();
    void HideEditors();
    // The editor shown, kNoEditor when none.
    int VisibleEditor() const;

    // OK: the working copy, with what drawing set, becomes the data.
    void Ok() const;

    // Public list methods of the form.
    PickItems InitCBList_Content(int type) const;
    PickItems ShowCBL_QCall() const;
    static PickItems ShowCBL_Contact_OneKey();
    // The code list of a quick call: 30350, then the codes of that system.
    static PickItems FillCodeList(int signalType);
    // The target list of a key: the quick calls (call type 1) or the
    // contacts (2); any other call type leaves the list as it is.
    void FillTargetList(ComboState& combo, int callType) const;

    bool IsCellEnabled(int g, int row, int col) const { return grids[static_cast<size_t>(g)].Enabled(row, col); }

    // ---- state ----
    OneKeySet OneKeyEdit;
    int EditorGrid = -1;
    std::array<int, kOneKeyGridCount> EditorRow{};
    std::array<int, kOneKeyGridCount> EditorCol{};
    std::array<int32_t, 18> KeyContactNo{};
    std::array<OneKeyGridCells, kOneKeyGridCount> grids;

    std::array<ComboState, 8> Combo1;
    ComboState Combo2;
    struct TextEditor {
        QString text;
        bool visible = false;
    } Text1;
    struct ContactButton {
        QString caption;
        QString tip;  // the contact's number
        bool visible = false;
    } Command_Contact;

private:
    void InitGridColumns();
    void InitEditorLists();
    void ShowOneKeyRow(int g, int row);
    void ShowAllRows();
    void FillActionList(int contactType);
    // Selects the item whose data is value; item 0 when none is, and then
    // the editor keeps the stored value unless the user picks.
    void SelectValue(ComboState& combo, long value);
    void StoreRule(int g, int i, int col);

    QString text1Opened_;           // the status text the open editor started with
    bool fallback_ = false;         // the open combo shows no item of the stored value
    bool contactPicked_ = false;    // the picker returned a pick for the open button
    int32_t contactPickIndex_ = -1; // ContactTable index of that pick, -1 none
};
