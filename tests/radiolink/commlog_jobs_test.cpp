// The communication log during a job: kept while logging is off and offered
// after a read.
#include <gtest/gtest.h>

#include "radiolink/commlog.h"
#include "simlink.h"

using platform::MsgAnswer;
using testenv::SimLink;

TEST(CommLogJobs, LogIsKeptWhileOffAndOfferedAfterARead) {
    SimLink link;
    SetImageUnpacker([] {});
    CommLogOn = -1;
    link.ui.answer(MsgAnswer::No);
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_TRUE(link.messages().contains(QString::fromUtf8("显示通信数据")));
    EXPECT_TRUE(CommLogLine(0).startsWith(QString::fromUtf8("打开串口:")));
    QStringList lines;
    for (long i = 0; i < CommLogCount; ++i) lines << CommLogLine(i);
    EXPECT_TRUE(lines.contains("PC Tx:50 52 4F 47 52 41 4D "));
    EXPECT_TRUE(lines.contains("PC Rx:4C 4B 06 "));
    EXPECT_TRUE(lines.contains(QString("PC Tx:") + "45 4E 44 "));

    // Off: a job adds nothing, the earlier lines stay, and nothing is asked.
    CommLogOn = 0;
    const long count = CommLogCount;
    const QString first = CommLogLine(0);
    const int shown = int(link.messages().size());
    ASSERT_TRUE(StartRadioJob(1));
    EXPECT_EQ(CommLogCount, count);
    EXPECT_EQ(CommLogLine(0), first);
    EXPECT_FALSE(link.messages().mid(shown).contains(QString::fromUtf8("显示通信数据")));
}
