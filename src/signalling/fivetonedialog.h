#pragma once
// The logic of the 5-tone settings dialog (Frm5Tone): the working copy
// FiveToneEdit, the state of every control that shows it (options, own ID,
// the 100-row code grid with its four in-cell editors, the PTT-ID codes, the
// information-code frame, the standard description), the rules that run when
// the user acts on a control, and OK.
//
// The dialog is thin: it tells this class what the user did (the grid's
// current cell changed, a list entry was picked, a box was left ...) after
// handing over what the user typed, then shows the state below. Entries that
// the dialog itself chooses while showing the settings do not count as the
// user's: only UserPick... runs a list's rule, and ShowFiveToneForm runs the
// standard selectors' rules itself, in their order.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/boxfilter.h"
#include "common/combostate.h"
#include "data/records.h"

class FiveToneDialog {
public:
    static constexpr int kRows = 101;  // the header row and codes 1..100
    static constexpr int kCols = 6;    // number, special call, code, standard, tone time, name
    static constexpr int kCodes = 100;
    using Row = std::array<QString, kCols>;

    // Works on edit, the dialog's working copy (FiveToneEdit in the program).
    explicit FiveToneDialog(FiveToneSet& edit);

    // Form_Load: the lists, the grid's fixed texts, edit := the stored
    // settings, everything shown; the grid reacts from then on.
    void Load();

    // ---- the code grid ----
    // The grid's current cell changed to (row, col), or the grid was clicked
    // (then with the cell that is current): stores the editor shown and lays
    // the editor of the new cell over it, by the grid's rules.
    void EnterCell(int row, int col);
    // A move of the grid's current cell: a cell entry when the cell changes.
    void GridMove(int row, int col);
    // Enter pressed in the editor shown: the moves of the grid's current cell
    // it makes, in order (each one a GridMove).
    std::vector<std::pair<int, int>> EditorEnterMoves() const;
    // A double-click on the grid's current cell: on a special call's code
    // cell, asks whether to reset it and, on OK, empties the code and enters
    // the cell again.
    void DblClick();
    // The grid scrolled: the editor shown is stored and hidden.
    void Scroll();
    // Stores the editor of column col (shown over the remembered cell) into
    // code row and writes its value into the cell.
    void SaveFiveToneCell(int row, int col);

    // ---- the user's picks and the boxes ----
    void UserPickCombo1(int i, int index);  // Combo1(1..12)
    void UserPickCombo2(int index);         // the standard editor
    void UserPickCombo3(int index);         // the tone-time editor
    void UserPickCombo4(int i, int index);  // PTT-ID standards
    void UserPickCombo5(int i, int index);  // PTT-ID tone times
    void UserPickCombo6(int index);         // information-code number
    void UserPickCombo7(int i, int index);  // function (0), response (1)
    // The own-ID box was left: false (with message "900C") when it holds
    // fewer than 5 digits; else the own ID is taken and every code carrying
    // the previous one is rewritten.
    bool LeaveOwnId();
    // A PTT-ID box was left: its text takes its repeat digits.
    void LeavePttIdBox(int i);

    // ---- buttons ----
    // Command1: stores and hides the code editor when it is shown. Then the
    // special-call builder is opened (SpecialCallMode 0).
    void PrepareSpecialForRow();
    // After the user-defined standard's editor closed.
    void UserStandardClosed();
    enum class OkResult { Close, Stay, OwnIdShort };
    OkResult OK();

    // ---- parts the rules use, open to the sub-dialogs and the tests ----
    void ShowFiveToneForm();
    void SaveFiveToneForm();
    void ReplaceOwnIdInCodes();
    void SaveInfoCode(int n);
    void ShowInfoCode();
    bool IsInfoKillStunWakenOK() const;
    void ShowFiveToneStandard(const QString& name);

    FiveToneSet& edit;

    // ---- state shown by the dialog ----
    QString text2;                       // own ID
    std::array<ComboState, 13> combo1;    // options 1..12 (0 unused)
    bool check1 = false;                 // side tone
    std::array<Row, kRows> cells;        // the grid's texts
    // Per row: the code keeps the user-defined standard (15), shown as text
    // 3102, until the user picks a standard in the standard editor.
    std::array<bool, kRows> userStdRow{};
    QString text3;                       // code editor
    ComboState combo2;                    // standard editor
    ComboState combo3;                    // tone-time editor
    QString text6;                       // name editor
    int editorCol = 0;                   // editor shown: 0 none, else the column (2..5) over CurTone5Row
    std::array<QString, 2> text4;        // PTT-ID begin, end
    std::array<ComboState, 2> combo4;     // their standards
    std::array<ComboState, 2> combo5;     // their tone times
    ComboState combo6;                    // information-code number "1".."16"
    std::array<ComboState, 2> combo7;     // function, response
    QString text5;                       // information code
    QString text7;                       // its name
    bool text7Enabled = true;
    QString frame3Caption;
    QString text1;                       // the standard description

    int16_t CurTone5Row = 0, CurTone5Col = 0;  // the remembered cell; row 0: none
    int16_t CurInfoCodeID = 0;
    int gridRow = 1, gridCol = 2;        // the grid's current cell

    // The functions offered by the function list, in its order.
    static constexpr std::array<int, 4> kOfferedFunctions = {0, 1, 2, 6};

    // Key filters and lengths of the boxes.
    static BoxFilter OwnIdFilter();       // Text2: 5 digits
    static BoxFilter CodeFilter(int max); // Text3 (40), Text4 (24), Text5 (12): hexadecimal, raised
    static BoxFilter NameFilter();        // Text6: 7 characters, no "\" or "~"
    static BoxFilter InfoNameFilter();    // Text7: 7 characters (clipboard keys pass)

private:
    void FillFiveToneLists();
    void InitFiveToneGrid();
    void LayEditor(int row, int col);
    // The code editor, when it is shown, is stored and hidden, and no cell is
    // remembered.
    void CloseCodeEditor();
    void Combo1Click(int i);
    void Combo2Click();
    void Combo4Click(int i);
    void Combo6Click();
    void FunctionRules(int function);
    void ShowCodeRow(int k);

    bool formReady_ = false;
    QString oldOwnId_;
};
