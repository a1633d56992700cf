// Whether a path may be written by replacing what it names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/filebytes.h"

// A fifo and two links stand beside the regular file so that each kind of path the cases name
// exists before the checks run.
TEST(FileBytes, OnlyNothingOrARegularFileIsReplaceable) {
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    const QString fifo = dir.filePath("fifo");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file, dir.filePath("to-file")));
    // A link counts by what it points at, as the cases show: the link to the file is replaceable,
    // the link to the fifo is not.
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("to-fifo")));
    // A path that does not exist yet counts as replaceable; a directory and a device node do not.
    const std::pair<QString, bool> cases[] = {
        {dir.filePath("new"), true}, {file, true},          {dir.filePath("to-file"), true},
        {fifo, false},               {dir.filePath("to-fifo"), false}, {dir.path(), false},
        {"/dev/null", false},
    };
    for (const auto& [path, replaceable] : cases) EXPECT_EQ(platform::IsReplaceableFile(path), replaceable) << path.toStdString();
}
