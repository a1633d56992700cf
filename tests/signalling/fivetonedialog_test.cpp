// The 5-tone dialog's logic without a window: showing and storing the
// settings with their corrections, OK and its checks, the own-ID rewrites,
// the grid's cell rules, the information-code frame and the standards.
#include <gtest/gtest.h>

#include "data/codetexts.h"
#include "fivetone_fixture.h"
#include "recordbuilders.h"
#include "signalling/fivetonedialog.h"

namespace {

class FiveToneDialogTest : public ftfix::FiveToneTest {
protected:
    // Opens the dialog on the stored settings.
    FiveToneDialog& Open() {
        dlg.Load();
        return dlg;
    }
    FiveToneCode& EditCode(int k) { return FiveToneEdit.Codes[static_cast<size_t>(k - 1)]; }
    // The user clicks a cell; Enter in an editor moves the grid's current cell.
    void Enter(int row, int col) { dlg.EnterCell(row, col); }
    void PressEnter() {
        for (auto [r, c] : dlg.EditorEnterMoves()) dlg.GridMove(r, c);
    }

    FiveToneDialog dlg{FiveToneEdit};
};

TEST_F(FiveToneDialogTest, OptionsAreShownCorrectedAndStoredBack) {
    FiveToneSet& f = Stored();
    f.ToneTime = 25;
    f.PttIdPauseTime = 4;
    f.PreCarrierTime = 20;
    f.AutoResetTime = 5;
    f.PauseCodeDigit = 0;
    f.DecodeTime = 300;  // outside its list: the first entry
    Open();
    EXPECT_EQ(dlg.combo1[3].text(), "70");
    EXPECT_EQ(FiveToneEdit.ToneTime, 70);  // corrected in the working copy only
    EXPECT_EQ(Stored().ToneTime, 25);
    EXPECT_EQ(dlg.combo1[7].index, 0);
    EXPECT_EQ(FiveToneEdit.PttIdPauseTime, 0);
    EXPECT_EQ(dlg.combo1[4].text(), "200");
    EXPECT_EQ(dlg.combo1[5].text(), "0.5");
    EXPECT_EQ(dlg.combo1[10].text(), "Off");
    EXPECT_FALSE(dlg.combo1[9].enabled);
    EXPECT_EQ(dlg.combo1[11].index, 0);
    dlg.SaveFiveToneForm();
    EXPECT_EQ(FiveToneEdit.ToneTime, 70);
    EXPECT_EQ(FiveToneEdit.PttIdPauseTime, 0);
    EXPECT_EQ(FiveToneEdit.PreCarrierTime, 20);
    EXPECT_EQ(FiveToneEdit.AutoResetTime, 5);
    EXPECT_EQ(FiveToneEdit.DecodeTime, 0);

    f.ToneTime = 100;
    f.PttIdPauseTime = 5;
    f.PauseCodeDigit = 12;
    Open();
    EXPECT_EQ(dlg.combo1[3].text(), "100");  // the stored tone time, not the standard's
    EXPECT_EQ(dlg.combo1[7].text(), "5");
    EXPECT_EQ(dlg.combo1[10].text(), "C");
    EXPECT_TRUE(dlg.combo1[9].enabled);
    dlg.UserPickCombo1(10, 0);
    EXPECT_FALSE(dlg.combo1[9].enabled);
    dlg.UserPickCombo1(10, 4);
    dlg.SaveFiveToneForm();
    EXPECT_EQ(FiveToneEdit.PauseCodeDigit, 15);

    // The lists as the dialog fills them.
    EXPECT_EQ(dlg.combo1[5].texts().first(), "0.0");
    EXPECT_EQ(dlg.combo1[5].texts().last(), "25.0");
    EXPECT_EQ(dlg.combo1[5].count(), 251);
    EXPECT_EQ(dlg.combo1[10].texts(), QStringList({"Off", "B", "C", "D", "F"}));
    EXPECT_EQ(dlg.combo1[7].count(), 72);
    EXPECT_EQ(dlg.combo3.count(), 71);
}

TEST_F(FiveToneDialogTest, CodeRowsAndPttIdCodesAreCorrectedWhenShown) {
    Code(1, "123", 0, 20);
    Code(2, "456", 3, 101);
    FiveToneCode& longCode = Code(3, "789", 0, 70);
    longCode.CodeLength = 45;
    Code(4, "1234567890", 0, 70).CodeLength = 12;
    Code(5, "999", 16, 70);
    Stored().Codes[5].Code = "55";  // unused: shown empty, stored with defaults
    Stored().Codes[5].Standard = 4;
    Stored().Codes[5].CodeName = "Old";
    Stored().PttIdBegin.ToneTime = 120;
    Stored().PttIdBegin.Standard = 6;
    Stored().PttIdEnd.Code = "1234567890";
    Stored().PttIdEnd.CodeLength = 12;
    Stored().PttIdEnd.ToneTime = 40;
    Open();
    EXPECT_EQ(dlg.cells[1][4], "70");
    EXPECT_EQ(EditCode(1).ToneTime, 70);
    EXPECT_EQ(dlg.cells[2][4], "70");
    EXPECT_EQ(dlg.cells[2][3], "PZVEI");
    EXPECT_EQ(dlg.cells[3][2], "");  // a length of 45 counts as 0
    EXPECT_EQ(EditCode(3).CodeLength, 0);
    EXPECT_EQ(dlg.cells[4][2], "1234567890EE");
    EXPECT_EQ(dlg.cells[5][3], "ZVEI1");
    EXPECT_EQ(dlg.cells[6], FiveToneDialog::Row({"6", "", "", "ZVEI1", "70", ""}));
    // The PTT-ID begin code's tone time shows 70 and is stored so at the next save.
    EXPECT_EQ(dlg.combo5[0].text(), "70");
    EXPECT_EQ(FiveToneEdit.PttIdBegin.ToneTime, 120);
    EXPECT_EQ(dlg.combo4[0].text(), "CCIR1");
    EXPECT_EQ(dlg.text4[1], "1234567890EE");
    EXPECT_EQ(dlg.combo5[1].text(), "40");
    EXPECT_EQ(dlg.text1.section("\r\n", 0, 0), "ZVEI1");  // the end code's standard was described last

    dlg.text2 = "12345";
    dlg.SaveFiveToneForm();
    EXPECT_EQ(FiveToneEdit.PttIdBegin.ToneTime, 70);
    EXPECT_EQ(FiveToneEdit.PttIdEnd.Code, "1234567890EE");
    EXPECT_EQ(FiveToneEdit.PttIdEnd.CodeLength, 12);
    const FiveToneCode& unused = EditCode(6);
    EXPECT_EQ(RTrimNul(unused.Code), "55");  // an unused entry keeps its code text
    EXPECT_EQ(unused.Standard, 0);
    EXPECT_EQ(unused.ToneTime, 70);
    EXPECT_EQ(RTrimNul(unused.CodeName), "");
}

TEST_F(FiveToneDialogTest, OkRefusesAShortOwnIdAndStoresNothing) {
    ValidSettings("12345");
    const DataSet before = Data;
    Open();
    dlg.text2 = "1234";
    dlg.combo1[4].index = 9;
    EXPECT_EQ(dlg.OK(), FiveToneDialog::OkResult::OwnIdShort);
    EXPECT_EQ(ui.texts(), QStringList{"T900C"});
    EXPECT_TRUE(Data == before);
}

TEST_F(FiveToneDialogTest, OkSavesOwnIdCodesAndRepairsChannelReferences) {
    ValidSettings("");
    Code(1, "E6SelfID");
    Code(2, "54321ASelfID");
    Code(3, "777");
    testdata::Channel(0, "CH1").FiveToneCode = 2;  // 0-based: code 3
    Open();
    dlg.text2 = "12345";
    // The grid frees code 3.
    Enter(3, 2);
    ASSERT_EQ(dlg.editorCol, 2);
    dlg.text3.clear();
    EXPECT_EQ(dlg.OK(), FiveToneDialog::OkResult::Close);
    const FiveToneSet& f = Stored();
    EXPECT_EQ(RTrimNul(f.Codes[0].Code), "E612345");
    EXPECT_EQ(f.Codes[0].CodeLength, 7);
    EXPECT_EQ(RTrimNul(f.Codes[1].Code), "54321A12345");
    EXPECT_EQ(f.Codes[1].CodeLength, 11);
    EXPECT_EQ(f.Codes[2].Used, 0);
    EXPECT_EQ(RTrimNul(f.OwnId), "12345");
    EXPECT_EQ(f.OwnIdLength, 5);
    EXPECT_EQ(Data.CHTable[0].FiveToneCode, 0);  // moved to the first code in use
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(FiveToneDialogTest, ChangedOwnIdRewritesTheCodesThatCarryIt) {
    ValidSettings("11111");
    Code(1, "12345A1E1E1");
    Code(2, "5432111111");
    Code(3, "54321ASelfID");
    Code(4, "E1E2345E4142");  // a message code keeps its text
    Stored().PttIdBegin.Code = "E61E1E1";
    Stored().PttIdBegin.CodeLength = 7;
    Open();
    dlg.text2 = "22222";
    ASSERT_TRUE(dlg.LeaveOwnId());
    EXPECT_EQ(dlg.cells[1][1], "ANI");
    EXPECT_EQ(dlg.cells[1][2], "12345A");
    EXPECT_EQ(dlg.text4[0], "E622222");
    ASSERT_EQ(dlg.OK(), FiveToneDialog::OkResult::Close);
    const FiveToneSet& f = Stored();
    EXPECT_EQ(RTrimNul(f.Codes[0].Code), "12345A2E2E2");
    EXPECT_EQ(RTrimNul(f.PttIdBegin.Code), "E62E2E2");
    EXPECT_EQ(RTrimNul(f.Codes[1].Code), "5432122E2E");
    EXPECT_EQ(RTrimNul(f.Codes[2].Code), "54321A2E2E2");
    EXPECT_EQ(RTrimNul(f.Codes[3].Code), "E1E2345E4142");

    // Leaving the box with four digits refuses them and keeps the own ID.
    Open();
    dlg.text2 = "2222";
    EXPECT_FALSE(dlg.LeaveOwnId());
    EXPECT_EQ(ui.texts(), QStringList{"T900C"});
    EXPECT_EQ(RTrimNul(FiveToneEdit.OwnId), "22222");
}

TEST_F(FiveToneDialogTest, OwnIdChangeAfterAScrollIsNotUndoneByTheHiddenEditor) {
    ValidSettings("11111");
    Open();
    Enter(5, 2);
    dlg.text3 = "1234511111";
    dlg.Scroll();  // stored and hidden; the cell stays remembered
    EXPECT_EQ(dlg.editorCol, 0);
    dlg.text2 = "22222";
    ASSERT_TRUE(dlg.LeaveOwnId());
    Enter(7, 1);  // the hidden code editor is not stored again
    ASSERT_EQ(dlg.OK(), FiveToneDialog::OkResult::Close);
    EXPECT_EQ(RTrimNul(Stored().Codes[4].Code), "1234522E2E");
}

TEST_F(FiveToneDialogTest, InformationCheckAtOk) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, QString>> codes;  // number, function, code
        QStringList messages;
    } cases[] = {
        {"kill without waken", {{1, 4, "C3"}}, {"T60300"}},
        {"waken equal to the own ID", {{1, 5, "12345"}, {2, 3, "77"}, {3, 1, "77"}}, {"T60350"}},
        {"waken and another function share a text", {{1, 5, "A1"}, {2, 2, "A1"}}, {"T60301"}},
        {"both messages, 60300 first", {{1, 3, "A1"}, {2, 1, "A1"}}, {"T60300", "T60301"}},
        {"an empty waken text meets the free codes", {{1, 5, ""}}, {"T60301"}},
        {"same function, same text", {{1, 5, "A1"}, {2, 5, "A1"}, {3, 1, "B"}}, {}},
    };
    for (const Case& c : cases) {
        Stored().InfoCodes = {};
        for (int n = 1; n <= 16; ++n) Info(n, 0, QString());
        ValidSettings("12345");
        for (const auto& [n, fn, code] : c.codes) Info(n, fn, code);
        FiveToneDialog d(FiveToneEdit);
        d.Load();
        ui.shown.clear();
        const auto result = d.OK();
        EXPECT_EQ(ui.texts(), c.messages) << c.what;
        EXPECT_EQ(result, c.messages.isEmpty() ? FiveToneDialog::OkResult::Close : FiveToneDialog::OkResult::Stay)
            << c.what;
    }
}

