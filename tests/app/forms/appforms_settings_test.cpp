// The settings dialogs (optional settings, one-touch, alarm, tone patterns,
// APRS) as the running main window opens them: from the settings tree, the
// hidden edit-menu entries and the alarm dialog's tone button, through the
// window services start-up fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "app/forms/appforms.h"
#include "common/featureflags.h"
#include "common/language.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/forms/qtui.h"
#include "modals.h"
#include "testenv.h"

namespace {

using testenv::ModalsOpenedBy;

class SettingsDialogsOpen : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        SetLanguage(1);
        InitExtFlags.fill(0);
        InitExtFlags[9] = 1;  // the APRS leaf
        testenv::FreshProgramState();
        RegisterFoundationForms(qt);
        platform::SetUi(&qt);
    }
    void TearDown() override {
        platform::SetUi(nullptr);
        InitExtFlags.fill(0);
    }

    QTemporaryDir settingsDir;
    testenv::TempHome home{true};
    platform::QtUi qt;
};

TEST_F(SettingsDialogsOpen, TreeLeavesAndTheAlarmMenuEntryOpenTheirDialogs) {
    frmMain w;
    w.show();
    const std::pair<const char*, const char*> leaves[] = {{"N26", "FrmAlert"}, {"N28", "Frm_OneKey"}, {"N29", "Frm_APRS"}};
    for (auto [key, form] : leaves) {
        QTreeWidgetItem* leaf = w.TreeNode(key);
        ASSERT_NE(leaf, nullptr) << key;
        EXPECT_EQ(ModalsOpenedBy([&] { w.Tree()->itemClicked(leaf, 0); }), QStringList{form}) << key;
    }
    QAction* alarm = w.Action("MnuViewAlert");
    EXPECT_FALSE(alarm->isVisible());
    EXPECT_EQ(ModalsOpenedBy([&] { alarm->trigger(); }), QStringList{"FrmAlert"});

    // The tone button of the alarm dialog opens the tone patterns.
    const QStringList nested = ModalsOpenedBy([&] { alarm->trigger(); }, [](QDialog* d) {
        auto* rb = d->findChild<QPushButton*>("Command_RB");
        if (rb) QTimer::singleShot(0, rb, &QPushButton::click);
        return rb != nullptr;
    });
    EXPECT_EQ(nested, (QStringList{"FrmAlert", "Frm_AlertVoice"}));
}

TEST_F(SettingsDialogsOpen, OptionalSettingsOpenFromTreeAndHiddenMenuEntry) {
    frmMain w;
    w.show();
    QTreeWidgetItem* leaf = w.TreeNode("N21");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(ModalsOpenedBy([&] { w.Tree()->itemClicked(leaf, 0); }), QStringList{"Frm_Opt"});
    QAction* entry = w.Action("MnuViewSetMode");
    auto* edit = qobject_cast<QMenu*>(entry->parent());  // the hidden mnuEdit
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->menuAction()->isVisible());
    EXPECT_EQ(ModalsOpenedBy([&] { entry->trigger(); }), QStringList{"Frm_Opt"});
}

}  // namespace
