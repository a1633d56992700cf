// Frames and sums of the radio link, and the decoding of the identify and
// information replies.
#include <gtest/gtest.h>

#include "radiolink/commlink.h"
#include "radiolink/commstate.h"

namespace {
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
}  // namespace

TEST(Frames, BlockFramesAndSums) {
    // A read frame is 'R', four address bytes high first, and the length 0x10.
    EXPECT_EQ(BlockReadFrame(0x2FA0020), Hex("52 02 FA 00 20 10"));
    const uint8_t zeros[16] = {};
    const QByteArray w = BlockWriteFrame(0x800000, zeros);
    ASSERT_EQ(w.size(), 24);
    // The sum covers the bytes after the 'W', the address, length and data: 0x80 + 0x10 = 0x90.
    EXPECT_EQ(uint8_t(w[22]), 0x90);
    EXPECT_EQ(uint8_t(w[23]), 0x06);
    EXPECT_TRUE(IsCommCheckSumOK(w, 1, 0, 0));
    EXPECT_FALSE(IsCommCheckSumOK(QByteArray(1, 'x'), 1, 0, 0));  // no sum position at all

    CommAddress = 0x800000;
    // IsBlockReply also requires the reply's address to equal CommAddress, as the 0x800010 case
    // shows.
    EXPECT_TRUE(IsBlockReply(w));
    QByteArray bad = w;
    bad[22] = char(0x91);
    EXPECT_FALSE(IsBlockReply(bad));
    CommAddress = 0x800010;
    EXPECT_FALSE(IsBlockReply(w));
    EXPECT_TRUE(IsAckReply(Hex("06")));
    // An acknowledgement is one 06 byte and nothing else.
    EXPECT_FALSE(IsAckReply(Hex("0606")));
    EXPECT_FALSE(IsAckReply(Hex("15")));
}

TEST(Frames, IdentifyReplyDecoding) {
    struct Case {
        QByteArray reply;
        bool accepted;
        QString model, fw, hw;
    };
    const Case cases[] = {
        {Hex("49 523230344B5600 05 31303300 00 10 06"), true, "R204KV", "1.03", "V100"},
        {Hex("49 523230344B5600 05 31FF3033 00 1A 06"), true, "R204KV", "1.03", "V1A0"},
        {Hex("49 523230344B5600 05 31303300 00 00 06"), true, "R204KV", "1.03", "V"},
        {Hex("49 523230344B5600 05 31303300 00 10 15"), false, "", "", ""},
        {Hex("49 523230344B5600 05 31303300 00 10"), false, "", "", ""},
    };
    TransferType = 1;
    for (const Case& c : cases) {
        RadioModel.clear();
        EXPECT_EQ(ParseIdentifyReply(c.reply), c.accepted);
        if (!c.accepted) continue;
        EXPECT_TRUE(RadioModel.isEmpty());  // taken over only by the model check
        EXPECT_TRUE(CheckRadioModel());
        EXPECT_EQ(RadioModel, c.model);
        EXPECT_EQ(RadioBandCode, 5);
        EXPECT_EQ(RadioFwVersion, c.fw);
        EXPECT_EQ(RadioHwVersion, c.hw);
    }
    TransferType = 0;
    EXPECT_TRUE(ParseInfo3Reply(Hex("03 41424300FFFFFFFFFFFFFFFFFFFFFFFF 06")));
    EXPECT_EQ(RadioReply3Text, "ABC");
    // A reply that the information-3 parser accepts is refused by the information-4 parser.
    EXPECT_FALSE(ParseInfo4Reply(Hex("03 41424300FFFFFFFFFFFFFFFFFFFFFFFF 06")));
}
