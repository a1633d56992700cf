/*
 * Tests the progress counters that drive a two-bar window through a ProgressView. Steps are added
 * first and ProgressShow opens the window. Each ProgressTick advances the item bar, bar 1, and at
 * a step's end the step bar, bar 0. The window closes itself after the last item of the last step.
 * The tests check which redraws reach the view, how percents round, and that a reset, a new step
 * or a reopened window starts counting afresh.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "data/progress.h"

namespace {

// Records what the counters ask of the window.
class RecordingProgress : public ProgressView {
public:
    // Registers itself as the view when built and unregisters in its destructor.
    RecordingProgress() { SetProgressView(this); }
    ~RecordingProgress() override { SetProgressView(nullptr); }
    void Open(const QString& caption) override { log << "open " + caption; }
    void SetBar(int bar, int percent) override { log << QStringLiteral("bar%1=%2").arg(bar).arg(percent); }
    // Counted rather than logged, so the log holds only the drawing calls.
    void ProcessEvents() override { ++events; }
    void Close() override { log << "close"; }
    QStringList log;
    int events = 0;
};

class Progress : public ::testing::Test {
protected:
    // Each test starts with no steps and ends with the window closed, so counter state does not
    // carry over between tests.
    void SetUp() override { ProgressReset(); }
    void TearDown() override { ProgressClose(); }
    RecordingProgress view;
};

}  // namespace

TEST_F(Progress, TwoStepsMoveBothBarsAndCloseAfterTheLastItem) {
    ProgressAddStep(3);
    ProgressAddStep(2);
    ProgressShow("Saving");
    for (int i = 0; i < 5; ++i) ProgressTick();
    // Three items give 33 and 67. The third finishes step 1 of 2, so the step bar shows 50 and the
    // item bar restarts at 0. The next item gives 50, and the last one closes the window without
    // drawing 100.
    EXPECT_EQ(view.log, QStringList({"open Saving", "bar1=33", "bar1=67", "bar0=50", "bar1=0", "bar1=50", "close"}));
    EXPECT_FALSE(ProgressShown);
}

TEST_F(Progress, OneItemStepSkipsStraightToTheNextStep) {
    ProgressAddStep(1);
    ProgressAddStep(0);   // no empty steps
    ProgressAddStep(-5);
    ProgressAddStep(4);
    // Only the steps of 1 and 4 items count; 0 and -5 are ignored.
    EXPECT_EQ(ProgressSteps, 2);
    ProgressShow("x");
    // The single item finishes step 0 at once, so the step bar shows 50 and the item bar never
    // draws 100.
    ProgressTick();
    EXPECT_EQ(ProgressStep, 1);
    EXPECT_FALSE(view.log.contains("bar1=100"));
    EXPECT_EQ(ProgressBarValue[0], 50);
    EXPECT_TRUE(ProgressShown);
}

TEST_F(Progress, WindowWithoutStepsStaysUntilClosedAndCloseIsHarmlessWhenHidden) {
    // Closing a window that is not shown calls nothing on the view.
    ProgressClose();
    EXPECT_TRUE(view.log.isEmpty());
    ProgressShow("x");
    EXPECT_TRUE(ProgressShown);
    ProgressClose();
    ProgressClose();
    // A window with no steps stays open after Show until it is closed, and the second close is
    // ignored.
    EXPECT_EQ(view.log, QStringList({"open x", "close"}));
}

TEST_F(Progress, LongStepRedrawsOnlyWhenThePercentChanges) {
    ProgressAddStep(1000);
    ProgressShow("x");
    for (int i = 0; i < 999; ++i) ProgressTick();
    EXPECT_EQ(view.events, 100);  // 0.1 % .. 99.9 % rounds to 0..100: 1..100 change
    EXPECT_EQ(ProgressBarValue[1], 100);
    ProgressTick();
    EXPECT_FALSE(ProgressShown);
}

// A zero whole gives 0 instead of dividing by zero. ClampValue pins 120 to 100 and -1 to 0.
TEST(ProgressPercent, RoundsHalvesToEven) {
    EXPECT_EQ(ProgressPercent(1, 8), 12);   // 12.5
    EXPECT_EQ(ProgressPercent(3, 8), 38);   // 37.5
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    EXPECT_EQ(ClampValue(120, 0, 100), 100);
    EXPECT_EQ(ClampValue(-1, 0, 100), 0);
}

// The bar's percent follows part * 100 / whole item by item, whatever the
// step's size: every change drawn, none drawn twice, none skipped.
TEST_F(Progress, BarShowsTheRoundedPercentOfEveryItem) {
    // Sizes near 200 and 1000 items and up to 65535 exercise the rounding at both fine and coarse
    // item sizes. The loop stops before the last item, and the extra one-item step keeps the
    // window open.
    for (int items : {1, 2, 3, 7, 8, 199, 200, 201, 333, 1000, 1001, 9999, 10000, 65535}) {
        ProgressReset();
        ProgressAddStep(items);
        ProgressAddStep(1);
        ProgressShow("x");
        view.log.clear();
        int expected = 0;
        int changes = 0;
        for (int i = 1; i < items; ++i) {
            ProgressTick();
            const int percent = ClampValue(ProgressPercent(i, items), 0, 100);
            ASSERT_EQ(ProgressBarValue[1], percent) << items << " items, item " << i;
            if (percent != expected) ++changes;
            expected = percent;
        }
        // Each change adds one bar entry to the log, so the log's length must equal the changes
        // counted.
        EXPECT_EQ(view.log.count(), changes) << items << " items";
        ProgressClose();
    }
}

// Ticks that change nothing shown are only counted; a new operation, a new
// step or a reopened window must never inherit that from the one before.
TEST_F(Progress, TicksAfterANewStartAreShownAgain) {
    ProgressAddStep(1000);
    ProgressShow("first");
    for (int i = 0; i < 3; ++i) ProgressTick();  // 0.3 %: nothing to redraw
    // The ticks are still counted even though nothing was drawn.
    EXPECT_EQ(ProgressItem, 3);
    // Reset has to clear that count, so the first of two ticks in the next operation draws 50.
    ProgressReset();
    ProgressAddStep(2);
    ProgressShow("second");
    view.log.clear();
    ProgressTick();
    EXPECT_EQ(view.log, QStringList({"bar1=50"}));

    ProgressReset();
    ProgressAddStep(1000);
    ProgressAddStep(4);
    ProgressShow("third");
    for (int i = 0; i < 3; ++i) ProgressTick();
    // This moves on before the first step is finished. The next tick counts from zero in the
    // 4-item step: 1 of 4 = 25.
    ProgressNextStep();
    view.log.clear();
    ProgressTick();
    EXPECT_EQ(view.log, QStringList({"bar1=25"}));
}
