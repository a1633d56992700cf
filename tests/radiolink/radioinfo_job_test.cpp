// The radio-information job end to end: the block read, the window shown, and
// no window after a failure.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/dataset.h"
#include "radiolink/radioinfo.h"
#include "simlink.h"

using platform::MsgAnswer;
using testenv::kFaultScale;
using testenv::SimLink;

// The simulated radio's information block is read by job 3, and the window is built from the
// decoded globals.
TEST(RadioInfoJob, RadioInformationWindowShowsTheBlockRead) {
    SimLink link;
    link.sim.SetBandCode(34);
    // Seven 0xFF bytes in the model field decode to an empty model and model item 0.
    link.sim.Poke(0x2FA0010, QByteArray(7, char(0xFF)));
    // The serial number fills all 16 bytes with no terminator and is still read whole.
    link.sim.Poke(0x2FA0030, "SERIAL0123456789");  // 16 bytes, no terminator
    link.sim.Poke(0x2FA0040, "2024-01-02");
    // The sales area stops at its NUL and shows "12".
    link.sim.Poke(0x2FA002C, QByteArray("12\0\xFF", 4));
    EmgView view;
    // This handler runs in place of the window and captures the view built at that moment;
    // returning 1 stands for the window's result.
    link.ui.onForm("FrmEMG", [&] {
        view = BuildEmgView(RadioInfoData, RadioFwVersion, 1);
        return 1;
    });
    ASSERT_TRUE(StartRadioJob(3));
    EXPECT_EQ(link.ui.formsShown, QStringList{"FrmEMG"});
    EXPECT_EQ(RadioInfoData.Model, "");
    EXPECT_EQ(view.modelIndex, 0);
    EXPECT_EQ(view.text[0], "12");
    EXPECT_EQ(view.text[1], "SERIAL0123456789");
    EXPECT_EQ(view.text[2], "2024-01-02");
    EXPECT_EQ(view.text[14], "1.03");
    // Band code 34 selects item 2, shown as "Band 3".
    EXPECT_EQ(view.bandIndex, 2);  // "Band 3"
    EXPECT_EQ(view.bandText.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
              (QStringList{"VHF Rx(136 - 174 MHz)", "VHF Tx(144 - 148 MHz)"}));
}

TEST(RadioInfoJob, FailedRadioInformationShowsNoWindow) {
    SimLink link(kFaultScale);
    // With no reply at 0x2FA0040 and Cancel at the retry prompt, the job fails, shows T2008 and
    // opens no window.
    link.sim.AddFault({radiosim::FaultKind::NoReply, 'R', 0x2FA0040, 3});
    link.ui.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(StartRadioJob(3));
    EXPECT_TRUE(link.ui.formsShown.isEmpty());
    EXPECT_EQ(link.messages().back(), "T2008");
}
