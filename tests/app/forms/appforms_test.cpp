// The program's dialogs as the running main window opens them: through the
// window services that start-up fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "app/forms/appforms.h"
#include "common/featureflags.h"
#include "common/language.h"
#include "data/gridstate.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/forms/qtui.h"
#include "testenv.h"

namespace {

class AppFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        SetLanguage(1);
        InitExtFlags.fill(0);
        testenv::FreshProgramState();
        RegisterFoundationForms(qt);
        platform::SetUi(&qt);
    }
    void TearDown() override { platform::SetUi(nullptr); }

    // Runs open(), which shows a modal dialog; the dialog is closed as soon
    // as it is up. Returns its object name ("" when none came up).
    static QString ModalOpenedBy(const std::function<void()>& open) {
        QString seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = d->objectName();
                d->reject();
            }
        });
        poll.start(10);
        open();
        return seen;
    }

    QTemporaryDir settingsDir;
    testenv::TempHome home{true};
    platform::QtUi qt;
};

TEST_F(AppFormsTest, OptionalSettingsOpenFromTreeAndMenu) {
    frmMain w;
    w.show();
    QTreeWidgetItem* leaf = nullptr;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == "N21") leaf = *it;
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(ModalOpenedBy([&] { w.Tree()->itemClicked(leaf, 0); }), "Frm_Opt");
    EXPECT_EQ(ModalOpenedBy([&] { w.Action("MnuViewSetMode")->trigger(); }), "Frm_Opt");
}

}  // namespace
