// The feature flags of "Init.EXT" and the tool-mode choice.
#include <gtest/gtest.h>

#include <QFile>

#include "common/featureflags.h"
#include "platform/profile.h"
#include "testenv.h"

TEST(InitExt, ReadsMissingShortAndDamagedFiles) {
    testenv::TempHome home;
    // Filling the flags with 7 first shows that a missing file clears all 100 of them instead of
    // leaving the old values.
    InitExtFlags.fill(7);
    ReadInitExt();
    EXPECT_EQ(InitExtFlags, (std::array<unsigned char, 100>{}));
    EXPECT_FALSE(QFile::exists(home.file("Init.EXT")));  // reading creates nothing

    QByteArray forty;
    for (int i = 0; i < 40; ++i) forty.append(char(i + 1));
    home.write("Init.EXT", forty);
    ReadInitExt();
    // A 40-byte file sets only the first 40 flags, and the rest read as zero.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(InitExtFlags[size_t(i)], i < 40 ? i + 1 : 0) << i;

    home.write("Init.EXT", QByteArray());
    ReadInitExt();
    EXPECT_EQ(InitExtFlags, (std::array<unsigned char, 100>{}));
}

TEST(InitExt, DialogsWriteAllHundredBytesKeepingTheRest) {
    testenv::TempHome home;
    QByteArray file(100, '\0');
    // Bytes 11 to 99 get recognisable values so the checks can tell kept bytes from rewritten
    // ones. Only the first 60 bytes reach the file.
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
    // The 40 bytes the file never had are written back as zero.
    EXPECT_EQ(out.mid(60), QByteArray(40, '\0'));

    FeatureFlagsEdit annex = FeatureFlagsEdit::Annex();
    ASSERT_TRUE(annex.Commit({false, false, false, false, true, false}));
    out = home.read("Init.EXT");
    // The fifth Annex flag lands at byte 9, and byte 0 set by the extended commit is kept.
    EXPECT_EQ(out[9], 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out.mid(11, 49), file.mid(11, 49));
}

TEST(ToolMode, OkStoresTheBoxStateCancelNothing) {
    testenv::TempHome home;
    home.write("language/mysetup.ini", "[language]\r\nSkin=3\r\nSameName=1\r\n");
    SameName = 1;
    EXPECT_FALSE(ToolModeEdit::InitialState());
    ToolModeEdit::Commit(false);
    EXPECT_EQ(SameName, 0);
    const QString path = home.file("language/mysetup.ini");
    // Commit writes SameName into mysetup.ini as "0" and leaves the Skin key as it was.
    EXPECT_EQ(platform::GetProfileString("language", "SameName", "", 512, path), "0");
    EXPECT_EQ(platform::GetProfileString("language", "Skin", "", 512, path), "3");
    ToolModeEdit::Commit(true);
    EXPECT_EQ(SameName, 1);
}
