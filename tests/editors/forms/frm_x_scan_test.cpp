// The scan-list dialog, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "../editors_fixture.h"
#include "editors/forms/frm_x_scan.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// Choosing index 3 in Combo1[1] refills Combo1[4] from 4 to 8 entries. Frame1 follows the name
// text, disabled while it is empty and enabled again once any text is set.
TEST_F(EditorTest, ScanDialogNameClearedDisablesTheFrame) {
    Channel(0, "A");
    Zone(0, "Z", {0});
    Open(3, 1);
    Frm_X_Scan f;
    f.FormLoad();
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_EQ(f.Combo1[4]->count(), 4);
    f.Combo1[1]->setCurrentIndex(3);
    emit f.Combo1[1]->activated(3);
    EXPECT_EQ(f.Combo1[4]->count(), 8);
    EXPECT_TRUE(f.Combo1[2]->isEnabled());
    f.Text1->setText("");
    EXPECT_FALSE(f.Frame1->isEnabled());
    f.Text1->setText("S");
    EXPECT_TRUE(f.Frame1->isEnabled());
}

}  // namespace
