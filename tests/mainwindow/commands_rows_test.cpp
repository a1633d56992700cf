// Row menu, row keys, the editors opened from a grid and the zone moves.
#include <set>

#include "../data/refs_fixture.h"
#include "data/clipboard.h"
#include "mainwindow/commands.h"
#include "radiolink/commstate.h"

using refsfix::Channel;
using refsfix::Contact;
using refsfix::Scan;
using refsfix::Zone;

namespace {

// The fixture adds a scripted UI and resets TransferType after each test, since some tests set it
// to mark a running job.
class RowCommands : public refsfix::DataTest {
protected:
    void TearDown() override {
        TransferType = 0;
        refsfix::DataTest::TearDown();
    }
    testenv::ScriptedUi ui;
};

using M = ListEditMenuState;

TEST_F(RowCommands, RowMenuFollowsListAndRecord) {
    Channel(0, "A");
    // Grid rows count from 1, so row 1 shows record 0 (used) and row 2 record 1 (unused); with an
    // empty clipboard only the used row offers copy, cut and delete.
    EXPECT_EQ(SetListEditMenu(0, 1), (M{true, true, false, true}));   // used, nothing copied
    EXPECT_EQ(SetListEditMenu(0, 2), (M{true, false, false, false}));  // not in use
    // After a copy the unused row offers paste.
    MnuLECopy_Click(0, 1);
    EXPECT_EQ(SetListEditMenu(0, 2), (M{true, false, true, false}));

    // The four message lists share one clipboard record.
    Data.SMSBox1Table[0].Used = 1;
    EXPECT_FALSE(SetListEditMenu(12, 1).paste);
    GridKeyDown(9, 1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(SetListEditMenu(12, 1), (M{true, false, true, false}));
    EXPECT_EQ(SetListEditMenu(9, 1), (M{false, false, false, true}));

    // No row commands on the roaming lists, encryption codes and keys.
    for (int g : {6, 7, 16, 18, 19}) {
        Data.RomaZoneTable[0].Used = Data.WanderCHTable[0].Used = 1;
        EXPECT_EQ(SetListEditMenu(g, 1), M{}) << g;
    }
}

TEST_F(RowCommands, OnlyGroupContactCannotBeDeletedFromTheMenu) {
    // With one group and one private contact, the group contact's row offers nothing while the
    // private one may be deleted; a second group contact makes the first deletable.
    Contact(0, "Group", 100, 1);
    Contact(1, "Private", 200, 0);
    EXPECT_EQ(SetListEditMenu(5, 1), M{});
    EXPECT_EQ(SetListEditMenu(5, 2), (M{false, false, false, true}));
    Contact(2, "Group2", 300, 1);
    EXPECT_EQ(SetListEditMenu(5, 1), (M{false, false, false, true}));
}

TEST_F(RowCommands, KeysFollowTheExactModifierRules) {
    Channel(0, "A");
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool handled, deleted;
    };
    // Only plain Ctrl+C and Shift+Delete are handled; an extra Shift, Ctrl with Delete, or Ctrl+A
    // are refused.
    const Case cases[] = {
        {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {Qt::Key_Delete, Qt::ControlModifier, false, false},
        {Qt::Key_A, Qt::ControlModifier, false, false},
        {Qt::Key_C, Qt::ControlModifier, true, false},
        {Qt::Key_Delete, Qt::ShiftModifier, true, true},
    };
    for (const Case& c : cases) {
        // The channel is recreated each pass because the Shift+Delete case deletes it.
        Channel(0, "A");
        views_.rows.clear();
        EXPECT_EQ(GridKeyDown(0, 1, c.key, c.mods), c.handled) << c.key;
        EXPECT_EQ(Data.CHTable[0].Used == 0, c.deleted) << c.key;
        // Only Delete redraws; Ctrl+C never does.
        EXPECT_EQ(views_.rows.size(), c.deleted ? 1u : 0u) << c.key;
    }
    // Delete redraws its row even where nothing was deleted.
    views_.rows.clear();
    // Row 5 holds an unused record, yet Delete still redraws it.
    GridKeyDown(0, 5, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST_F(RowCommands, CopyThenPasteOntoThreeRowsGivesUniqueNames) {
    Channel(0, "Alpha");
    GridKeyDown(0, 1, Qt::Key_C, Qt::ControlModifier);
    // Rows 5, 6 and 7 hold records 4, 5 and 6.
    for (long row : {5, 6, 7}) GridKeyDown(0, row, Qt::Key_V, Qt::ControlModifier);
    std::set<QString> names;
    for (int r : {0, 4, 5, 6}) {
        EXPECT_EQ(Data.CHTable[r].Used, 1);
        names.insert(Data.CHTable[r].Name.raw().trimmed());
    }
    // Four distinct names: each pasted copy gets a name differing from Alpha and from the other
    // copies.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{0, 5}, {0, 6}, {0, 7}}));
}

TEST_F(RowCommands, CutRedrawsOnlyWhenSomethingWasCut) {
    Channel(2, "C");
    // Cut on row 3 clears record 2 and redraws that row.
    MnuLECut_Click(0, 3);
    EXPECT_EQ(Data.CHTable[2].Used, 0);
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{0, 3}}));
    views_.rows.clear();
    MnuLEPaste_Click(0, 300);  // outside the table
    EXPECT_TRUE(views_.rows.empty());
}

TEST_F(RowCommands, RowCommandsAreRefusedWhileARadioJobRuns) {
    Channel(0, "A");
    // TransferType 1 marks a running job, so Delete and Cut leave record 0 in use and redraw
    // nothing.
    TransferType = 1;
    GridKeyDown(0, 1, Qt::Key_Delete, Qt::NoModifier);
    MnuLECut_Click(0, 1);
    EXPECT_EQ(Data.CHTable[0].Used, 1);
    EXPECT_TRUE(views_.rows.empty());
}

TEST_F(RowCommands, EditorOpensOnTheRowAndTheRowItEndedOnIsRedrawn) {
    // The handler moves EditRecordNo[0] to 7 as the editor does on Next; the grid then redraws row
    // 7 rather than the opening row 5.
    ui.onForm("Frm_X_CH", [] {
        EditRecordNo[0] = 7;  // the editor moved on with Next
        return 1;
    });
    OpenGridEditor(0, 5, 3);
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_X_CH"});
    // The column passed to OpenGridEditor is stored in EditColumnNo.
    EXPECT_EQ(EditColumnNo[0], 3);
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{0, 7}}));

    // A list without an editor only redraws its row.
    views_.rows.clear();
    // List 4 shows no form, yet its record number is still set to the row.
    OpenGridEditor(4, 2, 1);
    EXPECT_EQ(ui.formsShown.size(), 1);
    EXPECT_EQ(EditRecordNo[4], 2);
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{4, 2}}));
}

