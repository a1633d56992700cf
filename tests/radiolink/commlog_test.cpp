/*
 * Tests for the communication log. They check how byte frames and text events become lines, how
 * the log is split into pages of a thousand lines, how a full log refuses new lines, and when the
 * question about showing the log after a read is asked. The tests share the global log state, so
 * each one empties the log first and puts back any flag it changes.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "radiolink/commlog.h"
#include "radiolink/commstate.h"
#include "testenv.h"

namespace {
void FillLog(long n) {
    ClearCommLog();
    for (long i = 0; i < n; ++i) CommLogBytes(QByteArray(1, char(i & 0xFF)), 1);
}
}  // namespace

TEST(CommLog, FormatsFramesAndEvents) {
    ClearCommLog();
    CommLogBytes(QByteArrayLiteral("PROGRAM"), 0);
    // The explicit size of 3 keeps the zero byte; a plain C-string constructor would stop at it.
    CommLogBytes(QByteArray("\x06\xFF\x00", 3), 1);
    CommLogText(QString::fromUtf8("打开串口"));
    ASSERT_EQ(CommLogCount, 3);
    EXPECT_EQ(CommLogLine(0), "PC Tx:50 52 4F 47 52 41 4D ");
    EXPECT_EQ(CommLogLine(1), "PC Rx:06 FF 00 ");
    // A text event gets a colon and an hh:mm:ss time added, so only the pattern can be checked.
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^打开串口:\\d\\d:\\d\\d:\\d\\d$")).match(CommLogLine(2)).hasMatch())
        << CommLogLine(2).toStdString();
    // Emptying the log and logging again overwrites the old lines.
    ClearCommLog();
    CommLogBytes(QByteArray("\x01", 1), 0);
    EXPECT_EQ(CommLogCount, 1);
    EXPECT_EQ(CommLogLine(0), "PC Tx:01 ");
    // An index past the count reads as empty even though a longer line was stored there before.
    EXPECT_EQ(CommLogLine(1), "");
}

TEST(CommLog, PagesByThousandLines) {
    struct Case {
        long lines;
        long lastPage;
        long page;
        long shown;
        long firstNumber;
    };
    // With 1000 lines the last page index is 1 and that page is empty, while page 0 is full. With
    // 2500 lines, page 2 holds the last 500 lines. A firstNumber of -1 means there is no first
    // line to check.
    for (const Case& c : {Case{0, 0, 0, 0, -1}, Case{1000, 1, 1, 0, -1}, Case{1000, 1, 0, 1000, 0},
                          Case{2500, 2, 2, 500, 2000}}) {
        FillLog(c.lines);
        EXPECT_EQ(CommLogLastPage(), c.lastPage) << c.lines;
        const QStringList page = CommLogPageLines(c.page);
        EXPECT_EQ(page.size(), c.shown) << c.lines << " page " << c.page;
        if (c.firstNumber >= 0) {
            EXPECT_TRUE(page.first().startsWith(QString::number(c.firstNumber) + "--PC Rx:"));
        }
    }
    FillLog(2500);
    EXPECT_EQ(CommLogPageLines(2).last(), "2499--PC Rx:C3 ");
}

TEST(CommLog, FullLogRefusesFurtherLines) {
    testenv::ScriptedUi ui;
    ClearCommLog();
    // Setting the count directly makes the log full without writing eight million lines.
    CommLogCount = kCommLogMaxIndex + 1;  // every index 0..2^23 is taken
    CommLogText("x");
    CommLogBytes(QByteArray("\x01", 1), 0);
    EXPECT_EQ(CommLogCount, kCommLogMaxIndex + 1);
    // Each refused call shows one message and leaves the count as it was.
    EXPECT_EQ(ui.texts(), QStringList({"Out Log!", "Out Log!"}));
    ClearCommLog();
}

TEST(CommLog, QuestionAfterReadOnlyWhileLogging) {
    testenv::ScriptedUi ui;
    CommLogOn = 0;
    EXPECT_FALSE(AskShowCommLogAfterRead());
    EXPECT_TRUE(ui.shown.empty());

    // Any nonzero CommLogOn counts as logging. Each answer shows the same Yes/No question, and
    // only Yes opens the viewer.
    CommLogOn = -1;
    ui.answer(platform::MsgAnswer::No);
    EXPECT_FALSE(AskShowCommLogAfterRead());
    ui.answer(platform::MsgAnswer::Yes);
    EXPECT_TRUE(AskShowCommLogAfterRead());
    EXPECT_EQ(ui.texts(), QStringList({QString::fromUtf8("显示通信数据"), QString::fromUtf8("显示通信数据")}));
    EXPECT_EQ(ui.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ui.formsShown, QStringList({"Frm_ShowLog"}));
    // Logging is switched back off so later tests start without the question.
    CommLogOn = 0;
}
