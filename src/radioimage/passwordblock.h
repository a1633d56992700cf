#pragma once
// The radio's password block at radio address 0x2FA0020 (16 bytes): bytes 8
// to 11 hold the programming password as ASCII, ended early by 00 or FF. A job
// reads the block first; a write sends it back with the data's password.
#include <QString>
#include <array>
#include <cstdint>

constexpr uint32_t kPasswordBlock = 0x2FA0020;

extern std::array<uint8_t, 16> PasswordBlockBytes;  // as last read from the radio
extern QString RadioPassword;                       // the radio's password

// A password as compared: cut before the first NUL, trailing blanks removed.
QString TrimPassword(QString s);
// The password held in a 16-byte password block.
QString PasswordOfBlock(const uint8_t* block);
// Keeps a block read from the radio and its password.
void TakePasswordBlock(const uint8_t* block);
// The data's radio password: the optional settings' 4-character field.
QString DataPassword();
// Writes the kept block with the password into the write image and marks it.
void PutPasswordBlock(const QString& password);
