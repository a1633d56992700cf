/*
 * Drives the model and band dialog through its combos and buttons. Opening it shows the current
 * band; changing the model rebuilds the band list and the band text box, and coming back to a
 * model restores its band. OK asks a confirmation: only Ok there changes the band and calls
 * NewDataHandler, while a cancelled confirmation or the Cancel button leaves both untouched.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "data/band.h"
#include "data/forms/frm_model.h"
#include "testenv.h"

namespace {

class FrmModelTest : public ::testing::Test {
protected:
    // The handler only counts calls, so the tests can see whether new data was started.
    void SetUp() override {
        InitModelAndBand();
        home_.writeLanguage("english.ini", "[OTHER]\n2300=Model\n2301=Model:\n2302=Band:\n99117=New data?\n99118=Warn\n");
        NewDataHandler = [this] { ++newData_; };
    }
    void TearDown() override {
        // Cleared, so no later test calls into this fixture after it is gone.
        NewDataHandler = nullptr;
        InitModelAndBand();
    }
    testenv::TempHome home_;
    testenv::ScriptedUi ui_;
    int newData_ = 0;
};

}  // namespace

TEST_F(FrmModelTest, OpensOnCurrentBandAndKeepsBandAcrossModels) {
    // Band code 7 opens on "Band 8" of the first model, among its 12 bands.
    ASSERT_TRUE(SetBandCode(7));
    FrmModel f;
    EXPECT_EQ(f.windowTitle(), "Model");
    EXPECT_EQ(f.Combo1[0]->currentText(), "TQ-58UHF");
    EXPECT_EQ(f.Combo1[1]->currentText(), "Band 8");
    EXPECT_EQ(f.Combo1[1]->count(), 12);
    EXPECT_EQ(f.Text1->toPlainText(), "UHF{420 - 450 MHz}");

    // Another model rebuilds the list to 5 bands and starts on its first; going back to model 0
    // brings back "Band 8".
    f.Combo1[0]->setCurrentIndex(1);
    EXPECT_EQ(f.Combo1[1]->count(), 5);
    EXPECT_EQ(f.Combo1[1]->currentText(), "Band 1");
    EXPECT_EQ(f.Text1->toPlainText(), "VHF{136 - 174 MHz}");
    f.Combo1[1]->setCurrentIndex(2);
    EXPECT_EQ(f.Text1->toPlainText(), "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)");
    f.Combo1[0]->setCurrentIndex(0);
    EXPECT_EQ(f.Combo1[1]->currentText(), "Band 8");
}

TEST_F(FrmModelTest, OkThenOkStartsNewDataCancelChangesNothing) {
    ASSERT_TRUE(SetBandCode(7));
    {
        FrmModel f;
        f.Combo1[0]->setCurrentIndex(3);
        f.Combo1[1]->setCurrentIndex(3);
        // A Cancel answer to the confirmation rejects the dialog and keeps band 7.
        ui_.answer(platform::MsgAnswer::Cancel);
        QTest::mouseClick(f.CommandOK, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(BandCode, 7);
        EXPECT_EQ(newData_, 0);
    }
    {
        FrmModel f;
        f.Combo1[0]->setCurrentIndex(3);
        f.Combo1[1]->setCurrentIndex(3);
        QTest::mouseClick(f.CommandCancel, Qt::LeftButton);
        EXPECT_EQ(BandCode, 7);
        EXPECT_EQ(newData_, 0);
    }
    FrmModel f;
    f.Combo1[0]->setCurrentIndex(3);
    f.Combo1[1]->setCurrentIndex(3);
    // With Ok the band becomes 99, its text is parsed into receive and transmit limits, the
    // handler runs once, and the last message shown is the question asked.
    ui_.answer(platform::MsgAnswer::Ok);
    QTest::mouseClick(f.CommandOK, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(BandCode, 99);
    EXPECT_EQ(BandText, "MHF{245 - 246.9875 MHz}");
    EXPECT_DOUBLE_EQ(BandRxHigh[0], 246.9875);
    EXPECT_DOUBLE_EQ(BandTxLow[1], 245);
    EXPECT_EQ(newData_, 1);
    ASSERT_FALSE(ui_.shown.empty());
    EXPECT_EQ(ui_.shown.back().text, "New data?");
}