TEST_F(FiveToneDialogTest, UnlistedValuesSurviveOpeningAndOkUnchanged) {
    ValidSettings("24680");
    FiveToneSet& f = Stored();
    f.EncodeStandard = 15;
    f.DecodeResponse = 2;
    f.PttIdEnd.Standard = 15;
    Code(9, "1234", 15, 55, "Nine");
    Info(1, 3, "A1", 1, "Kill");
    Info(2, 5, "B2", 2);
    Info(3, 1, "C", 2, "Resp2");  // a response the list of function 1 lacks
    Code(10, "1234", 0, 70, "ABCDEFGH");  // the field's 8 characters; 7 can be typed
    const FiveToneSet before = Stored();
    Open();
    EXPECT_EQ(dlg.combo1[1].index, -1);
    EXPECT_EQ(dlg.text1.section("\r\n", 2, 2), "0 2400.0");  // the user's table is described
    EXPECT_EQ(dlg.cells[9][3], "UserStd");
    EXPECT_EQ(dlg.combo7[0].index, -1);
    EXPECT_FALSE(dlg.combo7[1].enabled);
    EXPECT_TRUE(dlg.text7Enabled);
    EXPECT_EQ(dlg.text7, "Kill");
    // Looking at code 3 and back stores them as they were.
    dlg.UserPickCombo6(2);
    EXPECT_EQ(dlg.combo7[1].index, -1);
    EXPECT_TRUE(dlg.combo7[1].enabled);
    dlg.UserPickCombo6(0);
    // Laying the standard editor over the row keeps the user's standard.
    Enter(9, 3);
    EXPECT_EQ(dlg.editorCol, 3);
    EXPECT_EQ(dlg.combo2.index, -1);
    Enter(9, 4);
    EXPECT_EQ(dlg.cells[9][3], "UserStd");
    // A name passes through its editor whole.
    Enter(10, 5);
    EXPECT_EQ(dlg.text6.toStdString(), "ABCDEFGH");
    Enter(10, 4);
    ASSERT_EQ(dlg.OK(), FiveToneDialog::OkResult::Close);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_TRUE(Stored() == before);
}

