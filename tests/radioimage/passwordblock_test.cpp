// The password block kept from the radio and written back with the data's
// password.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/passwordblock.h"

namespace {
QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }
QByteArray Block() { return QByteArray(reinterpret_cast<const char*>(ImageBuffer() + kPasswordBlock), 16); }
}  // namespace

TEST(PasswordBlock, KeptBytesGoBackWithTheDataPassword) {
    const QByteArray read = Hex("0102030405060708 31323334 0D0E0F10");
    TakePasswordBlock(reinterpret_cast<const uint8_t*>(read.constData()));
    EXPECT_EQ(RadioPassword, "1234");

    // the data's password, padded with 00; its trailing blanks do not count
    ClearImageBuffer();
    ClearCommBlockMap();
    Data.SettingsData.OptionSet.PowerOnPassword = QStringLiteral("77");
    EXPECT_EQ(DataPassword(), "77");
    PutPasswordBlock(DataPassword());
    EXPECT_EQ(Block(), Hex("0102030405060708 37370000 0D0E0F10"));
    EXPECT_EQ(CommBlockMap()[kPasswordBlock / 16], 1);

    // a password in the radio ends at its first 00 or FF
    const QByteArray ended = Hex("00000000000000003132FF3400000000");
    EXPECT_EQ(PasswordOfBlock(reinterpret_cast<const uint8_t*>(ended.constData())), "12");

    Data.SettingsData.OptionSet.PowerOnPassword = QString();
    PasswordBlockBytes.fill(0);
    RadioPassword.clear();
    ClearImageBuffer();
    ClearCommBlockMap();
}
