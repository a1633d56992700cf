// The roaming zone dialog, offscreen: several channels selected and moved in
// at once, the default name on focus, the column headers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "../listeditor_fixture.h"
#include "editors/forms/frm_x_romazone.h"
#include "showfocus.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// The language file supplies the column headers and the "RoamZone" title text. The current row is
// set without touching the selection, so only rows 1, 3 and 4 (R2, R4, R5) move in, and the last
// member is numbered 5. After the move nothing is selected. The stored members are the zero-based
// channel indexes 1, 3, 4.
TEST_F(ListEditorTest, RoamZoneDialogMovesTheSelectedChannels) {
    home.writeLanguage("english.ini", "[OTHER]\n20600=RoamZone\n10700=No.\n10705=Name\n20601=Avail\n");
    for (int c = 0; c < 5; ++c) RoamChannel(c, QString("R%1").arg(c + 1));
    Open(6, 64);
    Frm_X_RomaZone f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "RoamZone---64");
    EXPECT_FALSE(f.Command_Next->isEnabled());
    EXPECT_EQ(f.TextBox1[0]->text(), "Roam Zone 1");
    QTreeWidget* avail = f.Members.ListView1[0];
    EXPECT_EQ(avail->headerItem()->text(0), "No.");
    EXPECT_EQ(avail->headerItem()->text(1), "Name");
    ASSERT_EQ(avail->topLevelItemCount(), 5);
    avail->setCurrentItem(avail->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    for (int r : {1, 3, 4}) avail->topLevelItem(r)->setSelected(true);
    f.Members.CommandIn->click();
    QTreeWidget* members = f.Members.ListView1[1];
    ASSERT_EQ(members->topLevelItemCount(), 3);
    EXPECT_EQ(members->topLevelItem(2)->text(0), "5");
    ASSERT_EQ(avail->topLevelItemCount(), 2);
    EXPECT_EQ(avail->currentItem()->text(0), "3");  // the first row after the current one that stayed
    EXPECT_TRUE(avail->selectedItems().isEmpty());

    // Tab focus into the emptied name box puts back "Roam Zone 1", and OK then marks zone 64 as
    // used.
    f.TextBox1[0]->setText("");
    edfix::ShowAndFocus(f, f.TextBox1[0], Qt::TabFocusReason);
    EXPECT_EQ(f.TextBox1[0]->text(), "Roam Zone 1");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const RomaZoneInfo& z = Data.RomaZoneTable[63];
    EXPECT_EQ(z.Used, 1);
    EXPECT_EQ(z.Members.Count, 3);
    EXPECT_EQ(z.Members.Members[0], 1);
    EXPECT_EQ(z.Members.Members[2], 4);
}

}  // namespace
