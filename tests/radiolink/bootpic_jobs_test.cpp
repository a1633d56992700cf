// The boot-picture jobs end to end: the window's own start routines, the real
// link and the simulated radio.
#include <gtest/gtest.h>

#include "radiolink/bootpic.h"
#include "simlink.h"

using platform::MsgAnswer;
using testenv::Hex;
using testenv::kFaultScale;
using testenv::SimLink;

namespace {

// Copies a boot image into a QByteArray so it can be compared with what the simulated radio holds
// and printed by gtest on a mismatch.
QByteArray Bytes(const BootImageBytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())); }

}  // namespace

TEST(BootPicJobs, BootPictureWrittenThenReadBackIsIdentical) {
    SimLink link;
    ASSERT_TRUE(link.ok);
    // Without the i/256 term every 256-byte run would repeat, because i*13 wraps at 256. With it,
    // a block written to the wrong address would not match.
    for (int i = 0; i < kBootImageBytes; ++i) BootImage[size_t(i)] = uint8_t(i * 13 + i / 256);
    BootImageLoaded = true;
    const BootImageBytes written = BootImage;

    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartBootWrite());
    SendLinkCommand();  // the window's timer
    auto f = link.frames();
    // The write sends PROGRAM, the 02 frame, one write per 16-byte block (40960 / 16 = 2560), then
    // END.
    ASSERT_EQ(f.size(), 2u + 2560u + 1u);
    EXPECT_EQ(f[0], "PROGRAM");
    EXPECT_EQ(f[1], Hex("02"));
    for (int i = 0; i < 2560; ++i)
        ASSERT_EQ(f[size_t(2 + i)], BlockWriteFrame(kBootAreaAddress + 16u * uint32_t(i), written.data() + 16 * i)) << i;
    EXPECT_EQ(f.back(), "END");
    EXPECT_EQ(link.sim.Peek(kBootAreaAddress, kBootImageBytes), Bytes(written));
    // The last message is the write's success text. A TransferType of 0 shows the job left nothing
    // running.
    EXPECT_EQ(link.messages().back(), "T2005");
    EXPECT_EQ(TransferType, 0);

    // Zeroing the picture first makes the comparison below prove that the bytes came back from the
    // radio.
    BootImage.fill(0);
    link.sim.ClearFrames();
    link.ui.answer(MsgAnswer::Ok);
    ASSERT_TRUE(StartBootRead());
    SendLinkCommand();
    f = link.frames();
    // Exactly the 2560 block reads in order, then END: no 03, 04 or password read.
    ASSERT_EQ(f.size(), 2u + 2560u + 1u);
    for (int i = 0; i < 2560; ++i) ASSERT_EQ(f[size_t(2 + i)], BlockReadFrame(kBootAreaAddress + 16u * uint32_t(i))) << i;
    EXPECT_EQ(f.back(), "END");
    EXPECT_EQ(Bytes(BootImage), Bytes(written));
    EXPECT_EQ(link.messages().back(), "T2004");
}

TEST(BootPicJobs, BootPictureReadThatFailsLeavesThePicture) {
    SimLink link(kFaultScale);
    BootImage.fill(0x11);
    // Three missed replies to the block at 0x42C0100 use up the tries. The queued Cancel then ends
    // the read with the failure text, and the 0x11 fill must survive.
    link.sim.AddFault({radiosim::FaultKind::NoReply, 'R', 0x42C0100, 3});
    link.ui.answer(MsgAnswer::Ok);      // the question
    link.ui.answer(MsgAnswer::Cancel);  // retry or cancel
    ASSERT_TRUE(StartBootRead());
    SendLinkCommand();
    EXPECT_EQ(link.messages().back(), "T2006");
    EXPECT_TRUE(std::all_of(BootImage.begin(), BootImage.end(), [](uint8_t b) { return b == 0x11; }));
    EXPECT_EQ(TransferType, 0);
}

TEST(BootPicJobs, BootPictureReadTakesTheRadiosPicture) {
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
    // The first read is the area's start, and the second-last frame is its final block: 0x42C0000
    // + 16 * 2559 = 0x42C9FF0.
    EXPECT_EQ(f[2], BlockReadFrame(0x42C0000));
    EXPECT_EQ(f[f.size() - 2], BlockReadFrame(0x42C9FF0));
    EXPECT_EQ(link.messages().back(), "T2004");
    EXPECT_EQ(TransferType, 0);
}
