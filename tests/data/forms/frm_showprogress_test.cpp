/*
 * Checks the progress window: steps and ticks drive its two bars and the last tick closes it, and
 * an import's window opens centred on its owner dialog, with any message box asked while it shows
 * opening centred on it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

#include "data/forms/frm_showprogress.h"
#include "qtservices.h"

TEST(ProgressWindow, CountersDriveTheBarsAndCloseTheWindow) {
    ProgressWindowView view;
    SetProgressView(&view);
    // Two steps of 3 and 2 ticks; after the first step's three ticks bar 0 reads 50 and bar 1
    // reads 0, and the fifth tick ends the last step and closes the window, so form() is null.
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
    // Unset, so later tests do not reach a view that has gone out of scope.
    SetProgressView(nullptr);
}

// The progress window of an import opens centred on the dialog that started
// it, and a question asked while it shows (a duplicate name, a read error)
// opens centred on the progress window.
TEST(ProgressWindow, OpensOnItsOwnerAndQuestionsOpenOnIt) {
    testenv::QtServices services;
    services.main.setGeometry(20, 20, 500, 400);
    QDialog owner(&services.main);
    owner.setObjectName("Frm_Import");
    owner.show();
    owner.setGeometry(400, 250, 320, 260);
    QApplication::processEvents();

    // Modal to the whole application and owned by the import dialog; centring allows up to 4
    // pixels of difference.
    ProgressWindowView view(&owner, Qt::ApplicationModal);
    view.Open("Importing");
    QApplication::processEvents();
    Frm_ShowProgress* progress = view.form();
    ASSERT_NE(progress, nullptr);
    EXPECT_LE((progress->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 4)
        << progress->frameGeometry().x() << "," << progress->frameGeometry().y();

    QRect box;
    QWidget* boxOwner = nullptr;
    // Polls every 5 ms for the modal message box, records its frame and parent, then clicks its
    // first button so the blocking MsgBox call returns.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible()) return;
        box = shown->frameGeometry();
        boxOwner = shown->parentWidget();
        shown->buttons().first()->click();
    });
    timer.start();
    platform::MsgBox("The same name again: number it?", platform::MsgButtons::YesNo);
    EXPECT_EQ(boxOwner, progress);
    EXPECT_LE((box.center() - progress->frameGeometry().center()).manhattanLength(), 4)
        << box.center().x() << "," << box.center().y();
    view.Close();
}
