// The repeater offset dialog, offscreen: a negative offset is shown and kept
// though a minus sign cannot be typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../listeditor_fixture.h"
#include "editors/forms/frm_x_autorepfreq.h"
#include "showfocus.h"

namespace {

using edfix::ListEditorTest;

TEST_F(ListEditorTest, OffsetDialogKeepsANegativeOffset) {
    Data.AutoRepFreqTable[4] = -5;
    Open(18, 5);
    Frm_X_AutoRepFreq f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "Offset---5");
    EXPECT_EQ(f.Text1[0]->text(), "-5.00000");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(Data.AutoRepFreqTable[4], -5.0);

    Open(18, 6);
    Frm_X_AutoRepFreq g;
    g.FormLoad();
    edfix::ShowAndFocus(g, g.Text1[0]);
    QTest::keyClicks(g.Text1[0], "-1.5x");
    QTest::keyClick(g.Text1[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.Text1[0]->text(), "1.5");
    g.Command_Next->click();
    EXPECT_DOUBLE_EQ(Data.AutoRepFreqTable[5], 1.5);
    EXPECT_EQ(g.windowTitle(), "Offset---7");
}

}  // namespace
