#include "radiolink/password.h"

#include "radiolink/blockmap.h"
#include "radiolink/commhooks.h"
#include "radiolink/commstate.h"
#include "radiolink/image.h"

std::array<uint8_t, 16> PasswordBlockBytes{};
QString RadioPassword;
int PasswordOK = 0;
int CheckByPCTime = 0;

namespace {

uint32_t ReplyAddress(const QByteArray& r) {
    return uint32_t(uint8_t(r[1])) << 24 | uint32_t(uint8_t(r[2])) << 16 | uint32_t(uint8_t(r[3])) << 8 |
           uint32_t(uint8_t(r[4]));
}

// Trailing blanks removed, cut before the first NUL.
QString TrimPassword(QString s) {
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0) s.truncate(nul);
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

QString PasswordOfReply(const QByteArray& reply) {
    QString s;
    for (int i = 14; i <= 17 && i < reply.size(); ++i) {
        const uint8_t b = uint8_t(reply[i]);
        if (b == 0x00 || b == 0xFF) break;
        s += QChar(b);
    }
    return TrimPassword(s);
}

QString DataPassword() { return CommJobHooks().dataPassword ? TrimPassword(CommJobHooks().dataPassword()) : QString(); }

}  // namespace

bool ParsePasswordBlock(const QByteArray& reply) {
    if (reply.size() < 22 || ReplyAddress(reply) != kPasswordBlock) return false;
    RadioPassword = PasswordOfReply(reply);
    for (int i = 0; i < 16; ++i) PasswordBlockBytes[size_t(i)] = uint8_t(reply[6 + i]);
    return true;
}

bool IsRadioPasswordOK(const QByteArray& reply) {
    const QString radio = PasswordOfReply(reply);
    return radio.isEmpty() || radio == TypedPassword || radio == DataPassword();
}

void PutPasswordBlock() {
    uint8_t* img = ImageBuffer();
    for (int i = 0; i < 16; ++i) img[kPasswordBlock + uint32_t(i)] = PasswordBlockBytes[size_t(i)];
    const QString pw = DataPassword();
    for (int i = 0; i < 4; ++i) img[kPasswordBlock + 8 + uint32_t(i)] = i < pw.size() ? uint8_t(pw[i].unicode()) : 0;
    if (ShouldMarkArea(EpmAreaFlags[4])) MarkTouchedBlocks(kPasswordBlock, 16);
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
