/*
 * Keeps the 16-byte password block last read from the radio with its password, and rebuilds that
 * block in the write image with another password in bytes 8 to 11. TakePasswordBlock has to run
 * before PutPasswordBlock; otherwise the write image gets the zero-initialised bytes carrying only
 * the new password.
 */
#include "radioimage/passwordblock.h"

#include "data/dataset.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/pack_common.h"

std::array<uint8_t, 16> PasswordBlockBytes{};
QString RadioPassword;

// Cuts at the first NUL, then removes trailing spaces; for example "ab  " and "ab" followed by NUL
// and "x" both give "ab".
QString TrimPassword(QString s) {
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0) s.truncate(nul);
    while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
    return s;
}

QString PasswordOfBlock(const uint8_t* block) {
    QString s;
    // At most four bytes, 8 to 11, are read; each becomes the character whose code equals the
    // byte.
    for (int i = 8; i < 12; ++i) {
        if (block[i] == 0x00 || block[i] == 0xFF) break;
        s += QChar(block[i]);
    }
    return TrimPassword(s);
}

void TakePasswordBlock(const uint8_t* block) {
    RadioPassword = PasswordOfBlock(block);
    for (size_t i = 0; i < PasswordBlockBytes.size(); ++i) PasswordBlockBytes[i] = block[i];
}

QString DataPassword() { return TrimPassword(pack::FieldText(Data.SettingsData.OptionSet.PowerOnPassword)); }

void PutPasswordBlock(const QString& password) {
    uint8_t* img = ImageBuffer();
    for (int i = 0; i < 16; ++i) img[kPasswordBlock + uint32_t(i)] = PasswordBlockBytes[size_t(i)];
    for (int i = 0; i < 4; ++i)
        img[kPasswordBlock + 8 + uint32_t(i)] = i < password.size() ? uint8_t(password[i].unicode()) : 0;
    if (ShouldMarkArea(EpmAreaFlags[4])) MarkTouchedBlocks(kPasswordBlock, 16);
}
