// The 5-tone dialog offscreen: the code grid with its in-cell editors driven
// by mouse and keys, the boxes' filters and leave rules, the information
// frame, the sub-dialogs, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../fivetone_fixture.h"
#include "common/forms/flexgrid.h"
#include "common/forms/gridedit.h"
#include "recordbuilders.h"
#include "signalling/forms/frm5tone.h"
#include "signalling/forms/frm5tonedefts.h"
#include "signalling/forms/frmspecial.h"

namespace {

// Each test starts from valid stored settings whose own ID is "12345". It opens a fresh Frm5Tone
// through Open and drives the code grid by 1-based row and column.
class Frm5ToneTest : public ftfix::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        ValidSettings("12345");
    }
    // Opens the dialog on the stored settings and shows it.
    Frm5Tone& Open() {
        // Assigning form destroys any dialog an earlier Open made, so a second Open in one test
        // starts from stored data. The window must be active before key clicks and focus checks
        // reach its widgets.
        form = std::make_unique<Frm5Tone>();
        form->show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    FlexGrid* Grid() const { return form->MSHFlexGrid1; }
    void Click(int r, int c) {
        // Click scrolls first so the target row is on screen and its CellRect has a point to
        // click. Row 100 becomes top row 98, and rows 1 to 3 keep top row 1. DoubleClick does not
        // scroll, so its row must already be visible.
        Grid()->SetTopRow(std::max(1, r - 2));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(r, c).center());
    }
    void DoubleClick(int r, int c) {
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(r, c).center());
    }
    static void TypeAbove127(QWidget* w) {
        // The key press carries the character é, above 127, which every box in these tests must
        // ignore.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
        QApplication::sendEvent(w, &e);
    }
    // Runs f on the modal dialog of type D once it is open.
    template <class D>
    static void WhenOpen(std::function<void(D*)> f) {
        // The zero timer fires inside the modal dialog's own event loop, after the click that
        // opens it, so WhenOpen must be called before that click. An ASSERT failure here leaves
        // only the lambda.
        QTimer::singleShot(0, [f] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            f(d);
        });
    }
    // Maps a 1-based grid row to the dialog's working copy FiveToneEdit, where cell edits appear
    // before OK stores anything.
    FiveToneCode& EditCode(int k) { return FiveToneEdit.Codes[static_cast<size_t>(k - 1)]; }

    std::unique_ptr<Frm5Tone> form;
};

TEST_F(Frm5ToneTest, CodeCellTypingAndEnter) {
    Code(100, "5", 0, 70);
    Open();
    Frm5Tone& f = *form;
    Click(1, 2);
    ASSERT_TRUE(f.Text3->isVisible());
    EXPECT_TRUE(f.Text3->hasFocus());
    EXPECT_EQ(f.Text3->geometry(), Grid()->CellRect(1, 2));
    // The filter drops "G" and raises "b", so the box holds "122B3".
    QTest::keyClicks(f.Text3, "12G2b3");
    EXPECT_EQ(f.Text3->text(), "122B3");  // "G" dropped, "b" raised
    QTest::keyClick(f.Text3, Qt::Key_Backspace);
    QTest::keyClick(f.Text3, Qt::Key_Backspace);
    QTest::keyClick(f.Text3, Qt::Key_3);
    TypeAbove127(f.Text3);
    QTest::keyClick(f.Text3, Qt::Key_Return);
    // The box held "1223" when Enter was pressed. The stored code marks the repeated 2 as E,
    // giving "12E3" with length 4.
    EXPECT_EQ(RTrimNul(EditCode(1).Code), "12E3");
    EXPECT_EQ(EditCode(1).CodeLength, 4);
    EXPECT_EQ(EditCode(1).Used, 1);
    EXPECT_EQ(Grid()->TextMatrix(1, 2), "12E3");
    EXPECT_FALSE(f.Text3->isVisible());
    // Enter moves to column 3, the standard, and opens its list at that cell.
    ASSERT_TRUE(f.Combo2->isVisible());
    EXPECT_EQ(f.Combo2->geometry().topLeft(), Grid()->CellRect(1, 3).topLeft());
    EXPECT_EQ(Grid()->Col(), 3);

    // An emptied code in row 100: Enter frees it and goes on to row 1.
    Click(100, 2);
    ASSERT_TRUE(f.Text3->isVisible());
    EXPECT_EQ(f.Text3->selectedText(), "5");
    // Delete empties the selected "5"; Enter then frees row 100 and wraps to row 1, reopening the
    // code editor on "12E3".
    QTest::keyClick(f.Text3, Qt::Key_Delete);
    QTest::keyClick(f.Text3, Qt::Key_Return);
    EXPECT_EQ(EditCode(100).Used, 0);
    EXPECT_EQ(Grid()->TextMatrix(100, 2), "");
    EXPECT_EQ(Grid()->Row(), 1);
    EXPECT_TRUE(f.Text3->isVisible());
    EXPECT_EQ(f.Text3->text(), "12E3");
}

