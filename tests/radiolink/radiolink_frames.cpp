// Frames, sums, the identify and password decoding, and the serial read rule.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "data/dataset.h"
#include "platform/serialport.h"
#include "radioimage/image.h"
#include "radioimage/passwordblock.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"
#include "radiolink/password.h"

namespace {
// QByteArray::fromHex skips the spaces between groups, so the frames can be written grouped by
// field.
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
}  // namespace

// A read frame is 0x52, the block address big-endian, and 0x10. A write frame is 24 bytes, with
// 0x06 last and byte 22 checked by IsCommCheckSumOK; for sixteen zero bytes at 0x800000 that byte
// is 0x90.
TEST(Frames, BlockFramesAndSums) {
    EXPECT_EQ(BlockReadFrame(0x2FA0020), Hex("52 02 FA 00 20 10"));
    const uint8_t zeros[16] = {};
    const QByteArray w = BlockWriteFrame(0x800000, zeros);
    ASSERT_EQ(w.size(), 24);
    EXPECT_EQ(uint8_t(w[22]), 0x90);
    EXPECT_EQ(uint8_t(w[23]), 0x06);
    EXPECT_TRUE(IsCommCheckSumOK(w, 1, 0, 0));
    EXPECT_FALSE(IsCommCheckSumOK(QByteArray(1, 'x'), 1, 0, 0));  // no sum position at all

    // IsBlockReply needs both a good sum and the address to match CommAddress; changing byte 22,
    // or moving CommAddress on by one block, makes it fail.
    CommAddress = 0x800000;
    EXPECT_TRUE(IsBlockReply(w));
    QByteArray bad = w;
    bad[22] = char(0x91);
    EXPECT_FALSE(IsBlockReply(bad));
    CommAddress = 0x800010;
    EXPECT_FALSE(IsBlockReply(w));
    // Only a lone 0x06 is an acknowledgement; a doubled 0x06 or any other byte is not.
    EXPECT_TRUE(IsAckReply(Hex("06")));
    EXPECT_FALSE(IsAckReply(Hex("0606")));
    EXPECT_FALSE(IsAckReply(Hex("15")));
}

// Identify replies are accepted only when they end in 0x06; a reply with another last byte or one
// byte short is refused. The cases cover a 0xFF among the firmware bytes, which still gives
// "1.03", and a zero hardware byte, which gives just "V".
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
    // TransferType 1 is set for the identify cases and put back to 0 before the info replies;
    // ParseInfo4Reply refuses the same bytes that ParseInfo3Reply accepts.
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
    EXPECT_FALSE(ParseInfo4Reply(Hex("03 41424300FFFFFFFFFFFFFFFFFFFFFFFF 06")));
}

// ParsePasswordBlock refuses a block for 0x2FA0030 and accepts 0x2FA0020, taking bytes 8 to 11 of
// the 16-byte block as the password. reply() builds a 0x57 frame: the fixed bytes 01 to 08, four
// password bytes, 0D to 10, then 00 and 06.
TEST(Password, BlockDecodingComparisonAndWriteBack) {
    ResetCommJobHooks();
    TypedPassword.clear();
    auto reply = [](const char* pw8to11) {
        QByteArray r = Hex("57 02FA0020 10 0102030405060708") + Hex(pw8to11) + Hex("0D0E0F10");
        r.append(char(0));
        r.append(char(6));
        return r;
    };
    EXPECT_FALSE(ParsePasswordBlock(Hex("57 02FA0030 10 00000000000000000000000000000000 00 06")));
    ASSERT_TRUE(ParsePasswordBlock(reply("31323334")));
    EXPECT_EQ(RadioPassword, "1234");

    struct Case {
        const char* radio;
        QString data, typed;
        bool ok;
    };
    // IsRadioPasswordOK compares the radio's four bytes with the data's power-on password or the
    // typed one. The cases show that trailing 00 bytes shorten the radio's password ("12" matches
    // 31320000), that a trailing space in the data still matches, and that 61626364 does not match
    // "ABCD".
    const Case cases[] = {
        {"FFFFFFFF", "", "", true},   {"00000000", "9", "", true},  {"31323334", "1234", "", true},
        {"31323334", "", "1234", true}, {"31323334", "", "", false}, {"31320000", "12", "", true},
        {"31323334", "1234 ", "", true}, {"61626364", "ABCD", "", false},
    };
    for (const Case& c : cases) {
        const QString data = c.data;
        Data.SettingsData.OptionSet.PowerOnPassword = c.data;
        TypedPassword = c.typed;
        EXPECT_EQ(IsRadioPasswordOK(reply(c.radio)), c.ok) << c.radio;
    }

    // the kept bytes go back with the data's password padded with 00
    ClearImageBuffer();
    Data.SettingsData.OptionSet.PowerOnPassword = QStringLiteral("77");
    // The image was cleared just before, so the kept bytes come from the block replies parsed
    // above.
    PutPasswordBlock(DataPassword());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(ImageBuffer() + kPasswordBlock), 16),
              Hex("0102030405060708 37370000 0D0E0F10"));
    // The password globals are cleared so later tests see none.
    Data.SettingsData.OptionSet.PowerOnPassword = QString();
    TypedPassword.clear();
    ClearImageBuffer();
}

