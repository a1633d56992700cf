// The production-frequency export window: its fixed choice of area groups and
// the switch of the write marking while it is open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "radioimage/blockmap.h"
#include "radiolink/forms/frm_autotest.h"
#include "testenv.h"

TEST(FrmAutoTest, ExportWindowHoldsItsFixedChoiceAndSwitchesTheMarking) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    BlockMarkAll = -1;
    BlockMarkChanged = 0;
    {
        Frm_AutoTest f;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("电调生产频设置"));
        EXPECT_EQ(BlockMarkAll, 0);
        EXPECT_EQ(BlockMarkChanged, -1);
        for (int k = 0; k < kEpmAreaCount; ++k) {
            EXPECT_FALSE(f.Check1[size_t(k)]->isEnabled()) << k;
            EXPECT_EQ(f.Check1[size_t(k)]->isChecked(), k == 0) << k;
            EXPECT_EQ(f.Check1[size_t(k)]->isHidden(), k == 11 || k == 14) << k;
        }
        EXPECT_EQ(f.Check1[14]->text(), QString::fromUtf8("清空录音,清空其它短信"));
        f.show();
        ui.answerFile(QString());  // the save dialog is cancelled
        f.Command1->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(ui.texts().isEmpty());
        f.Command2->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(BlockMarkAll, -1);
        EXPECT_EQ(BlockMarkChanged, 0);
    }
    EXPECT_EQ(BlockMarkAll, -1);
}
