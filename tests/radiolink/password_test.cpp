// The password block of a block reply, and the comparison of the radio's
// password with the typed and the data's.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "radioimage/passwordblock.h"
#include "radiolink/commstate.h"
#include "radiolink/password.h"

namespace {
// This parses a spaced hex string into bytes; QByteArray::fromHex skips the spaces.
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
}  // namespace

TEST(Password, BlockDecodingAndComparison) {
    TypedPassword.clear();
    // A block reply is built as 57, address 02FA0020, length 10, sixteen data bytes with the
    // password in bytes 8 to 11, then 00 and 06.
    auto reply = [](const char* pw8to11) {
        QByteArray r = Hex("57 02FA0020 10 0102030405060708") + Hex(pw8to11) + Hex("0D0E0F10");
        r.append(char(0));
        r.append(char(6));
        return r;
    };
    // A reply for address 02FA0030 is not accepted as the password block.
    EXPECT_FALSE(ParsePasswordBlock(Hex("57 02FA0030 10 00000000000000000000000000000000 00 06")));
    ASSERT_TRUE(ParsePasswordBlock(reply("31323334")));
    // Bytes 31 32 33 34 read as "1234".
    EXPECT_EQ(RadioPassword, "1234");
    EXPECT_EQ(PasswordBlockBytes[0], 0x01);  // the block is kept for the write
    EXPECT_EQ(PasswordBlockBytes[15], 0x10);

    struct Case {
        const char* radio;
        QString data, typed;
        bool ok;
    };
    // A radio password of FF or 00 bytes passes any input. Otherwise either the data's or the
    // typed password must match, with NUL padding and trailing spaces ignored; "abcd" against
    // "ABCD" fails, so case counts.
    const Case cases[] = {
        {"FFFFFFFF", "", "", true},   {"00000000", "9", "", true},  {"31323334", "1234", "", true},
        {"31323334", "", "1234", true}, {"31323334", "", "", false}, {"31320000", "12", "", true},
        {"31323334", "1234 ", "", true}, {"61626364", "ABCD", "", false},
    };
    for (const Case& c : cases) {
        Data.SettingsData.OptionSet.PowerOnPassword = c.data;
        TypedPassword = c.typed;
        EXPECT_EQ(IsRadioPasswordOK(reply(c.radio)), c.ok) << c.radio;
    }

    // The shared password globals are cleared so later tests start without a password.
    Data.SettingsData.OptionSet.PowerOnPassword = QString();
    TypedPassword.clear();
}
