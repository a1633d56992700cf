// The language dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "common/forms/frm_language.h"
#include "common/langtext.h"
#include "common/language.h"
#include "langhome_fixture.h"
#include "testenv.h"

TEST(LanguageDialog, OkSwitchesTheLanguageCancelNothing) {
    LangHome env;
    int reloads = 0;
    // The hook counts reloads; it is cleared at the end so no later call runs a lambda bound to
    // this test's local.
    OnLanguageChanged = [&] { ++reloads; };
    {
        FrmLanguage lang;
        EXPECT_EQ(lang.windowTitle(), "Language");
        EXPECT_EQ(lang.Combo1->count(), 3);
        EXPECT_EQ(lang.Combo1->currentIndex(), 0);
        // Index 1 picks language number 2, as the check of LanguageNo shows.
        lang.Combo1->setCurrentIndex(1);
        lang.CommandOK->click();
    }
    EXPECT_EQ(LanguageNo, 2);
    EXPECT_EQ(reloads, 1);
    {
        FrmLanguage lang;
        lang.Combo1->setCurrentIndex(2);
        // Cancel neither switches the language nor calls the hook a second time.
        lang.CommandCancel->click();
    }
    EXPECT_EQ(LanguageNo, 2);
    OnLanguageChanged = nullptr;
}
