// Profile files: reads, writes that keep every other line, byte limits.
#include <gtest/gtest.h>

#include "platform/profile.h"
#include "testenv.h"

using namespace platform;

TEST(Profile, ReadsWritesAndKeepsOtherLines) {
    testenv::TempHome home;
    const QString p = home.file("a.ini");
    // CRLF line ends, a comment line, an upper-case section name and spaces around key and value;
    // the reads below find "comport" under "language" and get "3" with the spaces trimmed.
    home.write("a.ini", "; note\r\n[Other]\r\nx=1\r\n[LANGUAGE]\r\n  ComPort = 3 \r\nSkin=2\r\n");
    EXPECT_EQ(GetProfileString("language", "comport", "", 512, p), "3");
    EXPECT_EQ(GetProfileString("language", "missing", "dflt", 512, p), "dflt");
    // A missing section, or a file that does not exist, gives the default, here empty.
    EXPECT_EQ(GetProfileString("nosection", "x", "", 512, p), "");
    EXPECT_EQ(GetProfileString("Other", "x", "", 512, home.file("none.ini")), "");
    // The key is matched without case, so the ComPort line is replaced, not doubled; "New" is
    // added to the section.
    ASSERT_TRUE(WriteProfileString("language", "comPort", "7", p));
    ASSERT_TRUE(WriteProfileString("language", "New", "v", p));
    EXPECT_EQ(GetProfileString("language", "comPort", "", 512, p), "7");
    EXPECT_EQ(GetProfileString("language", "skin", "", 512, p), "2");
    EXPECT_EQ(GetProfileString("Other", "x", "", 512, p), "1");
    EXPECT_EQ(GetProfileString("language", "new", "", 512, p), "v");
    // The comment line before the first section survives the rewrites.
    EXPECT_TRUE(home.read("a.ini").startsWith("; note"));
    // Writing to a file that does not exist creates it.
    ASSERT_TRUE(WriteProfileString("s", "k", "1", home.file("fresh.ini")));
    EXPECT_EQ(GetProfileString("S", "K", "", 512, home.file("fresh.ini")), "1");
    // A value longer than the buffer is cut to bufSize - 1 bytes.
    EXPECT_EQ(GetProfileString("language", "skin", "", 1, p), "");
}
