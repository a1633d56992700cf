// The encryption key dialog, offscreen: the key-id list takes no typed
// characters, the key box's filter, and the key-id rule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../listeditor_fixture.h"
#include "editors/forms/frm_x_emg_code.h"
#include "showfocus.h"

namespace {

using edfix::ListEditorTest;

TEST_F(ListEditorTest, KeyDialogIdListAndKeyBox) {
    Data.EMGCodeTable[3].KeyId = 7;
    Data.EMGCodeTable[0].Key = "00AB";
    Open(19, 1);
    Frm_X_EMG_Code f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "Key---1");
    EXPECT_EQ(f.ComboBox1->count(), 256);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.txtText1[0]->text(), "00AB");
    edfix::ShowAndFocus(f, f.ComboBox1);
    QTest::keyClicks(f.ComboBox1, "25");  // typing never picks an id
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);

    f.ComboBox1->setCurrentIndex(7);
    emit f.ComboBox1->activated(7);  // held by record 4
    EXPECT_EQ(ui.texts(), QStringList({"T21700"}));
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    f.ComboBox1->setCurrentIndex(8);
    emit f.ComboBox1->activated(8);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 8);

    f.txtText1[0]->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    f.txtText1[0]->end(false);
    QTest::keyClicks(f.txtText1[0], "gZ a");
    QTest::keyClick(f.txtText1[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtText1[0]->text(), "00ABA");
    f.txtText1[0]->insert("x1-f");  // a paste by other means keeps the hex digits
    EXPECT_EQ(f.txtText1[0]->text(), "00ABA1F");
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.EMGCodeTable[0].KeyId, 8);
    EXPECT_EQ(Data.EMGCodeTable[0].KeyLength, 7);
    EXPECT_EQ(RTrimNul(Data.EMGCodeTable[0].Key), "00ABA1F");
}

}  // namespace
