/*
 * Checks language text lookups, the language choice, the Init.EXT feature-flag file and the
 * tool-mode setting against a temporary home directory. Each test writes its own files through
 * testenv::TempHome, and tests that switch language restore language 1 through LanguageGuard. The
 * Init.EXT tests fix how missing, short and empty files are read, and that a commit rewrites all
 * 100 bytes, storing 1 for each set flag and keeping the bytes no dialog shows.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/language.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "testenv.h"

namespace {
// Restores language 1 at scope exit so later tests look texts up in English.
struct LanguageGuard {
    ~LanguageGuard() { SetLanguage(1); }
};
}  // namespace

// English texts stop at 254 bytes. In the Chinese file each character counts as two bytes: 127 of
// them fill 254 exactly, while "A" plus 127 would need 255, so one character fewer is kept. A
// section other than OTHER, or a missing file, gives an empty text.
TEST(FoundLangText, CapsAt254BytesWithoutSplittingCharacters) {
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

// The second write keeps the file size, so the lookup cannot rely on size and modification time
// alone to notice the change.
TEST(FoundLangText, SeesEditsThatKeepSizeAndTime) {
    testenv::TempHome home;
    LanguageGuard g;
    SetLanguage(1);
    home.writeLanguage("english.ini", "[OTHER]\n7=Alpha\n");
    EXPECT_EQ(GetLangText(7), "Alpha");
    home.writeLanguage("english.ini", "[OTHER]\n7=Omega\n");  // same size, same second
    EXPECT_EQ(GetLangText(7), "Omega");
}

// Entry i selects language i+1; entries 1 and 2 pick chinese.ini and Tchinese.ini, and the hook
// runs once per commit.
TEST(FoundLanguageChoice, CommitSwitchesFileAndRunsHook) {
    testenv::TempHome home;
    LanguageGuard g;
    SetLanguage(1);
    home.writeLanguage("english.ini", "[OTHER]\n1501=English\n1502=Simplified\n1503=Language\n1504=Traditional\n");
    int calls = 0;
    OnLanguageChanged = [&] { ++calls; };
    LanguageChoice c;
    EXPECT_EQ(c.Entries(), QStringList({"English", "Simplified", "Traditional"}));
    EXPECT_EQ(c.CurrentEntry(), 0);
    c.Commit(1);
    EXPECT_EQ(LanguageNo, 2);
    EXPECT_EQ(LanguageFile, "\\language\\chinese.ini");
    c.Commit(2);
    EXPECT_EQ(LanguageFile, "\\language\\Tchinese.ini");
    EXPECT_EQ(calls, 2);
    OnLanguageChanged = nullptr;
}

// The flags are prefilled with 7 so the test proves a missing file resets them all to zero, and
// reading must not create the file. A 40-byte file fills bytes 0 to 39 and zeroes the rest; an
// empty file zeroes everything.
TEST(FoundInitExt, ReadsMissingShortAndDamagedFiles) {
    testenv::TempHome home;
    InitExtFlags.fill(7);
    ReadInitExt();
    EXPECT_EQ(InitExtFlags, (std::array<unsigned char, 100>{}));
    EXPECT_FALSE(QFile::exists(home.file("Init.EXT")));  // reading creates nothing

    QByteArray forty;
    for (int i = 0; i < 40; ++i) forty.append(char(i + 1));
    home.write("Init.EXT", forty);
    ReadInitExt();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(InitExtFlags[size_t(i)], i < 40 ? i + 1 : 0) << i;

    home.write("Init.EXT", QByteArray());
    ReadInitExt();
    EXPECT_EQ(InitExtFlags, (std::array<unsigned char, 100>{}));
}

// The file holds 60 bytes: byte 3 is 2 and bytes 11 to 59 are non-zero. The Extended edit shows
// bytes 0 to 4 as five booleans. Its commit writes 100 bytes, with each set flag as 1, bytes 11 to
// 59 unchanged and bytes 60 to 99 zero, because the short file was read with zeros there.
TEST(FoundInitExt, DialogsWriteAllHundredBytesKeepingTheRest) {
    testenv::TempHome home;
    QByteArray file(100, '\0');
    for (int i = 11; i < 100; ++i) file[i] = char(200 + (i % 50));
    file[3] = 2;  // any non-zero value counts as on
    home.write("Init.EXT", file.left(60));
    ReadInitExt();
    FeatureFlagsEdit ext = FeatureFlagsEdit::Extended();
    EXPECT_EQ(ext.Load(), (std::vector<bool>{false, false, false, true, false}));
    ASSERT_TRUE(ext.Commit({true, false, false, true, false}));
    QByteArray out = home.read("Init.EXT");
    ASSERT_EQ(out.size(), 100);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[3], 1);  // stored as 1
    EXPECT_EQ(out.mid(11, 49), file.mid(11, 49));
    EXPECT_EQ(out.mid(60), QByteArray(40, '\0'));

    // The Annex commit sets its box 4 on byte 9, and byte 0 keeps the 1 from the Extended commit.
    FeatureFlagsEdit annex = FeatureFlagsEdit::Annex();
    ASSERT_TRUE(annex.Commit({false, false, false, false, true, false}));
    out = home.read("Init.EXT");
    EXPECT_EQ(out[9], 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out.mid(11, 49), file.mid(11, 49));
}

// The commit stores the box state in both SameName and the SameName key of language/mysetup.ini,
// and leaves other keys such as Skin as they were.
TEST(FoundToolMode, OkStoresTheBoxStateCancelNothing) {
    testenv::TempHome home;
    home.write("language/mysetup.ini", "[language]\r\nSkin=3\r\nSameName=1\r\n");
    SameName = 1;
    EXPECT_FALSE(ToolModeEdit::InitialState());
    ToolModeEdit::Commit(false);
    EXPECT_EQ(SameName, 0);
    const QString path = home.file("language/mysetup.ini");
    EXPECT_EQ(platform::GetProfileString("language", "SameName", "", 512, path), "0");
    EXPECT_EQ(platform::GetProfileString("language", "Skin", "", 512, path), "3");
    ToolModeEdit::Commit(true);
    EXPECT_EQ(SameName, 1);
}
