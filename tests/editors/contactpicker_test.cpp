// The contact picker of the channel editor.
#include <gtest/gtest.h>

#include "chedit_fixture.h"
#include "editors/contactpicker.h"

using chfix::ChEditTest;
using namespace testdata;

// Load lists only contacts that are in use and have a name. The list is in case-sensitive order,
// so "Bob" and "Zed" come before "adam". The preselected "Bob" with number 5 matches table index
// 4, not the unused index 3. That cell shows its number in brackets, and ContactSelDone stays 0
// until a pick.
TEST_F(ChEditTest, ContactPickerListsSortedUsedNamedContacts) {
    Contact(0, "adam", 1);
    Contact(1, "Zed", 2);
    Contact(2, "", 3);                      // no name
    Contact(3, "Bob", 4).Used = 0;          // not in use
    Contact(4, "Bob", 5);
    ContactSelNone = 0;
    ContactSelName = "Bob";
    ContactSelNumber = 5;
    ContactPicker p;
    p.Load();
    EXPECT_EQ(ContactSelDone, 0);
    ASSERT_EQ(p.entryCount(), 3);
    EXPECT_EQ(p.name(0), "Bob");
    EXPECT_EQ(p.name(1), "Zed");
    EXPECT_EQ(p.name(2), "adam");
    EXPECT_EQ(p.CellText(0, 0), "Bob(5)");
    EXPECT_EQ(p.CellText(0, 1), "Zed");
    // Column 3 lies past the three entries and is empty.
    EXPECT_EQ(p.CellText(0, 3), "");
    EXPECT_EQ(p.currentCol(), 0);

    // The number follows the selection; an empty cell keeps no decoration.
    p.SelChange(0, 2);
    EXPECT_EQ(p.CellText(0, 0), "Bob");
    EXPECT_EQ(p.CellText(0, 2), "adam(1)");
    p.SelChange(0, 5);
    EXPECT_EQ(p.CellText(0, 2), "adam");
    // Picking an empty cell returns false and leaves every selection value alone. A real pick sets
    // ContactSelDone to -1 and copies the name, number and table index.
    EXPECT_FALSE(p.Pick(0, 5));
    EXPECT_EQ(ContactSelDone, 0);
    EXPECT_EQ(ContactSelName, "Bob");
    EXPECT_TRUE(p.Pick(0, 1));
    EXPECT_EQ(ContactSelDone, -1);
    EXPECT_EQ(ContactSelName, "Zed");
    EXPECT_EQ(ContactSelNumber, 2);
    EXPECT_EQ(ContactSelIndex, 1);  // the table record picked
}

// Two used records share number 100. Load leaves ContactSelIndex at -1, and picking the second
// cell reports table index 8 rather than 2, so the number alone does not decide the record.
TEST_F(ChEditTest, ContactPickerReportsTheRecordPickedAmongEqualNumbers) {
    Contact(2, "Same", 100);
    Contact(8, "Same", 100, 1);
    ContactSelNone = 0;
    ContactPicker p;
    p.Load();
    EXPECT_EQ(ContactSelIndex, -1);
    ASSERT_TRUE(p.Pick(0, 1));
    EXPECT_EQ(ContactSelNumber, 100);
    EXPECT_EQ(ContactSelIndex, 8);
}

TEST_F(ChEditTest, ContactPickerNoneEntryAndRows) {
    // With ContactSelNone at -1, "(none)" comes first, which gives 13 entries. C11, the 13th
    // entry, sits at row 2, column 0, so each row holds six cells and the last row holds only C11.
    for (int i = 0; i < 12; ++i) Contact(i, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), i + 100);
    ContactSelNone = -1;
    ContactSelName = "nobody";
    ContactSelNumber = 7;
    ContactPicker p;
    p.Load();
    EXPECT_EQ(p.entryCount(), 13);
    EXPECT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.CellText(0, 0), "(none)");
    EXPECT_EQ(p.CellText(2, 0), "C11");
    EXPECT_EQ(p.CellText(2, 1), "");
    // "nobody" matches no entry, so no cell is marked and row 0 is current.
    EXPECT_EQ(p.markedCell(), -1);
    EXPECT_EQ(p.currentRow(), 0);
    // Picking "(none)" reports number -1 and index -1.
    EXPECT_TRUE(p.Pick(0, 0));
    EXPECT_EQ(ContactSelName, "(none)");
    EXPECT_EQ(ContactSelNumber, -1);
    EXPECT_EQ(ContactSelIndex, -1);
    // ContactSelNone is global, so it is set back to 0 here to keep later pickers from showing the
    // none entry.
    ContactSelNone = 0;
}
