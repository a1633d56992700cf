#include <gtest/gtest.h>

#include "common/textnum.h"
#include "platform/locale.h"

namespace {
const QChar NUL(0);
struct LocaleGuard {
    explicit LocaleGuard(long lcid) { platform::SetLocaleOverride(lcid); }
    ~LocaleGuard() { platform::SetLocaleOverride(std::nullopt); }
};
}  // namespace

TEST(TextNum, FieldTexts) {
    EXPECT_EQ(RTrimNul("AB   "), "AB");
    EXPECT_EQ(RTrimNul(QString("AB") + NUL + "CD"), "AB");
    EXPECT_EQ(RTrimNul(QString("AB ") + NUL), "AB ");  // spaces before a NUL remain
    EXPECT_EQ(RTrimNul(""), "");
    EXPECT_EQ(TrimNul(QString("  AB") + NUL + "  "), "AB");
}

TEST(TextNum, AnsiByteLimits) {
    const QString nine = QString::fromUtf8("一二三四五六七八九");
    {
        LocaleGuard g(0x804);
        EXPECT_FALSE(IsAnsiTooLong(QString(16, 'a'), 16));
        EXPECT_TRUE(IsAnsiTooLong(QString(17, 'a'), 16));
        EXPECT_TRUE(IsAnsiTooLong(nine, 16));
        EXPECT_EQ(LeftAnsi(nine, 16), nine.left(8));
        // A double-byte character split by the limit is left out whole.
        EXPECT_EQ(LeftAnsi("A" + nine, 16), "A" + nine.left(7));
        EXPECT_FALSE(IsAnsiTooLong("", 0));
        EXPECT_EQ(LeftAnsi("", 4), "");
    }
    {
        LocaleGuard g(0x409);  // a Western code page has no double-byte characters
        EXPECT_FALSE(IsAnsiTooLong(nine, 9));
    }
}

// One byte of the system code page per character: what the radio's
// one-byte name fields take. A byte that the code page cannot decode comes
// back as its own character and is one byte again.
TEST(TextNum, SingleAnsiBytes) {
    const struct {
        long lcid;
        char16_t c;
        bool single;
    } cases[] = {
        {0x804, u'A', true},  {0x804, 0x01, true},   {0x804, u'\u4E2D', false}, {0x804, u'\u00E9', false},
        {0x804, 0xF881, true}, {0x409, u'\u00E9', true}, {0x409, 0x0081, true},   {0x409, u'~', true},
    };
    for (const auto& c : cases) {
        LocaleGuard g(c.lcid);
        EXPECT_EQ(IsSingleAnsiByte(QChar(c.c)), c.single) << std::hex << c.lcid << " " << int(c.c);
    }
}

TEST(TextNum, FileTitle) {
    EXPECT_EQ(FileTitleOf("C:\\data\\a.rdt"), "a.rdt");
    EXPECT_EQ(FileTitleOf("/home/u/x/b.rdt"), "b.rdt");
    EXPECT_EQ(FileTitleOf("mixed/dir\\c.rdt"), "c.rdt");
    EXPECT_EQ(FileTitleOf("plain.rdt"), "plain.rdt");
    EXPECT_EQ(FileTitleOf("dir\\"), "");
}