TEST_F(Frm5ToneTest, CellsThatGetNoEditorAndTheSpecialCallReset) {
    Code(2, "E6SelfID", 0, 70);
    Code(3, "54321ASelfID", 4, 55, "Ani");
    Open();
    Frm5Tone& f = *form;
    // Row 5 has no code, so its standard and name cells get no editor.
    Click(5, 3);  // an empty code: no editor for its standard, tone time or name
    Click(5, 5);
    EXPECT_EQ(f.CellEditor->Editor(), nullptr);
    // Row 2's code "E6SelfID" makes it a PTT-ID row, whose tone time still opens Combo3.
    Click(2, 4);  // a PTT-ID row's are edited
    EXPECT_EQ(f.CellEditor->Editor(), f.Combo3);
    // A special call's code cell opens nothing, and the editor stays on row 2.
    Click(3, 2);  // a special call's code is not
    EXPECT_EQ(f.CellEditor->Editor(), f.Combo3);
    EXPECT_EQ(f.CellEditor->EditRow(), 2);

    // The confirmation is answered OK in advance. The double-click asks it, then clears column 1
    // and the code, keeps standard 4, and opens an empty code editor.
    ui.answer(platform::MsgAnswer::Ok);
    DoubleClick(3, 2);
    EXPECT_EQ(ui.texts(), QStringList{"Reset Special Call of this channel,OK or Not?"});
    EXPECT_EQ(Grid()->TextMatrix(3, 1), "");
    EXPECT_EQ(f.CellEditor->Editor(), f.Text3);
    EXPECT_EQ(f.CellEditor->EditRow(), 3);
    EXPECT_EQ(f.Text3->text(), "");
    EXPECT_EQ(EditCode(3).CodeLength, 0);
    EXPECT_EQ(EditCode(3).Standard, 4);
}

TEST_F(Frm5ToneTest, StandardAndNameEditors) {
    Code(6, "123", 0, 55, "Old");
    Open();
    Frm5Tone& f = *form;
    Click(6, 3);
    ASSERT_EQ(f.CellEditor->Editor(), f.Combo2);
    EXPECT_EQ(f.Combo2->currentText(), "ZVEI1");
    // Entering and leaving the standard without a choice keeps tone time 55.
    Click(6, 4);  // merely entering the standard kept the tone time
    EXPECT_EQ(EditCode(6).ToneTime, 55);
    EXPECT_EQ(f.Combo3->currentText(), "55");
    Click(6, 3);
    f.Combo2->setCurrentIndex(12);
    // setCurrentIndex alone does not emit activated, so both calls stand in for a user's pick.
    // Index 12 (MODAT) rewrites the tone time to 40 and the information text.
    emit f.Combo2->activated(12);  // the user picks MODAT
    EXPECT_EQ(EditCode(6).ToneTime, 40);
    EXPECT_EQ(Grid()->TextMatrix(6, 4), "40");
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("MODAT\n"));

    Click(6, 5);
    ASSERT_EQ(f.CellEditor->Editor(), f.Text6);
    EXPECT_EQ(EditCode(6).Standard, 12);
    // The name filter drops "\" and "~" and stops at 7 characters, so "abcdefg" remains.
    QTest::keyClicks(f.Text6, "a\\b~cdefghij");
    TypeAbove127(f.Text6);
    EXPECT_EQ(f.Text6->text(), "abcdefg");
    // Enter on a name commits it and moves to column 1 of the next row without opening an editor
    // there.
    QTest::keyClick(f.Text6, Qt::Key_Return);
    EXPECT_EQ(RTrimNul(EditCode(6).CodeName), "abcdefg");
    EXPECT_EQ(Grid()->Row(), 7);
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_EQ(f.CellEditor->Editor(), nullptr);

    // A scroll stores and hides the editor shown.
    Click(6, 5);
    QTest::keyClicks(f.Text6, "Z");
    // Scrolling commits the open editor's "Z" before hiding it.
    Grid()->SetTopRow(40);
    EXPECT_EQ(f.CellEditor->Editor(), nullptr);
    EXPECT_EQ(RTrimNul(EditCode(6).CodeName), "Z");
}

