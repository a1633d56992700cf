#pragma once
// The key text of an ordinary encryption code: the key itself is never shown;
// the code editor and the code grid show instead 30 hexadecimal digits made
// from the key's low 16 bits, a fixed salt and a checksum, with the bits
// spread over a matrix read along its anti-diagonals. Different low 16 bits
// always give different texts.
#include <QString>
#include <cstdint>

// The 30-digit key text of value (only its low 16 bits count).
QString GetCodeKeyText(int32_t value);

// text (trailing blanks and everything from a NUL on removed) must have
// exactly n characters, else the result is "". Its two halves are
// interleaved, two checksum bytes are appended (the sum of the character
// codes, low byte then high byte), and the bits of those n + 2 bytes are read
// along the anti-diagonals of the byte matrix into n + 2 output bytes, given
// as 2 x (n + 2) upper-case hexadecimal digits. Characters are taken by
// their 8-bit code (Latin-1; a character above it counts as 0).
QString EncodeKeyMatrix(const QString& text, int n);

// One step of the matrix cursor (row, bit): along the current anti-diagonal
// (row + bit constant) to the next row and the lower bit, or to the start of
// the next anti-diagonal. False when every cell of rows 0..rowLimit and bits
// 0..bitLimit has been visited.
bool NextMatrixBit(int& row, int& bit, int rowLimit, int bitLimit);

// Moves the cursor to the start of anti-diagonal diagonal - 1 (its highest
// bit, at most bitLimit); diagonal is updated. False when there is none.
bool WrapMatrixBit(int& diagonal, int& row, int& bit, int bitLimit);
