// The communication log viewer pages the log by a thousand lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "radiolink/commlog.h"
#include "radiolink/forms/frm_showlog.h"

TEST(FrmShowLog, LogViewerPagesTheLog) {
    ClearCommLog();
    for (int i = 0; i < 2500; ++i) CommLogBytes(QByteArray(1, 'A'), 0);
    Frm_ShowLog f;
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.List1->count(), 1000);
    EXPECT_EQ(f.List1->item(0)->text(), "0--PC Tx:41 ");
    // The third page holds the last 500 lines, numbered from 2000.
    f.Combo1->setCurrentIndex(2);
    ASSERT_EQ(f.List1->count(), 500);
    EXPECT_EQ(f.List1->item(0)->text(), "2000--PC Tx:41 ");
    ClearCommLog();
}
