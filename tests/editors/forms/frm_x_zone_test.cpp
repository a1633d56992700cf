// The zone dialog, offscreen: the member buttons.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "../editors_fixture.h"
#include "editors/forms/frm_x_zone.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Drives the zone dialog offscreen on zone record 16 with two channels set up: Next starts
// disabled and the name box shows "Zone 1". In, Out and order button 2 with nothing chosen each
// show one message. Then the second available channel is moved in, and OK accepts the dialog and
// stores ZoneTable[15] as in use with channel index 1 as its first member.
TEST_F(EditorTest, ZoneDialogMemberButtons) {
    Channel(0, "A");
    Channel(1, "B");
    Open(2, 16);
    Frm_X_Zone f;
    f.FormLoad();
    EXPECT_FALSE(f.Command_Next->isEnabled());
    EXPECT_EQ(f.Text1[1]->text(), "Zone 1");
    f.Members.CommandIn->click();
    f.Members.CommandOut->click();
    f.Members.Command_Order[2]->click();
    EXPECT_EQ(ui.texts(), QStringList({"T99002", "T99003", "T99002"}));
    QTreeWidget* avail = f.Members.ListView1[0];
    ASSERT_EQ(avail->topLevelItemCount(), 2);
    avail->setCurrentItem(avail->topLevelItem(1));
    f.Members.CommandIn->click();
    ASSERT_EQ(f.Members.ListView1[1]->topLevelItemCount(), 1);
    EXPECT_EQ(f.Members.ListView1[1]->topLevelItem(0)->text(1), "B");
    EXPECT_EQ(avail->topLevelItemCount(), 1);
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.ZoneTable[15].Used, 1);
    EXPECT_EQ(Data.ZoneTable[15].Members.Members[0], 1);
}

}  // namespace
