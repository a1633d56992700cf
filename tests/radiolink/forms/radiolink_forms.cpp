// The radio link's windows: a write job through the real progress window and
// password prompt, and the port chooser following a port that appears.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms/qtui.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "radiolink/forms/frm_comset.h"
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

TEST(RadioLinkForms, WriteJobRunsInTheProgressWindowAndAsksForThePassword) {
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

TEST(RadioLinkForms, PortChooserListsANewPortWithinThreeSecondsAndStoresIt) {
    testenv::TempHome home;
    home.write("language/mysetup.ini", "[language]\r\n");
    FrmComSet dlg;
    dlg.show();
    EXPECT_EQ(dlg.Combo1->findText("COM7"), -1);
    radiosim::RadioSim sim;
    ASSERT_TRUE(sim.Open(home.path(), 7));
    // Re-listed every three seconds; the wait allows for a busy machine.
    EXPECT_EQ(dlg.ReShowComPortTimer.interval(), 3000);
    EXPECT_TRUE(dlg.ReShowComPortTimer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.Combo1->findText("COM7") >= 0; }, 20000));
    const int i = dlg.Combo1->findText("COM7");
    ASSERT_GE(i, 0);
    EXPECT_EQ(dlg.Combo1->itemData(i).toInt(), 7);
    EXPECT_EQ(dlg.Combo1->itemData(i, Qt::ToolTipRole).toString(), home.file("ports/COM7"));
    dlg.Combo1->setCurrentIndex(i);
    emit dlg.Combo1->activated(i);
    dlg.CommandOK->click();
    EXPECT_EQ(ComPortNo, 7);
    EXPECT_EQ(platform::GetProfileString("language", "comPort", "", 64, platform::AppPath("\\language\\mysetup.ini")),
              "7");
}

TEST(RadioLinkForms, RegistersItsFormsWithTheWindowServices) {
    platform::QtUi ui;
    RegisterRadioLinkForms(ui);
    for (const char* name : {"FrmProgress", "FrmPassWord", "FrmComSet", "Frm_TimeCheck", "Frm_Comm_Obj"})
        EXPECT_TRUE(ui.HasForm(name)) << name;
    EXPECT_EQ(ShowRadioLinkForm("Frm_Other"), -1);
    ResetCommJobHooks();
}
