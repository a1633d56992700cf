// Language texts: lookups in the current language file, their byte limit and
// edits seen while the program runs.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "common/language.h"
#include "platform/codepage.h"
#include "testenv.h"

namespace {
struct LanguageGuard {
    ~LanguageGuard() { SetLanguage(1); }
};
}  // namespace

TEST(LangText, CapsAt254BytesWithoutSplittingCharacters) {
    testenv::TempHome home;
    LanguageGuard g;
    const QString cjk150 = QString::fromUtf8("中").repeated(150);
    home.writeLanguage("english.ini", "[OTHER]\n1=" + QString(300, 'x') + "\n");
    home.writeLanguage("chinese.ini", "[OTHER]\n1=" + cjk150 + "\n2=A" + cjk150 + "\n");
    SetLanguage(1);
    EXPECT_EQ(GetLangText(1), QString(254, 'x'));
    EXPECT_EQ(GetLangText(99999), "");
    EXPECT_EQ(GetLangText(1, "MSG"), "");
    SetLanguage(2);
    EXPECT_EQ(GetLangText(1), cjk150.left(127));
    // Byte 255 would be the second half of a character: it is dropped whole.
    EXPECT_EQ(GetLangText(2), "A" + cjk150.left(126));
    SetLanguage(3);  // no such file
    EXPECT_EQ(GetLangText(1), "");
}

TEST(LangText, SeesEditsThatKeepSizeAndTime) {
    testenv::TempHome home;
    LanguageGuard g;
    SetLanguage(1);
    home.writeLanguage("english.ini", "[OTHER]\n7=Alpha\n");
    EXPECT_EQ(GetLangText(7), "Alpha");
    home.writeLanguage("english.ini", "[OTHER]\n7=Omega\n");  // same size, same second
    EXPECT_EQ(GetLangText(7), "Omega");
}

TEST(LangText, LooksUpTheCurrentFile) {
    testenv::TempHome home;
    home.writeLanguage("chinese.ini", QString::fromUtf8("[OTHER]\n5=中文\n"));
    LanguageFile = "\\language\\chinese.ini";
    EXPECT_EQ(GetLangText(5), QString::fromUtf8("中文"));
    EXPECT_EQ(GetLangText(6), "");
    LanguageFile = "\\language\\english.ini";
}
