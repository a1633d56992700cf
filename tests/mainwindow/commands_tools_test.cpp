#include "commands_fixture.h"
#include "listio/listimport.h"

namespace {

TEST_F(CommandsTest, ExportIsShownModallyAndImportWithoutWaiting) {
    MnuToolOut_Click();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Export"});

    int shown = 0;
    const auto show = [&shown] { ++shown; };
    ImportDone = 0;
    MnuToolIn_Click(show);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(views.fullRedraws, 0);
    // The window was open and had applied an import: every grid is redrawn.
    ImportDone = -1;
    MnuToolIn_Click(show);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(views.fullRedraws, 1);
    ImportDone = 0;

    // While an import runs the commands wait.
    {
        ListImportScope running;
        EXPECT_TRUE(MainCommandsBusy());
        MnuToolOut_Click();
        EXPECT_FALSE(mnuFileSave_Click());
    }
    EXPECT_FALSE(MainCommandsBusy());
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Export"});
}

}  // namespace
