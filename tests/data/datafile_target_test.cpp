// Save and Save As over a path that names no regular file.
#include <sys/stat.h>

#include <QFileInfo>

#include "datafile_fixture.h"

// A FIFO where the data file would go is reported and left alone: neither
// replaced by the file nor written into (which would wait for a reader).
TEST_F(DataFileTest, SavingOverAFifoFailsAndLeavesIt) {
    DataFilePath = path("a.rdt");
    ASSERT_TRUE(SaveDataFile());
    ui.shown.clear();
    const QString fifo = path("fifo.rdt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    DataFilePath = fifo;
    const DataSet image = FileImage;
    EXPECT_FALSE(SaveDataFile());
    EXPECT_EQ(ui.texts(), QStringList{"FAILED"});
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_TRUE(FileImage == image);
}
