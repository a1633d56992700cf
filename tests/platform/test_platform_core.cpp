#include <gtest/gtest.h>

#include <vector>

#include "common/fixedtext.h"
#include "common/langtext.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/recordfile.h"
#include "testenv.h"

using namespace platform;

TEST(CodePage, RoundTripsAndReplacesBadInput) {
    const QString cjk = QString::fromUtf8("中文名称");
    EXPECT_EQ(EncodeCp(cjk, 936).size(), 8);
    EXPECT_EQ(DecodeCp(EncodeCp(cjk, 936), 936), cjk);
    EXPECT_EQ(DecodeCp(EncodeCp(QString::fromUtf8("繁體"), 950), 950), QString::fromUtf8("繁體"));
    // A lone lead byte at the end is kept as a character of its own.
    QString bad = DecodeCp(QByteArray("AB\x81", 3), 936);
    EXPECT_TRUE(bad.startsWith("AB"));
    EXPECT_EQ(bad.size(), 3);
    // Characters with no mapping become '?'.
    EXPECT_EQ(EncodeCp(QString::fromUtf8("a中"), 1252), QByteArray("a?"));
    EXPECT_EQ(CpLeftChars(QString::fromUtf8("中文字"), 5, 936), QString::fromUtf8("中文"));
}

// Bytes a code page cannot decode where they stand (undefined in 1252, 0x80
// and 0xFF in 936, a lead byte alone or before a byte that cannot follow it)
// come back as the same bytes.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    struct Case {
        int cp;
        std::vector<QByteArray> contexts;  // "#" stands for the byte
    };
    const std::vector<QByteArray> all{"#", "# ", "A#", "#A", "#\x7f", "##", "x##", "#\x81"};
    // 950 maps a few pairs to characters that encode as another pair; only
    // contexts that form no such pair.
    const Case cases[] = {{1252, all}, {936, all}, {950, {"#", "# ", "A#", "#A", "#\x7f"}}};
    for (const Case& c : cases) {
        for (int b = 0; b <= 0xFF; ++b) {
            for (QByteArray bytes : c.contexts) {
                bytes.replace('#', char(b));
                EXPECT_EQ(EncodeCp(DecodeCp(bytes, c.cp), c.cp), bytes) << c.cp << ' ' << bytes.toHex().constData();
            }
        }
    }
    EXPECT_EQ(DecodeCp(QByteArray("\x81\x8d\x8f\x90\x9d"), 1252), QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d"));
    EXPECT_EQ(DecodeCp(QByteArray("\x80"), 936), QString::fromUtf16(u"\u20ac"));
    EXPECT_EQ(EncodeCp(QString::fromUtf16(u"\u20ac"), 936), QByteArray("\x80"));
    EXPECT_EQ(DecodeCp(QByteArray("\xff"), 936), QString(QChar(kRawByteBase + 0xFF)));
    // A kept byte counts one byte wherever texts are measured.
    EXPECT_EQ(CpByteLength(DecodeCp(QByteArray("A\x81"), 936), 936), 2);
}

TEST(FixedTextField, PadsAndCuts) {
    FixedText<4> t("AB");
    EXPECT_EQ(t.raw(), "AB  ");
    t = "ABCDEF";
    EXPECT_EQ(t.raw(), "ABCD");
}

// Blank fields share one buffer of spaces: editing one field's text must
// leave every other blank field (and the shared spaces) as they were.
TEST(FixedTextField, BlankFieldsStayBlankWhenAnotherChanges) {
    FixedText<3> a;
    FixedText<3> b = a;
    QString edited = b.raw();
    edited[0] = QLatin1Char('x');
    b = edited;
    EXPECT_EQ(b.raw(), "x  ");
    EXPECT_EQ(a.raw(), "   ");
    EXPECT_EQ(FixedText<3>().raw(), "   ");
    EXPECT_EQ(a.raw().utf16()[3], 0);  // still a terminated string for C callers
    EXPECT_EQ(FixedText<5>().raw(), "     ");
}

TEST(Profile, ReadsWritesAndKeepsOtherLines) {
    testenv::TempHome home;
    const QString p = home.file("a.ini");
    home.write("a.ini", "; note\r\n[Other]\r\nx=1\r\n[LANGUAGE]\r\n  ComPort = 3 \r\nSkin=2\r\n");
    EXPECT_EQ(GetProfileString("language", "comport", "", 512, p), "3");
    EXPECT_EQ(GetProfileString("language", "missing", "dflt", 512, p), "dflt");
    EXPECT_EQ(GetProfileString("nosection", "x", "", 512, p), "");
    EXPECT_EQ(GetProfileString("Other", "x", "", 512, home.file("none.ini")), "");
    ASSERT_TRUE(WriteProfileString("language", "comPort", "7", p));
    ASSERT_TRUE(WriteProfileString("language", "New", "v", p));
    EXPECT_EQ(GetProfileString("language", "comPort", "", 512, p), "7");
    EXPECT_EQ(GetProfileString("language", "skin", "", 512, p), "2");
    EXPECT_EQ(GetProfileString("Other", "x", "", 512, p), "1");
    EXPECT_EQ(GetProfileString("language", "new", "", 512, p), "v");
    EXPECT_TRUE(home.read("a.ini").startsWith("; note"));
    ASSERT_TRUE(WriteProfileString("s", "k", "1", home.file("fresh.ini")));
    EXPECT_EQ(GetProfileString("S", "K", "", 512, home.file("fresh.ini")), "1");
    // A value longer than the buffer is cut to bufSize - 1 bytes.
    EXPECT_EQ(GetProfileString("language", "skin", "", 1, p), "");
}

TEST(RecordFile, ShortFilesReadZeroAndWritesDoNotTruncate) {
    testenv::TempHome home;
    const QString p = home.file("Setting.ini");
    QByteArray rec;
    EXPECT_TRUE(ReadRecord(p, 1, 8, &rec, true));
    EXPECT_EQ(rec, QByteArray(8, '\0'));
    home.write("Setting.ini", QByteArray("\x01\x00\x02", 3) + QByteArray(10, 'x'));
    ASSERT_TRUE(WriteRecord(p, 1, QByteArray(8, 'A')));
    EXPECT_EQ(home.read("Setting.ini"), QByteArray(8, 'A') + QByteArray(5, 'x'));
}

TEST(LangText, LooksUpTheCurrentFile) {
    testenv::TempHome home;
    home.writeLanguage("chinese.ini", QString::fromUtf8("[OTHER]\n5=中文\n"));
    LanguageFile = "\\language\\chinese.ini";
    EXPECT_EQ(GetLangText(5), QString::fromUtf8("中文"));
    EXPECT_EQ(GetLangText(6), "");
    LanguageFile = "\\language\\english.ini";
}
