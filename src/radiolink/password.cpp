/*
 * Checks the password block that the radio sends and backs the password prompt and the
 * transfer-scope dialog. ParsePasswordBlock stores a matching reply's block, and IsRadioPasswordOK
 * compares the block's password with TypedPassword and the data's password. The dialog classes
 * only read and write TypedPassword, PasswordOK and CommScope.
 */
#include "radiolink/password.h"

#include "radioimage/image.h"
#include "radioimage/passwordblock.h"
#include "radiolink/commstate.h"

int PasswordOK = 0;

namespace {

// Reads reply bytes 1..4 as a big-endian address; e.g. bytes 01 02 03 04 give 0x01020304.
uint32_t ReplyAddress(const QByteArray& r) {
    return uint32_t(uint8_t(r[1])) << 24 | uint32_t(uint8_t(r[2])) << 16 | uint32_t(uint8_t(r[3])) << 8 |
           uint32_t(uint8_t(r[4]));
}

// The block carried by a block reply; bytes beyond a short reply read as 00.
std::array<uint8_t, 16> ReplyBlock(const QByteArray& reply) {
    std::array<uint8_t, 16> block{};
    // Block bytes start at reply offset 6, so a 22-byte reply fills all 16.
    for (int i = 0; i < 16 && 6 + i < reply.size(); ++i) block[size_t(i)] = uint8_t(reply[6 + i]);
    return block;
}

}  // namespace

bool ParsePasswordBlock(const QByteArray& reply) {
    // 22 bytes reach the block's last byte (6 + 16); a shorter reply or another address leaves the
    // stored block untouched.
    if (reply.size() < 22 || ReplyAddress(reply) != kPasswordBlock) return false;
    TakePasswordBlock(ReplyBlock(reply).data());
    return true;
}

bool IsRadioPasswordOK(const QByteArray& reply) {
    const QString radio = PasswordOfBlock(ReplyBlock(reply).data());
    // An empty password in the radio accepts any typed text.
    return radio.isEmpty() || radio == TypedPassword || radio == DataPassword();
}
QString PasswordPrompt::Load() {
    PasswordOK = 0;
    const QString shown = TypedPassword;
    PasswordOK = -1;
    return shown;
}

void PasswordPrompt::Accept(const QString& text) { TypedPassword = TrimPassword(text.left(4)); }

void CommObjLogic::Load(bool& contacts, bool& other) {
    contacts = CommScope[0] != 0;
    other = CommScope[1] != 0;
}

void CommObjLogic::Accept(bool contacts, bool other) {
    CommScope[0] = contacts ? 1 : 0;
    CommScope[1] = other ? 1 : 0;
}