// Begin(24, 100, 1000) sets the deadline to the start plus 100 per byte plus one more 100. Each
// Feed moves it to 100 after that feed's time, and Complete turns true once the fed bytes, here 10
// and 14, reach 24.
TEST(SerialPort, ReadRuleDeadlines) {
    platform::ReadRule r;
    r.Begin(24, 100, 1000);
    EXPECT_DOUBLE_EQ(r.DeadlineMs(), 1000 + 2400 + 100);  // r*n + r in all
    r.Feed(10, 1050);
    EXPECT_DOUBLE_EQ(r.DeadlineMs(), 1150);  // r after the last byte
    EXPECT_FALSE(r.Complete());
    r.Feed(14, 1100);
    EXPECT_TRUE(r.Complete());
}

// A raw-mode pseudo-terminal pair gives ReadComm a real descriptor: bytes written to the master
// are read from the slave.
TEST(SerialPort, ABlockingReadReturnsByTheRule) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    grantpt(master);
    unlockpt(master);
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GT(slave, 0);
    termios t;
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);

    QByteArray got;
    const int64_t t0 = platform::MonotonicMs();
    // With nothing sent, ReadComm waits the full 3 * 20 + 20 = 80 ms; the bounds of 75 and 500
    // allow for timer slack.
    EXPECT_EQ(platform::ReadComm(slave, got, 3, 20), 0);  // nothing: 3*20 + 20 ms
    const int64_t waited = platform::MonotonicMs() - t0;
    EXPECT_GE(waited, 75);
    EXPECT_LT(waited, 500);

    ASSERT_EQ(::write(master, "ABCDE", 5), 5);
    // ReadComm stops at the requested count and leaves the rest queued. In the next read only two
    // bytes remain, so a 20 ms gap with no data ends it.
    EXPECT_EQ(platform::ReadComm(slave, got, 3, 50), 3);  // no more than asked
    EXPECT_EQ(got, "ABC");
    got.clear();
    EXPECT_EQ(platform::ReadComm(slave, got, 8, 20), 2);  // the gap ends it
    EXPECT_EQ(got, "DE");
    EXPECT_EQ(platform::WriteComm(slave, "xyz", 300), 3);
    // The tests expect descriptor 0 to read and write nothing and to make SetCommParams fail.
    EXPECT_EQ(platform::ReadComm(0, got, 3, 20), 0);
    EXPECT_EQ(platform::WriteComm(0, "xyz", 300), 0);
    EXPECT_FALSE(platform::SetCommParams(0, 921600, 8, 1, 0));
    EXPECT_TRUE(platform::SetCommParams(slave, 921600, 8, 1, 0));
    ::close(slave);
    ::close(master);
}

// ScaledMs multiplies by TQ58_TIME_SCALE when the variable parses as a number, and returns the
// input unchanged when it does not or is unset.
TEST(SerialPort, TimeScaleComesFromTheEnvironment) {
    qputenv("TQ58_TIME_SCALE", "0.01");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(1000), 10);
    qputenv("TQ58_TIME_SCALE", "nonsense");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(1000), 1000);
    qunsetenv("TQ58_TIME_SCALE");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(2500), 2500);
}
