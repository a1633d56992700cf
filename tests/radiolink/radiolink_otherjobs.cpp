// The boot-picture and recording jobs driven by the radio link against the
// simulated radio.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "radiolink/bootpic.h"
#include "radiolink/recordings.h"
#include "simlink.h"

using platform::MsgAnswer;
using testenv::SimLink;

TEST(RadioOtherJobs, BootPictureReadTakesTheRadiosPicture) {
    SimLink link;
    QByteArray picture(kBootImageBytes, '\0');
    for (int i = 0; i < picture.size(); ++i) picture[i] = char(i * 7);
    link.sim.Poke(kBootAreaAddress, picture);
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartBootRead());
    SendLinkCommand();  // the window's timer
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(BootImage.data()), kBootImageBytes), picture);
    const auto f = link.frames();
    ASSERT_EQ(f.size(), 2u + 2560u + 1u);  // no 03/04 and no password block for this job
    EXPECT_EQ(f[2], BlockReadFrame(0x42C0000));
    EXPECT_EQ(f[f.size() - 2], BlockReadFrame(0x42C9FF0));
    EXPECT_EQ(link.messages().back(), "T2004");
    EXPECT_EQ(TransferType, 0);
}

TEST(RadioOtherJobs, RecordingListIsReadEntryByEntry) {
    SimLink link;
    radiosim::Recording a, b;
    a.recordNo = 11;
    a.audio = QByteArray(40, 'x');
    b.recordNo = 12;
    link.sim.SetRecordings({a, b});
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartRecordListRead());
    SendLinkCommand();
    EXPECT_EQ(link.frames().size(), 2u + 1u + 2u + 1u);  // link-up, identify, 'X', two 'V', END
    EXPECT_EQ(RecordInfoTable[0].RecordNo, 11);
    EXPECT_EQ(RecordInfoTable[0].AudioSize, 40);
    EXPECT_EQ(RecordInfoTable[1].RecordNo, 12);
    EXPECT_EQ(link.messages().back(), "T2004");
    EXPECT_EQ(TransferType, 0);
}
