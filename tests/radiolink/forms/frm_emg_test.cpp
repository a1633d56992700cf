// The radio-information and general-information windows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/langtext.h"
#include "data/band.h"
#include "data/dataset.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_emg.h"
#include "radiolink/radioinfo.h"
#include "simlink.h"

TEST(FrmEmg, RadioInformationWindows) {
    RadioInfoData = RadioInfo{};
    RadioInfoData.BandCode = 34;
    RadioInfoData.Model = "R204KV";
    // The serial number carries a trailing NUL, and the window shows only the text before it.
    RadioInfoData.SerialNo = QStringLiteral("SN1") + QChar(0);
    // Language 1 gives the English texts, as the title shows.
    LanguageNo = 1;
    FrmEMG f;
    EXPECT_EQ(f.windowTitle(), "Embedded Message");
    // Model R204KV selects the second model item, and band code 34 selects "Band 3" with its VHF
    // receive and transmit ranges.
    EXPECT_EQ(f.Combo1[0]->currentText(), "TQ-58VHF");
    EXPECT_EQ(f.Combo1[1]->currentText(), "Band 3");
    EXPECT_EQ(f.Text1[1]->text(), "SN1");
    EXPECT_EQ(f.Text2->toPlainText(), "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 148 MHz)");

    // Frm_Normal reads the shared BandCode and RadioFwVersion, so both are saved here and put back
    // after the window is built.
    const int band = BandCode;
    const QString firmware = RadioFwVersion;
    BandCode = 64;
    RadioFwVersion = "9.9";
    Frm_Normal n;
    // Band code 64 gives the LHF model name.
    EXPECT_EQ(n.Text1[0]->text(), "TQ-58LHF");
    EXPECT_EQ(n.Text1[2]->text(), "9.9");
    BandCode = band;
    RadioFwVersion = firmware;
}

// The general-information window after a radio-information job against the
// simulated radio: the radio's two identity texts of that link.
TEST(FrmEmg, GeneralInformationShowsTheRadioTextsOfTheLastLink) {
    testenv::SimLink link;
    ASSERT_TRUE(link.ok);
    // The firmware bytes "205" are shown as "2.05".
    link.sim.SetFirmware(QByteArray("205\0", 4));
    link.sim.SetInfoTexts("TQ58 HANDHELD", "ID 0042");
    // Job 3 is the radio-information read, and Frm_Normal then shows the identity texts it fetched
    // from the simulated radio.
    ASSERT_TRUE(StartRadioJob(3));
    Frm_Normal n;
    EXPECT_EQ(n.Text1[2]->text(), "2.05");
    EXPECT_EQ(n.Text1[3]->text(), "TQ58 HANDHELD");
    EXPECT_EQ(n.Text1[4]->text(), "ID 0042");
}