TEST_F(FiveToneDialogTest, PickingAStandardInTheEditorReplacesTheUsersOne) {
    ValidSettings("12345");
    Code(7, "1234", 15, 55);
    Open();
    Enter(7, 3);
    dlg.UserPickCombo2(12);  // MODAT
    EXPECT_EQ(EditCode(7).ToneTime, 40);
    EXPECT_EQ(dlg.cells[7][4], "40");
    EXPECT_EQ(EditCode(7).Standard, 15);  // stored with the cell
    EXPECT_EQ(dlg.text1.section("\r\n", 0, 0), "MODAT");
    Enter(8, 1);
    EXPECT_EQ(EditCode(7).Standard, 12);
    EXPECT_EQ(dlg.cells[7][3], "MODAT");
    EXPECT_FALSE(dlg.userStdRow[7]);
    // Without a row being edited the standard editor does nothing.
    const QString shown = dlg.text1;
    dlg.CurTone5Row = 0;
    dlg.UserPickCombo2(6);
    EXPECT_EQ(dlg.text1, shown);
}

TEST_F(FiveToneDialogTest, GridCellRules) {
    ValidSettings("12345");
    Code(2, "E6SelfID");
    Code(3, "44", 0, 70);
    Open();
    // Typing a code and Enter: stored with its repeat digits, then the standard.
    Enter(1, 2);
    ASSERT_EQ(dlg.editorCol, 2);
    dlg.text3 = "1223";
    PressEnter();
    EXPECT_EQ(RTrimNul(EditCode(1).Code), "12E3");
    EXPECT_EQ(EditCode(1).CodeLength, 4);
    EXPECT_EQ(EditCode(1).Used, 1);
    EXPECT_EQ(dlg.cells[1][2], "12E3");
    EXPECT_EQ(dlg.editorCol, 3);
    EXPECT_EQ(dlg.CurTone5Row, 1);
    // Merely laying the standard editor keeps the tone time.
    EXPECT_EQ(EditCode(1).ToneTime, 70);
    PressEnter();
    EXPECT_EQ(dlg.editorCol, 4);
    dlg.UserPickCombo3(5);
    PressEnter();  // to the code cell, then the next row's (a special call: no editor)
    EXPECT_EQ(EditCode(1).ToneTime, 35);
    EXPECT_EQ(dlg.gridRow, 2);
    EXPECT_EQ(dlg.editorCol, 2);
    EXPECT_EQ(dlg.CurTone5Row, 1);

    // An empty code's standard, tone time and name get no editor; a PTT-ID row's do.
    Enter(4, 5);
    EXPECT_EQ(dlg.CurTone5Row, 1);
    EXPECT_EQ(dlg.editorCol, 2);
    Enter(2, 5);
    EXPECT_EQ(dlg.editorCol, 5);
    dlg.text6 = "Ptt  ";
    PressEnter();  // the next row, then the fixed column 1: no editor
    EXPECT_EQ(RTrimNul(EditCode(2).CodeName), "Ptt");
    EXPECT_EQ(dlg.cells[2][5], "Ptt");
    EXPECT_EQ(dlg.editorCol, 0);
    EXPECT_EQ(dlg.CurTone5Row, 3);
    EXPECT_EQ(dlg.CurTone5Col, 1);

    // An emptied code frees the entry; Enter in row 100 goes on to row 1.
    Enter(3, 2);
    dlg.text3.clear();
    PressEnter();
    EXPECT_EQ(EditCode(3).Used, 0);
    EXPECT_EQ(dlg.gridRow, 4);
    Enter(100, 2);
    dlg.text3.clear();
    PressEnter();
    EXPECT_EQ(dlg.gridRow, 1);
    EXPECT_EQ(dlg.CurTone5Row, 1);
    EXPECT_EQ(dlg.editorCol, 2);
    EXPECT_EQ(dlg.text3, "12E3");

    // The name editor of row 100 moves to column 1 of row 1.
    Code(100, "9", 0, 70);
    FiveToneEdit.Codes[99] = Stored().Codes[99];
    dlg.ShowFiveToneForm();
    Enter(100, 5);
    PressEnter();
    EXPECT_EQ(dlg.gridRow, 1);
    EXPECT_EQ(dlg.gridCol, 1);
    EXPECT_EQ(dlg.editorCol, 0);

    // Storing a standard over an empty tone-time cell writes 70.
    Enter(1, 3);
    dlg.cells[1][4].clear();
    Enter(1, 5);
    EXPECT_EQ(dlg.cells[1][4], "70");
    EXPECT_EQ(EditCode(1).ToneTime, 70);

    // After a scroll the remembered cell lays no editor until another one is entered.
    dlg.Scroll();
    dlg.EnterCell(1, 5);
    EXPECT_EQ(dlg.editorCol, 0);
    Enter(1, 4);
    EXPECT_EQ(dlg.editorCol, 4);
}

