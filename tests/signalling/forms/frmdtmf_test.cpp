// The DTMF settings dialog, offscreen: the code boxes' keys and pastes, the
// own-ID and separator rules as the user meets them, the special-call button,
// and OK's deferred store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "../signalling_fixture.h"
#include "qtservices.h"
#include "signalling/forms/frmdtmf.h"
#include "signalling/forms/frmdtmfspecial.h"
#include "signalling/forms/signallingforms.h"

namespace {

using sigfix::SignallingTest;
using testdata::Channel;

// Every test builds on SignallingTest, so each one starts from fresh program state and the fixture
// language file. These helpers show a dialog and reach the special-call dialog while it runs
// modally.
class FrmDtmfTest : public SignallingTest {
protected:
    // Shows the dialog and makes it the active window. It then waits until the window is really
    // active, because focus and key events only reach an active window. Last, it focuses the given
    // widget and processes events so the focus-in handlers have run before a test sends keys.
    // ASSERT_TRUE returns only from this helper, not from the calling test.
    void Show(QDialog& f, QWidget* focus) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        focus->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Runs `work` on the special-call dialog once it is shown modally.
    static void OnSpecialDialog(std::function<void(FrmDTMFSpecial*)> work) {
        // A zero-time single shot runs from the event loop that the modal dialog starts. It must
        // therefore be queued before the click that opens the dialog, or the click would block
        // with nothing to close it.
        QTimer::singleShot(0, [work] {
            // This only finds the special-call dialog while it is running modally; a null here
            // means the click never opened it.
            auto* s = dynamic_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            work(s);
        });
    }
};

TEST_F(FrmDtmfTest, CodeBoxesTakeDtmfDigitsAndKeepTheirContextMenu) {
    FrmDTMF f;
    EXPECT_EQ(f.windowTitle(), "DTMF");
    EXPECT_EQ(f.Label1[16]->text(), "Begin");
    EXPECT_EQ(f.Label1[0]->text(), "M1");
    EXPECT_EQ(f.CommandOK->text(), "OK");
    // Boxes 18 and 19 exist but are hidden.
    EXPECT_FALSE(f.Text2[18]->isVisibleTo(&f));
    EXPECT_FALSE(f.Text2[19]->isVisibleTo(&f));
    Show(f, f.Text2[4]);
    // Lower-case a and d are raised to upper case, while E and F are refused in either case:
    // "1aEeFf*#d" becomes "1A*#D".
    QTest::keyClicks(f.Text2[4], "1aEeFf*#d");
    EXPECT_EQ(f.Text2[4]->text(), "1A*#D");
    QApplication::clipboard()->setText("99");
    // Ctrl+V is refused even with valid digits on the clipboard, while the context menu, and so
    // its paste, stays available.
    QTest::keyClick(f.Text2[4], Qt::Key_V, Qt::ControlModifier);  // refused
    EXPECT_EQ(f.Text2[4]->text(), "1A*#D");
    EXPECT_EQ(f.Text2[4]->contextMenuPolicy(), Qt::DefaultContextMenu);
    // insert() skips the key handling but still goes through the text filter, which drops x and e.
    f.Text2[5]->insert("1x*e#");  // a paste from the context menu
    EXPECT_EQ(f.Text2[5]->text(), "1*#");
    // Twenty characters are cut to the box's sixteen.
    f.Text2[6]->insert(QString(20, '2'));
    EXPECT_EQ(f.Text2[6]->text(), QString(16, '2'));
    EXPECT_EQ(f.Logic().Text2[5], "1*#");
    // The logic keeps the last code box that had the focus (4); boxes 5 and 6 were filled without
    // taking focus.
    EXPECT_EQ(f.Logic().CurDTMFEditID, 4);
    f.Text3->setFocus();
    // The own-ID box takes digits only.
    QTest::keyClicks(f.Text3, "1a23");
    EXPECT_EQ(f.Text3->text(), "123");
}

TEST_F(FrmDtmfTest, OwnIdAndSeparatorRewriteTheCodes) {
    Dtmf().OwnId = "456";
    Dtmf().SeparatorCode = 10;
    // Both codes hold separator A (code 10) followed by the own ID.
    Dtmf().Codes[0].Code = "123A456";
    Dtmf().Codes[0].Length = 7;
    Dtmf().Codes[1].Code = "A456";
    Dtmf().Codes[1].Length = 4;
    FrmDTMF f;
    Show(f, f.Text3);
    // Changing the separator rewrites the A in front of the own ID in every code that carries it.
    f.Combo1[DtmfSettings::kSeparator]->setCurrentIndex(1);  // "B"
    EXPECT_EQ(f.Text2[0]->text(), "123B456");
    EXPECT_EQ(f.Text2[1]->text(), "B456");
    f.Text3->selectAll();
    QTest::keyClicks(f.Text3, "7");
    QTest::keyClick(f.Text3, Qt::Key_Return);  // moves on, as Tab does
    QApplication::processEvents();
    EXPECT_FALSE(f.Text3->hasFocus());
    // On leaving, the own ID is padded with zeros to three digits ("7" becomes "700"), and the
    // codes take the new ID after their separator.
    EXPECT_EQ(f.Text3->text(), "700");
    EXPECT_EQ(f.Text2[0]->text(), "123B700");
    EXPECT_EQ(f.Text2[1]->text(), "B700");
    // Enter in a list moves on too.
    f.Combo1[DtmfSettings::kGroupCode]->setFocus();
    QTest::keyClick(f.Combo1[DtmfSettings::kGroupCode], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[DtmfSettings::kDecodeResponse]->hasFocus());
}

TEST_F(FrmDtmfTest, SpecialCallWritesTheFocusedBox) {
    Dtmf().OwnId = "345";
    Dtmf().SeparatorCode = 10;
    // Registering the forms with these services is what lets CommandSpecial open FrmDTMFSpecial as
    // a modal child of the main window.
    testenv::QtServices qt;
    RegisterSignallingForms(qt.qt);
    FrmDTMF f(&qt.main);
    // The focus starts on a list, not a code box, so the call is written to M1.
    Show(f, f.Combo1[DtmfSettings::kSendTime]);
    // Before any code box had the focus: M1.
    OnSpecialDialog([](FrmDTMFSpecial* s) {
        EXPECT_EQ(s->windowTitle(), "DTMF Special Call");
        EXPECT_EQ(s->Combo1->currentText(), "ANI");
        EXPECT_EQ(s->Text1->text(), "000");
        s->Text1->setFocus();
        s->Text1->selectAll();
        QTest::keyClicks(s->Text1, "12a3");
        EXPECT_EQ(s->Text1->text(), "123");
        s->Text1->setText("12");
        s->CommandOK->click();
    });
    QTest::mouseClick(f.CommandSpecial, Qt::LeftButton);
    // The called ID "12" is padded to "120", then followed by separator A and own ID 345: "120" +
    // "A" + "345".
    EXPECT_EQ(f.Text2[0]->text(), "120A345");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Focusing box 7 makes it the target; Cancel leaves both box 7 and M1 as they were.
    f.Text2[7]->setFocus();
    f.Text2[7]->setText("99");
    OnSpecialDialog([](FrmDTMFSpecial* s) {
        s->Text1->setText("5");
        s->CommandCancel->click();
    });
    QTest::mouseClick(f.CommandSpecial, Qt::LeftButton);
    EXPECT_EQ(f.Text2[7]->text(), "99");
    EXPECT_EQ(f.Text2[0]->text(), "120A345");
}

TEST_F(FrmDtmfTest, OkStoresOnTheTickAndCancelDropsIt) {
    for (int k : {2, 5}) {
        Dtmf().Codes[k].Code = "12";
        Dtmf().Codes[k].Length = 2;
    }
    // Channel 0 refers to code index 2, the M3 box cleared below.
    Channel(0, "A").DtmfCode = 2;  // M3
    {
        FrmDTMF f;
        Show(f, f.Text2[2]);
        f.Text2[2]->clear();
        QSignalSpy closed(&f, &QDialog::finished);
        // OK only starts a 50 ms timer. The dialog stays open and nothing is stored until the
        // tick.
        f.CommandOK->click();
        EXPECT_TRUE(f.OKTimer->isActive());
        EXPECT_EQ(f.OKTimer->interval(), 50);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Dtmf().Codes[2].Length, 2);  // nothing stored before the tick
        // A second OK while the timer is pending must not finish the dialog twice: finished fires
        // once.
        f.CommandOK->click();                  // a second OK does nothing more
        ASSERT_TRUE(closed.wait(2000));
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Dtmf().Codes[2].Length, 0);
    // After the store, channel 0's code reference reads 5 instead of 2.
    EXPECT_EQ(Data.CHTable[0].DtmfCode, 5);
    // Only grid 0 was redrawn.
    EXPECT_EQ(views.grids, std::vector<int>{0});

    FrmDTMF g;
    Show(g, g.Text2[5]);
    g.Text2[5]->clear();
    g.Check1[DtmfSettings::kSideTone]->setChecked(true);
    g.CommandOK->click();
    g.CommandCancel->click();
    // Cancel stops the pending timer. Waiting 120 ms, well past the 50 ms interval, shows that
    // nothing was stored: code 5 keeps length 2 and the side tone stays 0.
    EXPECT_FALSE(g.OKTimer->isActive());
    QTest::qWait(120);
    EXPECT_EQ(Dtmf().Codes[5].Length, 2);
    EXPECT_EQ(Dtmf().SideTone, 0);
    EXPECT_EQ(g.result(), QDialog::Rejected);
}

}  // namespace
