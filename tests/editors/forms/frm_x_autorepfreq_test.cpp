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

// Editing a stored negative offset keeps its sign, and one longer than the
// box lets a user type is not cut.
TEST_F(ListEditorTest, OffsetDialogEditsANegativeOffsetInPlace) {
    Data.AutoRepFreqTable[0] = -5;
    Data.AutoRepFreqTable[1] = -12.5;
    Open(18, 1);
    Frm_X_AutoRepFreq f;
    f.FormLoad();
    edfix::ShowAndFocus(f, f.Text1[0]);
    f.Text1[0]->end(false);
    QTest::keyClick(f.Text1[0], Qt::Key_Backspace);
    QTest::keyClicks(f.Text1[0], "1");
    EXPECT_EQ(f.Text1[0]->text(), "-5.00001");
    f.Command_Next->click();
    EXPECT_DOUBLE_EQ(Data.AutoRepFreqTable[0], -5.00001);
    EXPECT_EQ(f.Text1[0]->text(), "-12.50000");
    f.Text1[0]->setFocus();
    f.Text1[0]->end(false);
    QTest::keyClicks(f.Text1[0], "1");
    EXPECT_EQ(f.Text1[0]->text(), "-12.50000");
    f.CommandOK->click();
    EXPECT_DOUBLE_EQ(Data.AutoRepFreqTable[1], -12.5);
}

}  // namespace
