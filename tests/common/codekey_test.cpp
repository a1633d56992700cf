// The key text of encryption codes: the matrix encoding, its cursor and the
// 30-digit text of a key.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "common/codekey.h"

namespace {

TEST(CodeKey, EncodeKeyMatrixKnownTexts) {
    EXPECT_EQ(EncodeKeyMatrix("abc", 3), "8099913099");
    EXPECT_EQ(EncodeKeyMatrix("abcd", 4), "82186BC801C9");
    // Trailing blanks and everything from a NUL on do not count.
    EXPECT_EQ(EncodeKeyMatrix("abc  ", 3), "8099913099");
    EXPECT_EQ(EncodeKeyMatrix(QString("abc") + QChar(0) + "zz", 3), "8099913099");
    // A text of another length gives nothing.
    EXPECT_EQ(EncodeKeyMatrix("abcd", 3), "");
    EXPECT_EQ(EncodeKeyMatrix("ab", 3), "");
    EXPECT_EQ(EncodeKeyMatrix("", 1), "");
}

TEST(CodeKey, CursorVisitsEveryCellOnceAlongAntiDiagonals) {
    const int rowLimit = 5, bitLimit = 7;
    int row = rowLimit, bit = bitLimit;
    std::set<std::pair<int, int>> seen;
    int lastDiagonal = row + bit;
    do {
        EXPECT_TRUE(seen.insert({row, bit}).second);
        EXPECT_LE(row + bit, lastDiagonal);  // diagonals only go down
        lastDiagonal = row + bit;
        EXPECT_GE(row, 0);
        EXPECT_LE(row, rowLimit);
        EXPECT_GE(bit, 0);
        EXPECT_LE(bit, bitLimit);
    } while (NextMatrixBit(row, bit, rowLimit, bitLimit));
    EXPECT_EQ(seen.size(), static_cast<size_t>((rowLimit + 1) * (bitLimit + 1)));

    int d = 0;
    EXPECT_FALSE(WrapMatrixBit(d, row, bit, bitLimit));
    d = 3;
    ASSERT_TRUE(WrapMatrixBit(d, row, bit, bitLimit));
    EXPECT_EQ(d, 2);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(bit, 2);
}

TEST(CodeKey, KeyTextDependsOnTheLow16BitsOnly) {
    EXPECT_EQ(GetCodeKeyText(1), GetCodeKeyText(65537));
    EXPECT_EQ(GetCodeKeyText(65535), GetCodeKeyText(-1));
    EXPECT_NE(GetCodeKeyText(1), GetCodeKeyText(2));
    const QRegularExpression hex30("^[0-9A-F]{30}$");
    std::set<QString> texts;
    for (int v = 0; v <= 0xFFFF; v += 251) {
        const QString t = GetCodeKeyText(v);
        EXPECT_TRUE(hex30.match(t).hasMatch()) << t.toStdString();
        texts.insert(t);
    }
    for (int v : {-32768, 65535, 0x12345678}) EXPECT_TRUE(hex30.match(GetCodeKeyText(v)).hasMatch());
    // Different keys, different texts.
    EXPECT_EQ(texts.size(), static_cast<size_t>(0xFFFF / 251 + 1));
}

}  // namespace
