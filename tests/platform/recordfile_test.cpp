// Fixed-length record files.
#include <gtest/gtest.h>

#include "platform/recordfile.h"
#include "testenv.h"

using namespace platform;

TEST(RecordFile, ShortFilesReadZeroAndWritesDoNotTruncate) {
    testenv::TempHome home;
    const QString p = home.file("Setting.ini");
    QByteArray rec;
    // Reading a record from a file that does not exist yet succeeds and gives 8 zero bytes.
    EXPECT_TRUE(ReadRecord(p, 1, 8, &rec, true));
    EXPECT_EQ(rec, QByteArray(8, '\0'));
    // 13 bytes; writing 8 at record 1 replaces bytes 0 to 7, and the 5 'x' bytes after them stay.
    home.write("Setting.ini", QByteArray("\x01\x00\x02", 3) + QByteArray(10, 'x'));
    ASSERT_TRUE(WriteRecord(p, 1, QByteArray(8, 'A')));
    EXPECT_EQ(home.read("Setting.ini"), QByteArray(8, 'A') + QByteArray(5, 'x'));
}
