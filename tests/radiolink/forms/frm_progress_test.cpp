// A write job through the real progress window and password prompt against the
// simulated radio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "radiolink/forms/frm_password.h"
#include "radiolink/forms/frm_progress.h"
#include "radiolink/forms/radiolinkforms.h"
#include "simlink.h"

namespace {

// Scripted messages, real radio-link windows.
class FormsUi : public testenv::ScriptedUi {
public:
    int ShowForm(const QString& name) override {
        formsShown << name;
        return ShowRadioLinkForm(name);
    }
};

}  // namespace

TEST(FrmProgress, WriteJobRunsInTheProgressWindowAndAsksForThePassword) {
    testenv::SimLink link;
    FormsUi ui;  // replaces the link's scripted services
    link.sim.SetPassword("4321");
    int ticks = 0, maxProgress = -1;
    QString progressTitle;
    bool typed = false, seen = false;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        QWidget* w = QApplication::activeModalWidget();
        if (auto* p = qobject_cast<FrmProgress*>(w); p && !seen) {
            // Polling can miss the last step before the window closes, so
            // follow the bar's own changes once the window is up.
            seen = true;
            maxProgress = p->ProgressBar1->value();
            progressTitle = p->windowTitle();
            QObject::connect(p->ProgressBar1, &QProgressBar::valueChanged,
                             [&](int v) { maxProgress = std::max(maxProgress, v); });
        }
        if (auto* pw = qobject_cast<FrmPassWord*>(w); pw && !typed) {
            typed = true;
            pw->Text1->setText("4321");
            pw->CommandOK->click();
        }
    });
    watch.start();
    EXPECT_TRUE(StartRadioJob(2));
    watch.stop();
    EXPECT_TRUE(typed);
    EXPECT_EQ(TypedPassword, "4321");
    EXPECT_EQ(maxProgress, 100);
    EXPECT_EQ(progressTitle, "T99101");
    EXPECT_GT(ticks, 5);  // the window stayed alive during the job
    EXPECT_EQ(ui.texts(), QStringList{"T2005"});
    EXPECT_EQ(ui.formsShown, (QStringList{"FrmProgress", "FrmPassWord"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
