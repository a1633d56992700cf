/*
 * Drives the channel editor Frm_X_CH offscreen through the ChEditTest fixture. It covers browsing
 * with Next, template mode, the frequency filter, the contact and scan-list pickers, the
 * out-of-band warning, and names longer than a user may type. Store buttons only start Timer_OK,
 * and the commit runs when that timer fires, so Commit waits for it before any stored data is
 * checked. Pickers shown from the editor are scripted with ui_.onForm, whose callback builds and
 * drives the dialog and returns its result. BoxWatch records and closes each message box raised
 * during the out-of-band test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../chedit_fixture.h"
#include "common/formatters.h"
#include "common/textnum.h"
#include "editors/forms/frm_ch_scanlist.h"
#include "editors/forms/frm_contact_sel.h"
#include "editors/forms/frm_x_ch.h"
#include "editors/forms/frm_x_ch_forms.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/forms/qtui.h"
#include "platform/locale.h"
#include "qtservices.h"
#include <QAction>

using chfix::ChEditTest;
using namespace testdata;

namespace {

// Requires that the click armed Timer_OK, then waits up to 5000 ms for the timer to stop. An
// ASSERT here returns only from this helper, so the calling test goes on after a failure.
void Commit(Frm_X_CH& f, QPushButton* button) {
    button->click();
    ASSERT_TRUE(f.Timer_OK->isActive());
    // The commit runs from the timer; wait for it however slow the machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Timer_OK->isActive(); }, 5000));
}

}  // namespace

// Twenty Next commits go from channel 1 to channel 21. The list combos keep their counts
// (Combo1[25] as loaded, 8, 1024, 4), so refilling them for each record adds no duplicate items.
// Each visited record becomes used, and each commit adds one view row, giving 20.
TEST_F(ChEditTest, FormBrowsesWithNextWithoutDuplicateItems) {
    Data.EMGCodeTable[0].KeyId = 3;
    Channel(0, "A", 438.5, 0);
    EditRecordNo[0] = 1;
    Frm_X_CH f(false);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Channel---1");
    EXPECT_FALSE(f.Command_Prev->isEnabled());
    // An analog channel: the digital controls are off.
    EXPECT_FALSE(f.Combo1[6]->isEnabled());
    EXPECT_FALSE(f.Command_Contact->isEnabled());
    EXPECT_TRUE(f.Combo1[3]->isEnabled());
    const int keys = f.Combo1[25]->count();
    for (int i = 0; i < 20; ++i) Commit(f, f.Command_Next);
    EXPECT_EQ(f.windowTitle(), "Channel---21");
    EXPECT_EQ(f.Combo1[25]->count(), keys);
    EXPECT_EQ(f.Combo1[24]->count(), 8);
    EXPECT_EQ(f.Combo3[3]->count(), 1024);
    EXPECT_EQ(f.Combo1[0]->count(), 4);
    EXPECT_EQ(Data.CHTable[19].Used, 1);
    EXPECT_EQ(views_.rows.size(), 20u);
    EXPECT_TRUE(f.isVisible());
}

// Passing true edits the default channel: the title is "Default Channel", Prev and Next are
// hidden, and OK writes Default.ini with exactly kChannelTemplateSize bytes.
TEST_F(ChEditTest, FormTemplateModeHidesNumberAndBrowsing) {
    Frm_X_CH f(true);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Default Channel");
    EXPECT_FALSE(f.Command_Prev->isVisible());
    EXPECT_FALSE(f.Command_Next->isVisible());
    Commit(f, f.CommandOK);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(home_.read("Default.ini").size(), kChannelTemplateSize);
}

// The key filter keeps only digits and one point, so "44a3-,.5" becomes "443.5". The FocusOut
// event then formats the value to five decimals and sets OffsetDir to 1 with an offset of 5.00000,
// and both reach the table only on commit.
TEST_F(ChEditTest, FormFrequencyBoxFiltersKeysAndCommitsOnFocusLoss) {
    Channel(0, "A", 438.5);
    Frm_X_CH f(false);
    f.show();
    f.Text1[1]->clear();
    QTest::keyClicks(f.Text1[1], "44a3-,.5");
    EXPECT_EQ(f.Text1[1]->text(), "443.5");
    QFocusEvent out(QEvent::FocusOut);  // leaving the box runs the frequency rule
    QApplication::sendEvent(f.Text1[1], &out);
    EXPECT_EQ(f.Text1[1]->text(), "443.50000");
    EXPECT_EQ(f.logic().edit.OffsetDir, 1);
    Commit(f, f.CommandOK);
    EXPECT_EQ(Data.CHTable[0].OffsetDir, 1);
    EXPECT_EQ(FormatFreq(Data.CHTable[0].Offset), "5.00000");
}

// Escape rejects the picker, so its callback returns 0 and the button keeps "Bob", with the
// contact number 20 as its tooltip.
TEST_F(ChEditTest, FormContactPickerEscapeKeepsButton) {
    Contact(0, "Ann", 10);
    Contact(1, "Bob", 20);
    Channel(0, "A", 438.5, 1).Contact = 1;
    ui_.onForm("Frm_Contact_Sel", [] {
        Frm_Contact_Sel picker;
        picker.show();
        EXPECT_EQ(picker.MSFlexGrid1->item(0, 1)->text(), "Bob(20)");
        QTest::keyClick(picker.MSFlexGrid1, Qt::Key_Escape);
        return picker.result() == QDialog::Accepted ? 1 : 0;
    });
    Frm_X_CH f(false);
    f.show();
    EXPECT_EQ(f.Command_Contact->text(), "Bob");
    f.Command_Contact->click();
    EXPECT_EQ(f.Command_Contact->text(), "Bob");
    EXPECT_EQ(f.Command_Contact->toolTip(), "20");

    // Enter on a cell picks it; Cancel in the editor stores nothing.
    ui_.onForm("Frm_Contact_Sel", [] {
        Frm_Contact_Sel picker;
        picker.show();
        picker.MSFlexGrid1->setCurrentCell(0, 0);
        QTest::keyClick(picker.MSFlexGrid1, Qt::Key_Return);
        return picker.result() == QDialog::Accepted ? 1 : 0;
    });
    // The picker put "Ann" on the button, but Cancel leaves the stored contact index at 1.
    f.Command_Contact->click();
    EXPECT_EQ(f.Command_Contact->text(), "Ann");
    f.CommandCancel->click();
    EXPECT_EQ(Data.CHTable[0].Contact, 1);
}

// Moving 003 makes 004, the row that followed it, current. Members keep the order they were moved
// in, so 003 comes before 001. The stored ScanLists holds the zero-based indexes 2 and 0, with 255
// in the six free slots.
TEST_F(ChEditTest, FormScanListDialogMovesAndStores) {
    for (int k = 0; k < 4; ++k) ScanList(k, QStringLiteral("L%1").arg(k + 1));
    Channel(0, "A");
    ui_.onForm("Frm_CH_ScanList", [] {
        Frm_CH_ScanList d;
        d.show();
        QTreeWidget* avail = d.ListView1[0];
        EXPECT_EQ(avail->topLevelItemCount(), 4);
        avail->setCurrentItem(avail->topLevelItem(2));  // 003
        d.CommandIn->click();
        EXPECT_EQ(avail->currentItem()->text(0), "004");
        avail->setCurrentItem(avail->topLevelItem(0));  // 001
        d.CommandIn->click();
        EXPECT_EQ(d.ListView1[1]->topLevelItem(0)->text(0), "003");
        EXPECT_EQ(d.ListView1[1]->topLevelItem(1)->text(1), "L1");
        d.CommandOK->click();
        return 1;
    });
    Frm_X_CH f(false);
    f.show();
    f.Command_ScanEdit->click();
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(0)->text(), "L3");
    Commit(f, f.CommandOK);
    const std::array<uint8_t, 8> want{2, 0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(Data.CHTable[0].ScanLists, want);
}

// During the show TemplateEditMode is -1, which is nonzero, so the dialog is built in template
// mode with Next hidden. The action sets the mode back to 0 after the form returns.
TEST_F(ChEditTest, DefaultChannelCommandOpensTemplateMode) {
    frmMain* w = MainWindow();
    QAction* a = w->Action(QStringLiteral("MnuToolDefaultCH"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    int modeSeen = 0;
    ui_.onForm("Frm_X_CH", [&modeSeen] {
        modeSeen = TemplateEditMode;
        Frm_X_CH f(TemplateEditMode != 0);
        EXPECT_FALSE(f.Command_Next->isVisibleTo(&f));
        return 0;
    });
    a->trigger();
    EXPECT_EQ(modeSeen, -1);
    EXPECT_EQ(TemplateEditMode, 0);
}

namespace {

// Every message box shown while it lives: its text and the name of the
// window that owns it; each is closed as it comes.
struct BoxWatch {
    struct Seen {
        QString text;
        QString owner;
    };
    // Polls every 5 ms for a modal message box, stores its text and its parent's objectName, and
    // clicks its first button, so the modal call that showed it returns and the test can go on.
    BoxWatch() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->text(), box->parentWidget() ? box->parentWidget()->objectName() : QString()});
                box->buttons().first()->click();
            }
        });
        timer.start();
    }
    QTimer timer;
    std::vector<Seen> seen;
};

}  // namespace

// Tab out of a receive box holding "45": one out-of-band message, owned by the
// editor, which the main window owns; nothing else leaves the box.
TEST_F(ChEditTest, FormOutOfBandWarnsOnceOwnedByTheEditor) {
    Channel(0, "A", 438.5);
    testenv::QtServices services;
    RegisterChannelEditorForms(services.qt);
    BoxWatch boxes;
    QWidget* editorOwner = nullptr;
    QString rxAfterTab, rxAfterMenu;
    int menuBoxes = -1;
    // The zero-delay timer runs inside the modal loop that ShowForm starts, so it finds the editor
    // as the active modal widget. Cancel ends that loop, and ShowForm returns 0.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Frm_X_CH*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        editorOwner = f->parentWidget();
        QLineEdit* rx = f->Text1[0];
        rx->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        rx->clear();
        QTest::keyClicks(rx, "45");
        // Tabbing out of "45" runs the receive rule. BoxWatch closes the single out-of-band box,
        // and the field gets back the stored 438.50000.
        QTest::keyClick(rx, Qt::Key_Tab);
        QApplication::processEvents();
        rxAfterTab = rx->text();

        // "4" typed, then a context menu or another window takes the focus:
        // no rule runs.
        const size_t before = boxes.seen.size();
        rx->setFocus(Qt::MouseFocusReason);
        rx->clear();
        QTest::keyClicks(rx, "4");
        // These focus-outs are sent straight to the box with no real focus change; the count taken
        // before them isolates any boxes they raise.
        for (Qt::FocusReason why : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, why);
            QApplication::sendEvent(rx, &out);
        }
        menuBoxes = int(boxes.seen.size() - before);
        rxAfterMenu = rx->text();
        f->CommandCancel->click();
    });
    EXPECT_EQ(services.qt.ShowForm("Frm_X_CH"), 0);
    // The editor's parent is the main window of the services, while the message box's parent is
    // the editor itself.
    EXPECT_EQ(editorOwner, &services.main);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Out of band");
    EXPECT_EQ(boxes.seen[0].owner, "Frm_X_CH");
    EXPECT_EQ(rxAfterTab, "438.50000");
    EXPECT_EQ(menuBoxes, 0);
    EXPECT_EQ(rxAfterMenu, "4");
}

namespace {

// Sets locale override 0x804 for its own lifetime and clears it with nullopt in the destructor, so
// an ASSERT that leaves the test early still restores the locale.
struct ChineseLocale {
    ChineseLocale() { platform::SetLocaleOverride(0x804); }
    ~ChineseLocale() { platform::SetLocaleOverride(std::nullopt); }
};

}  // namespace

// Stored names longer than the eight bytes a user may type are shown whole
// and stored back unchanged; typing into them is held to the limit, and what
// is pasted loses "|" and what the code page cannot store.
TEST_F(ChEditTest, FormKeepsStoredNamesLongerThanTheBoxLetsAUserType) {
    ChineseLocale chinese;
    const QString wide = QString::fromUtf8("中文名字中文名字");
    Channel(0, wide);
    Channel(1, "ABCDEFGHIJKLMNOP");
    Channel(2, "A|B");
    // This copy lets the test check that committing an unchanged long name stores the record back
    // field for field.
    const CHInfo first = Data.CHTable[0];
    Frm_X_CH f(false);
    f.show();
    QApplication::setActiveWindow(&f);
    f.Text3->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.Text3->text(), wide);
    // The stored name is already past the typing limit, so an extra "x" at the end is refused.
    f.Text3->end(false);
    QTest::keyClicks(f.Text3, "x");
    EXPECT_EQ(f.Text3->text(), wide);
    Commit(f, f.Command_Next);
    EXPECT_EQ(Data.CHTable[0], first);

    EXPECT_EQ(f.Text3->text(), "ABCDEFGHIJKLMNOP");
    f.Text3->end(false);
    // Backspace leaves 15 letters, which is still over the limit, so "Z" is refused after the
    // focus round trip.
    QTest::keyClick(f.Text3, Qt::Key_Backspace);
    // A window taking the focus for a while leaves the user's place alone.
    for (Qt::FocusReason why : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, why), in(QEvent::FocusIn, why);
        QApplication::sendEvent(f.Text3, &out);
        QApplication::sendEvent(f.Text3, &in);
        QApplication::processEvents();
    }
    // A focus-in that selected all would let "Z" replace the whole name, so the round trip must
    // leave nothing selected.
    EXPECT_FALSE(f.Text3->hasSelectedText());
    QTest::keyClicks(f.Text3, "Z");
    EXPECT_EQ(f.Text3->text(), "ABCDEFGHIJKLMNO");
    Commit(f, f.Command_Next);
    EXPECT_EQ(RTrimNul(Data.CHTable[1].Name), "ABCDEFGHIJKLMNO");

    EXPECT_EQ(f.Text3->text(), "A|B");
    f.Text3->end(false);
    // Of "|中한" only 中 survives the paste, while the "|" already stored in the name is kept.
    QApplication::clipboard()->setText(QString::fromUtf8("|中한"));
    f.Text3->paste();
    EXPECT_EQ(f.Text3->text(), QString::fromUtf8("A|B中"));
    Commit(f, f.CommandOK);
    EXPECT_EQ(RTrimNul(Data.CHTable[2].Name), QString::fromUtf8("A|B中"));
}