TEST_F(RowCommands, MovingZone3UpSwapsRecordsAndReferences) {
    // Zones on rows 1 to 3 hold records 0 to 2, and the scan's members refer to them.
    Zone(0, "One", {0});
    Zone(1, "Two", {1});
    Zone(2, "Three", {2});
    Scan(0, "S", {{0, 1}, {1, 2}, {2, 0}});
    Data.SettingsData.OptionSet.CurrentZone = 1;  // current zone: zone 2

    // Moving row 3 up returns its new row 2; the names swap while entry numbers 2 and 3 stay with
    // their slots.
    EXPECT_EQ(MoveZoneUp(3), 2);
    EXPECT_EQ(Data.ZoneTable[1].Name.raw().trimmed(), "Three");
    EXPECT_EQ(Data.ZoneTable[2].Name.raw().trimmed(), "Two");
    EXPECT_EQ(Data.ZoneTable[1].EntryNo, 2);
    EXPECT_EQ(Data.ZoneTable[2].EntryNo, 3);
    // CurrentZone follows the record it pointed at, from 1 to 2.
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 2);
    // Scan member values 1 and 2 change places while 0 is untouched.
    EXPECT_EQ(refsfix::ScanMembersOf(0), (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 0}}));
    EXPECT_EQ(views_.rows, (std::vector<std::pair<int, int>>{{2, 2}, {2, 3}}));

    // An unused slot changes places with a used one.
    EXPECT_EQ(MoveZoneDown(3), 4);
    EXPECT_EQ(Data.ZoneTable[2].Used, 0);
    EXPECT_EQ(Data.ZoneTable[3].Used, 1);
    EXPECT_EQ(Data.ZoneTable[3].EntryNo, 0);  // slot 4 keeps its own entry number

    const DataSet before = Data;
    views_.rows.clear();
    // Row 1 cannot go up and row 16 cannot go down: each call returns its own row, leaves the data
    // equal to the copy and redraws nothing.
    EXPECT_EQ(MoveZoneUp(1), 1);
    EXPECT_EQ(MoveZoneDown(16), 16);
    EXPECT_TRUE(Data == before);
    EXPECT_TRUE(views_.rows.empty());
}

TEST_F(RowCommands, ZoneScrollKeepsTheRowNearTheMiddleWithinTheGrid) {
    const struct {
        long row;
        int visible;
        long top;
    } cases[] = {
        {10, 8, 7},   // 10 + 4 - 8 + 1
        {2, 8, 1},    // raised to the first row
        {16, 8, 9},   // centre lowered to the last row
        {16, 0, 16},  // every row visible: never beyond the last row
        {5, 0, 6},
    };
    // The top row is row + visible/2 - visible + 1, raised to at least 1 and capped so the last
    // row (16) stays in view and never above 16: row 16 with 8 visible gives 13, capped to 9; with
    // 0 visible row 5 gives 6.
    for (const auto& c : cases) EXPECT_EQ(ZoneScrollTopRow(c.row, c.visible), c.top) << c.row << " " << c.visible;
}

}  // namespace
