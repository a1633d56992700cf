// The feature-flag dialogs and the tool-mode dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "common/featureflags.h"
#include "common/forms/frm_featureflags.h"
#include "common/language.h"
#include "langhome_fixture.h"
#include "testenv.h"

TEST(FlagDialogs, FlagDialogsAndToolMode) {
    LangHome env;
    // All flags are cleared and two are preset, so the dialog's starting state and the file it
    // writes can both be checked.
    InitExtFlags.fill(0);
    InitExtFlags[6] = 3;
    InitExtFlags[50] = 9;
    {
        Frm_Annex annex;
        ASSERT_EQ(annex.Check1.size(), 6u);
        EXPECT_EQ(annex.Check1[5]->text(), "Digi Ana APRS");
        // The only nonzero flags are entries 6 and 50, so this box starts checked because of them.
        EXPECT_TRUE(annex.Check1[1]->isChecked());
        EXPECT_EQ(annex.CommandOK->text(), "OK!");
        annex.Check1[4]->setChecked(true);
        annex.CommandOK->click();
        EXPECT_EQ(annex.result(), QDialog::Accepted);
    }
    // OK writes a 100-byte Init.EXT. Entries 6 and 9 hold 1 after ticking Check1[4], and entry 50
    // keeps its preset 9.
    QByteArray file = env.home.read("Init.EXT");
    ASSERT_EQ(file.size(), 100);
    EXPECT_EQ(file[6], 1);
    EXPECT_EQ(file[9], 1);
    EXPECT_EQ(file[50], 9);
    {
        Frm_Extended ext;
        ext.Check1[0]->setChecked(true);
        // Cancel leaves the flags untouched, so entry 0 stays 0.
        ext.CommandCancel->click();
    }
    EXPECT_EQ(InitExtFlags[0], 0);

    // Check1 starts unticked while SameName is 1. Cancel keeps SameName, and OK stores the
    // unticked box as 0.
    SameName = 1;
    {
        Frm_ToolMode tm;
        EXPECT_FALSE(tm.Check1->isChecked());
        EXPECT_EQ(tm.windowTitle(), "Mode Select");
        tm.CommandCancel->click();
    }
    EXPECT_EQ(SameName, 1);
    {
        Frm_ToolMode tm;
        tm.CommandOK->click();
    }
    EXPECT_EQ(SameName, 0);
}
