#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "data/forms/frm_showprogress.h"

TEST(ProgressWindow, CountersDriveTheBarsAndCloseTheWindow) {
    ProgressWindowView view;
    SetProgressView(&view);
    ProgressReset();
    ProgressAddStep(3);
    ProgressAddStep(2);
    ProgressShow("Saving");
    ASSERT_NE(view.form(), nullptr);
    EXPECT_TRUE(view.form()->isVisible());
    EXPECT_EQ(view.form()->Label1->text(), "Saving");
    ProgressTick();
    ProgressTick();
    ProgressTick();
    EXPECT_EQ(view.form()->ProgressBar1[0]->value(), 50);
    EXPECT_EQ(view.form()->ProgressBar1[1]->value(), 0);
    ProgressTick();
    ProgressTick();
    EXPECT_EQ(view.form(), nullptr);
    SetProgressView(nullptr);
}
