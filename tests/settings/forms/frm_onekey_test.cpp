// The one-touch dialog, offscreen: editors laid over the double-clicked cell,
// greyed cells, the commit on focus changes, the contact button, OK and
// Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "../settings_fixture.h"
#include "common/textnum.h"
#include "common/forms/flexgrid.h"
#include "common/forms/gridedit.h"
#include "editors/contactpicker.h"
#include "settings/forms/frm_onekey.h"

namespace {

using setfix::SettingsTest;
using namespace testdata;

class OneKeyDialog : public SettingsTest {
protected:
    OneKeySet& Rec() { return Data.SettingsData.OneKeySet; }
    void Show(Frm_OneKey& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    static void DoubleClick(Frm_OneKey& f, int g, int r, int c) {
        f.SSTab1->setCurrentIndex(g);
        FlexGrid* grid = f.MSFlexGrid1[static_cast<size_t>(g)];
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(r, c).center());
    }
};

TEST_F(OneKeyDialog, EditorsOpenOverEditableCellsAndCommitOnFocus) {
    Rec().QuickCalls[1].SignalType = 2;
    Frm_OneKey f;
    Show(f);
    EXPECT_EQ(f.windowTitle(), T(30300));
    EXPECT_EQ(f.SSTab1->tabText(2), T(30303));
    FlexGrid* keys = f.MSFlexGrid1[kKeyGrid];
    EXPECT_EQ(keys->TextMatrix(1, kKeyColType), T(30356));
    EXPECT_FALSE(keys->IsCellEnabled(1, kKeyColAction));
    EXPECT_EQ(keys->ColWidth(1), 0);

    // A greyed cell opens nothing.
    DoubleClick(f, kKeyGrid, 1, kKeyColAction);
    EXPECT_EQ(f.CellEditor(kKeyGrid)->Editor(), nullptr);
    EXPECT_TRUE(f.Combo2->isHidden());

    // The target cell opens the quick-call list over the cell.
    DoubleClick(f, kKeyGrid, 1, kKeyColTarget);
    ASSERT_EQ(f.CellEditor(kKeyGrid)->Editor(), f.Combo1[5]);
    EXPECT_TRUE(f.Combo1[5]->isVisible());
    QTest::qWait(50);  // a combo box sized to its items adjusts on a timer
    const QRect cell = keys->CellRect(1, kKeyColTarget);
    EXPECT_EQ(f.Combo1[5]->geometry(), QRect(cell.topLeft(), QSize(cell.width(), f.Combo1[5]->sizeHint().height())));
    ASSERT_EQ(f.Combo1[5]->count(), 2);
    EXPECT_EQ(f.Combo1[5]->itemText(1), "QuickCall 2");
    f.Combo1[5]->setCurrentIndex(1);
    emit f.Combo1[5]->activated(1);
    // The focus going back to the grid commits the pick.
    keys->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(f.Combo1[5]->isHidden());
    EXPECT_EQ(keys->TextMatrix(1, kKeyColTarget), "QuickCall 2");
    EXPECT_EQ(Rec().OneKeys[0].CallTarget, 0);  // not before OK

    // The status text: typed, then committed by the tab strip.
    DoubleClick(f, kStatusGrid, 3, 1);
    ASSERT_EQ(f.CellEditor(kStatusGrid)->Editor(), f.Text1);
    QTest::keyClicks(f.Text1, "Arrived");
    QTest::mouseClick(f.SSTab1->tabBar(), Qt::LeftButton, {}, f.SSTab1->tabBar()->tabRect(0).center());
    EXPECT_TRUE(f.Text1->isHidden());
    EXPECT_EQ(f.MSFlexGrid1[kStatusGrid]->TextMatrix(3, 1), "Arrived");

    // The call type of a key, picked and committed by OK.
    DoubleClick(f, kKeyGrid, 2, kKeyColType);
    ASSERT_EQ(f.CellEditor(kKeyGrid)->Editor(), f.Combo1[4]);
    f.Combo1[4]->setCurrentIndex(0);
    emit f.Combo1[4]->activated(0);
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Rec().OneKeys[0].CallTarget, 2);
    EXPECT_EQ(Rec().OneKeys[1].CallType, 0);
    EXPECT_EQ(Rec().StatusMessages[2].StatusUsed, 1);
    EXPECT_EQ(RTrimNul(Rec().StatusMessages[2].StatusText), "Arrived");
}

// The status box keeps what is typed within 32 bytes: of 17 double-byte
// characters 16 stay.
TEST_F(OneKeyDialog, StatusBoxKeepsThirtyTwoBytes) {
    platform::SetLocaleOverride(0x804);
    Frm_OneKey f;
    Show(f);
    DoubleClick(f, kStatusGrid, 1, 1);
    ASSERT_EQ(f.CellEditor(kStatusGrid)->Editor(), f.Text1);
    for (int i = 0; i < 17; ++i)
        QTest::sendKeyEvent(QTest::Click, f.Text1, Qt::Key_unknown, QString(QChar(0x4E2D)), Qt::NoModifier);
    EXPECT_EQ(f.Text1->text(), QString(16, QChar(0x4E2D)));
    f.CommandOK->click();
    EXPECT_EQ(RTrimNul(Rec().StatusMessages[0].StatusText), QString(16, QChar(0x4E2D)));
}

TEST_F(OneKeyDialog, ContactButtonPicksAndCancelKeepsTheData) {
    Contact(5, "Zoe", 55, 1);
    Rec().OneKeys[0].CallType = 2;
    const OneKeySet before = Rec();
    ui.onForm("Frm_Contact_Sel", [] {
        ContactPicker p;
        p.Load();
        for (int i = 0; i < p.entryCount(); ++i) {
            if (p.name(i) == "Zoe") {
                EXPECT_TRUE(p.Pick(i / ContactPicker::kColumns, i % ContactPicker::kColumns));
            }
        }
        return 1;
    });
    Frm_OneKey f;
    Show(f);
    DoubleClick(f, kKeyGrid, 1, kKeyColTarget);
    ASSERT_EQ(f.CellEditor(kKeyGrid)->Editor(), f.Command_Contact);
    EXPECT_EQ(f.Command_Contact->text(), T(30350));
    f.Command_Contact->click();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_Contact_Sel"});
    EXPECT_TRUE(f.Command_Contact->isHidden());
    EXPECT_EQ(f.MSFlexGrid1[kKeyGrid]->TextMatrix(1, kKeyColTarget), "Zoe");
    EXPECT_EQ(f.Logic().OneKeyEdit.OneKeys[0].CallTarget, 6);
    f.CommandCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Rec(), before);
}

}  // namespace
