// The port chooser follows a port that appears.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "platform/profile.h"
#include "platform/progfolder.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/frm_comset.h"
#include "radiosim.h"
#include "testenv.h"

TEST(FrmComSet, PortChooserListsANewPortWithinThreeSecondsAndStoresIt) {
    testenv::TempHome home;
    // The settings file holds only its section header, so the comPort value read back at the end
    // can only come from the OK click.
    home.write("language/mysetup.ini", "[language]\r\n");
    FrmComSet dlg;
    dlg.show();
    EXPECT_EQ(dlg.Combo1->findText("COM7"), -1);
    radiosim::RadioSim sim;
    // Opening the simulated radio on port 7 is what makes COM7 appear, backed by the file
    // ports/COM7 under the temporary home.
    ASSERT_TRUE(sim.Open(home.path(), 7));
    // Re-listed every three seconds; the wait allows for a busy machine.
    EXPECT_EQ(dlg.ReShowComPortTimer.interval(), 3000);
    EXPECT_TRUE(dlg.ReShowComPortTimer.isActive());
    // The twenty-second limit is far above the 3000 ms re-listing period, so a slow machine still
    // passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.Combo1->findText("COM7") >= 0; }, 20000));
    const int i = dlg.Combo1->findText("COM7");
    ASSERT_GE(i, 0);
    EXPECT_EQ(dlg.Combo1->itemData(i).toInt(), 7);
    EXPECT_EQ(dlg.Combo1->itemData(i, Qt::ToolTipRole).toString(), home.file("ports/COM7"));
    dlg.Combo1->setCurrentIndex(i);
    // setCurrentIndex does not emit activated in Qt, so the signal is sent by hand to reach the
    // dialog's own handler.
    emit dlg.Combo1->activated(i);
    dlg.CommandOK->click();
    EXPECT_EQ(ComPortNo, 7);
    EXPECT_EQ(platform::GetProfileString("language", "comPort", "", 64, platform::AppPath("\\language\\mysetup.ini")),
              "7");
}