TEST_F(FiveToneDialogTest, SpecialCallResetByDoubleClick) {
    ValidSettings("12345");
    Code(4, "12345ASelfID", 2, 55, "Ani");
    Open();
    EXPECT_EQ(dlg.cells[4][1], "ANI");
    Enter(4, 2);
    EXPECT_EQ(dlg.editorCol, 0);  // a special call's code gets no editor
    ui.answer(platform::MsgAnswer::Cancel);
    dlg.DblClick();
    EXPECT_EQ(ui.texts(), QStringList{"Reset Special Call of this channel,OK or Not?"});
    EXPECT_EQ(dlg.cells[4][1], "ANI");
    ui.answer(platform::MsgAnswer::Ok);
    dlg.DblClick();
    EXPECT_EQ(dlg.cells[4][1], "");
    EXPECT_EQ(dlg.editorCol, 2);
    EXPECT_EQ(dlg.text3, "");
    EXPECT_EQ(EditCode(4).CodeLength, 0);
    EXPECT_EQ(EditCode(4).Used, 1);  // until the code cell is stored
    EXPECT_EQ(EditCode(4).Standard, 2);
    Enter(5, 2);
    EXPECT_EQ(EditCode(4).Used, 0);
    // Elsewhere a double-click asks nothing.
    ui.shown.clear();
    dlg.DblClick();
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(FiveToneDialogTest, InformationCodeFrame) {
    ValidSettings("12345");
    Info(2, 2, "12", 0, "Two");
    Open();
    EXPECT_EQ(dlg.frame3Caption, "Info1");
    dlg.UserPickCombo6(1);
    EXPECT_EQ(dlg.text5, "12");
    dlg.text5 = "A1B2";
    dlg.UserPickCombo6(8);
    EXPECT_EQ(dlg.frame3Caption, "Info9");
    EXPECT_EQ(FiveToneEdit.InfoCodes[1].Code, "A1B2");
    EXPECT_EQ(FiveToneEdit.InfoCodes[1].Length, 4);
    EXPECT_EQ(dlg.text5, "");

    // Function 1 offers two responses and chooses the first.
    dlg.combo7[1].index = 2;
    dlg.UserPickCombo7(0, 1);
    EXPECT_EQ(dlg.combo7[1].texts(), QStringList({"R0", "R1"}));
    EXPECT_EQ(dlg.combo7[1].index, 0);
    EXPECT_TRUE(dlg.combo7[1].enabled);
    // Function 2: the first response, disabled; the name stays.
    dlg.text7 = "Name";
    dlg.UserPickCombo7(0, 2);
    EXPECT_EQ(dlg.combo7[1].count(), 3);
    EXPECT_FALSE(dlg.combo7[1].enabled);
    EXPECT_EQ(dlg.text7, "Name");
    // Function 6 empties and disables the name box.
    dlg.UserPickCombo7(0, 3);
    EXPECT_EQ(dlg.text7, "");
    EXPECT_FALSE(dlg.text7Enabled);
    // Function 0 keeps the response chosen, enabled.
    dlg.combo7[1].index = 1;
    dlg.UserPickCombo7(0, 0);
    EXPECT_EQ(dlg.combo7[1].index, 1);
    EXPECT_TRUE(dlg.combo7[1].enabled);
    EXPECT_FALSE(dlg.text7Enabled);
    dlg.UserPickCombo6(0);
    EXPECT_EQ(FiveToneEdit.InfoCodes[8].Function, 0);
    EXPECT_EQ(FiveToneEdit.InfoCodes[8].Response, 1);

    // A code of function 0 or 6 shows no name.
    FiveToneEdit.InfoCodes[4].Name = "Hidden";
    dlg.UserPickCombo6(4);
    EXPECT_EQ(dlg.text7, "");
}

TEST_F(FiveToneDialogTest, StandardSelectors) {
    ValidSettings("12345");
    Open();
    dlg.UserPickCombo1(1, 6);  // CCIR1
    EXPECT_EQ(dlg.combo1[3].text(), "100");
    dlg.UserPickCombo1(1, 9);  // EEA
    EXPECT_EQ(dlg.combo1[3].text(), "40");
    EXPECT_EQ(dlg.text1.section("\r\n", 18, 18), "Tone(ms) 40");
    dlg.UserPickCombo4(1, 8);  // PCCIR
    EXPECT_EQ(dlg.combo5[1].text(), "100");
    EXPECT_EQ(dlg.combo5[0].text(), "70");
    EXPECT_EQ(dlg.text1.section("\r\n", 0, 0), "PCCIR");
    // Closing the user-defined standard's editor describes Combo1(1)'s standard
    // again, with the working copy's tones.
    FiveToneEdit.FiveToneUserStd[15] = 5;
    dlg.UserStandardClosed();
    EXPECT_EQ(dlg.text1.section("\r\n", 0, 0), "EEA");
    dlg.combo1[1].index = -1;
    dlg.UserStandardClosed();
    EXPECT_EQ(dlg.text1.section("\r\n", 17, 17), "F .5");
}

}  // namespace
