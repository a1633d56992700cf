// The roaming channel dialog, offscreen: the key filters with their paste
// reduction, the unused record, and the focus after a refused store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../listeditor_fixture.h"
#include "editors/forms/frm_x_wanderch.h"
#include "showfocus.h"

namespace {

using edfix::ListEditorTest;
using edfix::ShowAndFocus;
using namespace testdata;

// The frequency boxes keep only digits and the point, whether the text is typed, pasted with
// Ctrl+V or inserted: "4x3-5.1 " gives "435.1", "12a.b" gives "12." and "43x6" gives "436". Return
// moves the focus to the next box. New records default both combos to "Any" and the name to "Roam
// Channel 1".
TEST_F(ListEditorTest, RoamChannelDialogFiltersKeysAndPastes) {
    Open(7, 1);
    Frm_X_WanderCH f;
    f.FormLoad();
    EXPECT_EQ(f.Combo1[0]->currentText(), "Any");
    EXPECT_EQ(f.Combo1[1]->currentText(), "Any");
    EXPECT_EQ(f.TextBox1[2]->text(), "Roam Channel 1");
    ShowAndFocus(f, f.TextBox1[0]);
    QTest::keyClicks(f.TextBox1[0], "4x3-5.1 ");
    EXPECT_EQ(f.TextBox1[0]->text(), "435.1");
    f.TextBox1[0]->clear();
    QApplication::clipboard()->setText("12a.b");
    QTest::keyClick(f.TextBox1[0], Qt::Key_V, Qt::ControlModifier);  // Ctrl+V works here
    EXPECT_EQ(f.TextBox1[0]->text(), "12.");
    f.TextBox1[1]->insert("43x6");
    EXPECT_EQ(f.TextBox1[1]->text(), "436");
    QTest::keyClick(f.TextBox1[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.TextBox1[1]->hasFocus());
    f.TextBox1[2]->selectAll();
    f.TextBox1[2]->insert(QString::fromUtf8("Ro中am"));  // only codes 0..127
    EXPECT_EQ(f.TextBox1[2]->text(), "Roam");
}

// On record 2, OK with only a receive frequency is refused with T99123, and the focus goes to
// TextBox1[1]. With 500 there, Prev shows T2001, still stores the record with TxFreq 480, and
// moves to record 1. Record 1's stored name is shown whole even though typing allows only codes
// 0..127.
TEST_F(ListEditorTest, RoamChannelDialogFocusesTheFailingBoxAndShowsStoredNames) {
    RoamChannel(0, QString::fromUtf8("漫游"), 435, 436);
    Open(7, 2);
    Frm_X_WanderCH f;
    f.FormLoad();
    ShowAndFocus(f, f.TextBox1[2]);
    f.TextBox1[0]->setText("435");
    f.CommandOK->click();
    EXPECT_EQ(ui.texts(), QStringList({"T99123"}));
    EXPECT_TRUE(f.TextBox1[1]->hasFocus());
    f.TextBox1[1]->setText("500");
    f.Command_Prev->click();  // 2001 for the transmit frequency, then stored
    EXPECT_EQ(ui.texts().last(), "T2001");
    EXPECT_EQ(Data.WanderCHTable[1].Used, 1);
    EXPECT_DOUBLE_EQ(Data.WanderCHTable[1].TxFreq, 480.0);
    EXPECT_EQ(f.windowTitle(), "RoamCH---1");
    EXPECT_EQ(f.TextBox1[2]->text(), QString::fromUtf8("漫游"));  // shown as stored
    EXPECT_EQ(f.TextBox1[0]->text(), "435.00000");
}

}  // namespace