TEST_F(Frm5ToneTest, OwnIdBoxAndOk) {
    Open();
    Frm5Tone& f = *form;
    // Focusing the own-ID box selects all of it, so typing replaces the ID.
    f.Text2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Text2->selectedText(), "12345");
    // "a" and é are rejected, leaving "1234".
    QTest::keyClicks(f.Text2, "12a34");
    TypeAbove127(f.Text2);
    EXPECT_EQ(f.Text2->text(), "1234");
    // Leaving an ID shorter than 5 digits shows the message recorded as "T900C" and keeps the
    // focus in the box.
    QTest::keyClick(f.Text2, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.texts(), QStringList{"T900C"});
    EXPECT_TRUE(f.Text2->hasFocus());

    const DataSet before = Data;
    // OK with the same ID shows the message again, stays open and stores nothing.
    f.CommandOK_Click();
    EXPECT_EQ(ui.texts(), QStringList({"T900C", "T900C"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Text2->hasFocus());
    EXPECT_TRUE(Data == before);
    // No context menu is offered on the own-ID box.
    EXPECT_EQ(f.Text2->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(Frm5ToneTest, InformationFrame) {
    Info(2, 2, "12", 0, "Two");
    Open();
    Frm5Tone& f = *form;
    EXPECT_EQ(f.Frame3->title(), "Info1");
    // Index 1 selects information entry 2, whose code "12" is shown.
    f.Combo6->setCurrentIndex(1);
    emit f.Combo6->activated(1);
    EXPECT_EQ(f.Text5->text(), "12");
    f.Text5->clear();
    // "g" is rejected and letters are raised, leaving "A1B2".
    QTest::keyClicks(f.Text5, "a1b2g");
    EXPECT_EQ(f.Text5->text(), "A1B2");
    // Switching entries stores the typed code into entry 2 (InfoCodes[1]) with length 4, and the
    // frame title follows the new entry.
    f.Combo6->setCurrentIndex(8);
    emit f.Combo6->activated(8);
    EXPECT_EQ(f.Frame3->title(), "Info9");
    EXPECT_EQ(FiveToneEdit.InfoCodes[1].Code, "A1B2");
    EXPECT_EQ(FiveToneEdit.InfoCodes[1].Length, 4);

    // Function 6 empties and disables the name box; function 1 leaves two responses.
    f.Combo7[0]->setCurrentIndex(1);
    emit f.Combo7[0]->activated(1);
    // This function leaves two responses and selects the first.
    EXPECT_EQ(f.Combo7[1]->count(), 2);
    EXPECT_EQ(f.Combo7[1]->currentIndex(), 0);
    f.Text7->setText("Name");
    // The information name box keeps "\" but drops é, unlike the grid's name editor, which drops
    // "\".
    f.Text7->insert(QString::fromUtf8("é\\"));  // a paste keeps what the box takes
    EXPECT_EQ(f.Text7->text(), "Name\\");
    // Typing stops at 7 characters; Enter neither moves on nor closes.
    f.Text7->setFocus();
    f.Text7->clear();
    QTest::keyClicks(f.Text7, "abcdefghij");
    EXPECT_EQ(f.Text7->text().toStdString(), "abcdefg");
    QTest::keyClick(f.Text7, Qt::Key_Return);
    EXPECT_TRUE(f.Text7->hasFocus());
    EXPECT_TRUE(f.isVisible());
    // Index 3 empties and disables the name box and disables the response list.
    f.Combo7[0]->setCurrentIndex(3);
    emit f.Combo7[0]->activated(3);
    EXPECT_EQ(f.Text7->text(), "");
    EXPECT_FALSE(f.Text7->isEnabled());
    EXPECT_FALSE(f.Combo7[1]->isEnabled());
}

TEST_F(Frm5ToneTest, SpecialCallButtonStoresTheTypedCodeFirst) {
    Open();
    Frm5Tone& f = *form;
    // The code is typed but not committed with Enter.
    Click(37, 2);
    QTest::keyClicks(f.Text3, "777");
    // Opening the builder first stores the pending "777", with its repeated 7 marked as E, giving
    // "7E7".
    WhenOpen<FrmSpecial>([this](FrmSpecial* s) {
        EXPECT_EQ(s->Combo1[0]->currentText(), "36");
        EXPECT_EQ(RTrimNul(EditCode(37).Code), "7E7");  // stored before the builder opened
        s->Combo1[1]->setCurrentIndex(1);
        emit s->Combo1[1]->activated(1);
        EXPECT_FALSE(s->Frame2->isVisible());
        EXPECT_TRUE(s->Frame4->isVisible());
        s->Text1[1]->selectAll();
        // Text inserted directly passes through the box's filter like typing, so "a1a2a" becomes
        // "A1A2A".
        s->Text1[1]->insert("a1a2a");  // typed or pasted: the box's filter applies
        EXPECT_EQ(s->Text1[1]->text(), "A1A2A");
        s->CommandOK->click();
    });
    f.Command1->click();
    EXPECT_EQ(f.CellEditor->Editor(), nullptr);
    EXPECT_EQ(Grid()->TextMatrix(37, 1), "ANI");
    // The grid shows the built code plus separator D, and the stored code also carries "SelfID".
    EXPECT_EQ(Grid()->TextMatrix(37, 2), "A1A2AD");  // the stored separator D
    EXPECT_EQ(RTrimNul(EditCode(37).Code), "A1A2ADSelfID");

    // The PTT-ID end box, from its own button.
    WhenOpen<FrmSpecial>([](FrmSpecial* s) {
        EXPECT_FALSE(s->Combo1[0]->isVisible());
        s->Combo1[1]->setCurrentIndex(2);
        emit s->Combo1[1]->activated(2);
        s->CommandOK->click();
    });
    f.Command3->click();
    EXPECT_EQ(f.Text4[1]->text(), "E612345");
}

TEST_F(Frm5ToneTest, CancelAndTheCloseBoxDiscardEveryEdit) {
    const DataSet before = Data;
    Open();
    Frm5Tone& f = *form;
    Click(1, 2);
    QTest::keyClicks(f.Text3, "123");
    QTest::keyClick(f.Text3, Qt::Key_Return);
    // Typing 3200 and pressing Enter shows the capped value 3106.0 and moves the focus to the next
    // box. OK then stores 31060, in tenths, into the working copy.
    WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS* d) {
        d->Text1[0]->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(d->Text1[0], "3200");
        QTest::keyClick(d->Text1[0], Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(d->Text1[0]->text(), "3106.0");
        EXPECT_TRUE(d->Text1[1]->hasFocus());
        d->CommandOK->click();
    });
    f.Command4->click();
    EXPECT_EQ(FiveToneEdit.FiveToneUserStd[0], 31060);
    WhenOpen<FrmSpecial>([](FrmSpecial* s) { s->CommandOK->click(); });
    f.Command2->click();
    // The close box rejects like Cancel, so neither the code nor the user tone reaches Data.
    EXPECT_TRUE(f.close());  // the window's close box
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(Data == before);

    // The next opening shows the stored settings; Cancel keeps them too.
    Open();
    // A new dialog reads the stored settings, not the discarded edits.
    EXPECT_EQ(Grid()->TextMatrix(1, 2), "");
    EXPECT_EQ(form->Text4[0]->text(), "");
    form->CommandCancel->click();
    EXPECT_TRUE(Data == before);
}

TEST_F(Frm5ToneTest, OkStoresAndRepairsTheChannels) {
    Code(1, "11", 0, 70);
    Code(2, "22", 0, 70);
    // FiveToneCode is a 0-based index, so 1 names code 2.
    testdata::Channel(0, "CH1").FiveToneCode = 1;  // code 2
    Open();
    Frm5Tone& f = *form;
    Click(2, 2);
    f.Text3->clear();
    // After code 2 is freed, the channel is repointed to index 0, the first code still in use.
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Stored().Codes[1].Used, 0);
    EXPECT_EQ(Data.CHTable[0].FiveToneCode, 0);  // the first code in use
}

// Texts wider than their typing limits, characters no key gives, and user
// tones outside the accepted range: opening the dialog and its user-standard
// editor, looking at a name cell and pressing OK changes none of them.
TEST_F(Frm5ToneTest, StoredValuesNoBoxCouldTakeSurviveAnUntouchedOk) {
    // These stored values exceed what the boxes accept: a 40-character PTT-ID, an 8-character or
    // non-ASCII name, "\" and "~", a 13-character information code, and user tones outside the
    // accepted range.
    FiveToneSet& f = Stored();
    const QString code34 = "1234567890ABCDEF0123456789ABCDEF01";
    const QString code40 = "0123456789ABCDEF0123456789ABCDEF01234567";
    f.PttIdEnd.Code = code34;
    f.PttIdEnd.CodeLength = 34;
    f.PttIdBegin.Code = code40;
    f.PttIdBegin.CodeLength = 40;
    Code(1, "123", 0, 70, "ABCDEFGH");
    Code(2, "456", 0, 70, QString::fromUtf8("中文名字"));
    Code(3, "789", 0, 70, "a\\b~");
    Info(1, 1, "0123456789ABC", 0, "LongName12");
    // Tones are in tenths, so -5 shows as "-.5" and -32768 as "-3276.8".
    f.FiveToneUserStd[3] = -5;
    f.FiveToneUserStd[4] = -32768;
    f.FiveToneUserStd[5] = 32767;
    const FiveToneSet before = Stored();

    Open();
    Frm5Tone& d = *form;
    EXPECT_EQ(d.Text4[1]->text().toStdString(), code34.toStdString());
    EXPECT_EQ(d.Text4[0]->text().toStdString(), code40.toStdString());
    EXPECT_EQ(d.Text5->text().toStdString(), "0123456789ABC");
    EXPECT_EQ(d.Text7->text().toStdString(), "LongName12");
    // Each name editor must open with the full stored name, not one cut to the typing limit or
    // filtered.
    for (int row : {1, 2, 3}) {
        Click(row, 5);
        ASSERT_EQ(d.CellEditor->Editor(), d.Text6);
        const QString name = RTrimNul(Stored().Codes[static_cast<size_t>(row - 1)].CodeName);
        EXPECT_EQ(d.Text6->text().toStdString(), name.toStdString());
    }
    // Moving to the tone time cell commits and leaves the last name editor before the
    // user-standard editor opens.
    Click(1, 4);
    WhenOpen<Frm5ToneDefTS>([](Frm5ToneDefTS* t) {
        EXPECT_EQ(t->Text1[3]->text().toStdString(), "-.5");
        EXPECT_EQ(t->Text1[4]->text().toStdString(), "-3276.8");
        t->CommandOK->click();
    });
    d.Command4->click();
    d.CommandOK->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Stored().PttIdEnd.Code.raw().toStdString(), before.PttIdEnd.Code.raw().toStdString());
    EXPECT_EQ(Stored().PttIdBegin.Code.raw().toStdString(), before.PttIdBegin.Code.raw().toStdString());
    EXPECT_EQ(Stored().InfoCodes[0].Name.raw().toStdString(), before.InfoCodes[0].Name.raw().toStdString());
    EXPECT_EQ(Stored().Codes[0].CodeName.raw().toStdString(), before.Codes[0].CodeName.raw().toStdString());
    EXPECT_EQ(Stored().FiveToneUserStd, before.FiveToneUserStd);
    EXPECT_TRUE(Stored() == before);
}

TEST_F(Frm5ToneTest, KeysAbove127DoNothingInAnyBox) {
    Open();
    FiveToneSet copy = FiveToneEdit;
    // The sub-dialogs are built directly, not modally, so all their boxes can be reached.
    Frm5ToneDefTS tones(copy, form.get());
    FrmSpecial special(form->logic(), form.get());
    for (QWidget* dialog : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&tones),
                            static_cast<QWidget*>(&special)})
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
            // Disabled boxes are enabled so that the key actually reaches each one.
            box->setEnabled(true);
            const QString before = box->text();
            TypeAbove127(box);
            EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        }

    // The user standard's editor: Cancel after edits stores nothing.
    tones.Text1[2]->setText("500");
    // Cancel must leave the copy's user tones as they were, equal to FiveToneEdit's.
    tones.CommandCancel->click();
    EXPECT_EQ(copy.FiveToneUserStd, FiveToneEdit.FiveToneUserStd);
}

}  // namespace
