// The 2-tone settings dialog, offscreen: the code grid's editors opening on
// cell entry and moving with Enter, the decode grid's editors opening on a
// double-click or Enter and committed by the grid, the tab strip and OK, and
// the dialog's captions with and without section "OPTION".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "../signalling_fixture.h"
#include "common/forms/flexgrid.h"
#include "common/forms/gridedit.h"
#include "signalling/forms/frm2tone.h"

namespace {

using sigfix::SignallingTest;
using testdata::Channel;

class Frm2ToneTest : public SignallingTest {
protected:
    void Show(Frm2Tone& f, int page) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.SSTab1->setCurrentIndex(page);
        QApplication::processEvents();
    }
    static void Click(FlexGrid* g, int r, int c) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(r, c).center());
    }
    static void DoubleClick(FlexGrid* g, int r, int c) {
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(r, c).center());
    }
    // Replaces the editor's text as a user does: select, delete, type.
    static void Type(QLineEdit* e, const QString& s) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, s);
    }
    static QStringList Row(FlexGrid* g, int r) {
        QStringList cells;
        for (int c = 1; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
        return cells;
    }
    static void ExpectEditorAt(Frm2Tone& f, GridCellEditor* ed, QWidget* editor, int r, int c) {
        EXPECT_EQ(ed->Editor(), editor);
        EXPECT_EQ(ed->EditRow(), r);
        EXPECT_EQ(ed->EditCol(), c);
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->geometry().topLeft(), ed->Grid()->CellRect(r, c).topLeft());
        (void)f;
    }
};

TEST_F(Frm2ToneTest, OpensOnTheDecodePageWithItsCaptions) {
    Frm2Tone f;
    EXPECT_EQ(f.windowTitle(), "TwoTone");
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_FALSE(f.SSTab1->isTabVisible(1));
    EXPECT_EQ(f.SSTab1->tabText(0), "Encode");
    EXPECT_EQ(f.SSTab1->tabText(2), "Decode");
    EXPECT_EQ(f.Label1[4]->text(), "AutoReset");
    EXPECT_EQ(f.Check1->text(), "SideTone");
    EXPECT_EQ(f.CommandOK->text(), "Ok");
    EXPECT_EQ(f.MSHFlexGrid1->TextMatrix(0, 3), "Name");
    EXPECT_EQ(f.MSHFlexGrid2->TextMatrix(0, 3), "Response");
    EXPECT_EQ(f.MSHFlexGrid1->Rows(), 25);
    EXPECT_EQ(f.MSHFlexGrid2->Rows(), 17);
    EXPECT_EQ(f.MSHFlexGrid2->ColWidth(4), 3585);
    EXPECT_EQ(f.MSHFlexGrid1->ColWidth(1), 1378);
    EXPECT_EQ(f.MSHFlexGrid1->TextMatrix(24, 0), "24");
    EXPECT_EQ(f.Combo2[1]->count(), 3);
    EXPECT_EQ(f.Label1[0]->geometry().right() + 1 + 7, f.Combo1[0]->x());  // 100 twips apart
    // No cell is current: Enter on the decode grid opens nothing.
    Show(f, 2);
    EXPECT_EQ(f.MSHFlexGrid2->Row(), 16);
    EXPECT_EQ(f.MSHFlexGrid2->Col(), 0);
    f.MSHFlexGrid2->setFocus();
    QTest::keyClick(f.MSHFlexGrid2, Qt::Key_Return);
    EXPECT_EQ(f.DecodeEditor()->Editor(), nullptr);
    EXPECT_EQ(f.CodeEditor()->Editor(), nullptr);
}

TEST_F(Frm2ToneTest, CodeGridEditorsFollowTheCellAndEnter) {
    TwoTone().Codes[2].Used = 1;
    TwoTone().Codes[2].ToneA = 700;
    TwoTone().Codes[2].CodeName = "ABCDEFGH";
    Frm2Tone f;
    Show(f, 0);
    FlexGrid* g = f.MSHFlexGrid1;
    GridCellEditor* ed = f.CodeEditor();

    // Column 3 of a row without a first tone is entered through column 1.
    Click(g, 1, 3);
    ExpectEditorAt(f, ed, f.Text1, 1, 1);
    EXPECT_EQ(g->Col(), 1);
    Type(f.Text1, "250x");
    EXPECT_EQ(f.Text1->text(), "250");
    // A first tone being typed may move on to column 2; it is stored first.
    Click(g, 1, 2);
    ExpectEditorAt(f, ed, f.Text1, 1, 2);
    EXPECT_EQ(Row(g, 1), QStringList({"288.0", "", ""}));
    Type(f.Text1, "0");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text3, 1, 3);
    EXPECT_EQ(Row(g, 1), QStringList({"288.0", "288.0", ""}));
    Type(f.Text3, "Na\\m~e");
    EXPECT_EQ(f.Text3->text(), "Name");
    QTest::keyClick(f.Text3, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text1, 2, 1);
    EXPECT_EQ(Row(g, 1), QStringList({"288.0", "288.0", "Name"}));
    // Enter on an empty first tone goes one row down; row 24 wraps to row 1.
    QTest::keyClick(f.Text1, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text1, 3, 1);
    g->SetCurrentCell(24, 1);
    QTest::keyClick(f.Text1, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text1, 1, 1);
    Type(f.Text1, "3200");
    QTest::keyClick(f.Text1, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text1, 1, 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "3106.0");
    Type(f.Text1, "");
    Click(g, 3, 3);  // an emptied second tone stores 0
    EXPECT_EQ(Row(g, 1), QStringList({"3106.0", "", "Name"}));
    EXPECT_DOUBLE_EQ(f.Logic().TwoToneEdit.Codes[0].ToneB, 0);

    // An eight-character name survives entering and leaving its cell.
    ExpectEditorAt(f, ed, f.Text3, 3, 3);
    EXPECT_EQ(f.Text3->text(), "ABCDEFGH");
    Click(g, 2, 1);
    EXPECT_EQ(f.Logic().TwoToneEdit.Codes[2].CodeName.raw(), "ABCDEFGH");

    // Emptying a first tone empties the row; a new one starts with no second tone.
    Click(g, 1, 1);
    Type(f.Text1, "");
    Click(g, 2, 1);
    EXPECT_EQ(Row(g, 1), QStringList({"", "", ""}));
    EXPECT_EQ(f.Logic().TwoToneEdit.Codes[0].Used, 0);
    Click(g, 1, 1);
    Type(f.Text1, "500");
    // A scroll commits and hides the editor.
    g->SetTopRow(5);
    EXPECT_EQ(ed->Editor(), nullptr);
    EXPECT_FALSE(f.Text1->isVisible());
    EXPECT_EQ(f.Logic().TwoToneEdit.Codes[0].Used, 1);
    EXPECT_DOUBLE_EQ(f.Logic().TwoToneEdit.Codes[0].ToneB, 0);
    EXPECT_EQ(f.Logic().TwoToneEdit.Codes[0].CodeName.raw(), QString(8, ' '));
}

TEST_F(Frm2ToneTest, OkCommitsOpenEditorsAndCancelStoresNothing) {
    TwoTone().Codes[3].Used = 1;
    TwoTone().Codes[3].ToneA = 900;
    Data.TwoToneDecode[0].Used = 1;
    Data.TwoToneDecode[0].ToneA = 900;
    CHInfo& ch = Channel(0, "A");
    ch.TwoToneDecodeNo = 1;
    ch.TwoToneCode = 3;
    const DataSet before = Data;
    {
        Frm2Tone f;
        Show(f, 0);
        Click(f.MSHFlexGrid1, 4, 1);
        Type(f.Text1, "");
        f.SSTab1->setCurrentIndex(2);  // a page change leaves the code editor pending
        DoubleClick(f.MSHFlexGrid2, 1, 1);
        Type(f.Text2[2], "");
        f.CommandCancel->click();
    }
    EXPECT_EQ(Data, before);

    Frm2Tone f;
    Show(f, 0);
    Click(f.MSHFlexGrid1, 4, 1);
    Type(f.Text1, "");
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f.CodeEditor()->Editor(), f.Text1);
    EXPECT_EQ(f.MSHFlexGrid1->TextMatrix(4, 1), "900.0");
    DoubleClick(f.MSHFlexGrid2, 1, 1);
    Type(f.Text2[2], "");
    QTest::mouseClick(f.CommandOK, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(TwoTone().Codes[3].Used, 0);
    EXPECT_EQ(Data.TwoToneDecode[0].Used, 0);
    EXPECT_EQ(Data.CHTable[0].TwoToneDecodeNo, 0);  // the deleted entry is no longer named
    EXPECT_EQ(Data.CHTable[0].TwoToneCode, 0);      // no code left in use
    EXPECT_EQ(views.grids, std::vector<int>{0});
}

TEST_F(Frm2ToneTest, DecodeEditorsOpenOnDoubleClickOrEnter) {
    Data.TwoToneDecode[1].Response = 2;
    Data.TwoToneDecode[2].Used = 1;
    Data.TwoToneDecode[2].ToneA = 400;
    Data.TwoToneDecode[2].Response = 7;
    Frm2Tone f;
    Show(f, 2);
    FlexGrid* g = f.MSHFlexGrid2;
    GridCellEditor* ed = f.DecodeEditor();
    EXPECT_EQ(Row(g, 3), QStringList({"400.0", "", "None", ""}));

    // The response of an empty row opens its first tone; Enter commits and
    // gives the grid the focus; the stored response shows at once.
    DoubleClick(g, 2, 3);
    ExpectEditorAt(f, ed, f.Text2[2], 2, 1);
    Type(f.Text2[2], "0");
    QTest::keyClick(f.Text2[2], Qt::Key_Return);
    EXPECT_EQ(ed->Editor(), nullptr);
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(Row(g, 2), QStringList({"288.0", "", "Both", ""}));
    // Enter on the grid opens the current cell's editor; a click commits it.
    g->SetCol(2);
    QTest::keyClick(g, Qt::Key_Return);
    ExpectEditorAt(f, ed, f.Text2[3], 2, 2);
    Type(f.Text2[3], "5000");
    Click(g, 5, 2);
    EXPECT_EQ(g->TextMatrix(2, 2), "3106.0");
    EXPECT_EQ(ed->Editor(), nullptr);
    DoubleClick(g, 2, 2);
    Type(f.Text2[3], "0");
    Click(g, 5, 2);
    EXPECT_EQ(g->TextMatrix(2, 2), "");
    EXPECT_DOUBLE_EQ(f.Logic().TwoToneDecodeEdit[1].ToneB, 0);

    // The response list: a stored 7 shows item 0 and is committed as 0; the
    // tab strip commits too.
    DoubleClick(g, 3, 3);
    ASSERT_EQ(ed->Editor(), f.Combo2[1]);
    EXPECT_EQ(f.Combo2[1]->currentIndex(), 0);
    QTabBar* tabs = f.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    EXPECT_EQ(ed->Editor(), nullptr);
    EXPECT_EQ(f.Logic().TwoToneDecodeEdit[2].Response, 0);
    DoubleClick(g, 3, 3);
    f.Combo2[1]->setCurrentIndex(1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(f.Logic().TwoToneDecodeEdit[2].Response, 1);
    f.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(g->TextMatrix(3, 3), "Alert");

    // Names take 16 characters, never "\" or "~", typed or pasted.
    DoubleClick(g, 3, 4);
    ExpectEditorAt(f, ed, f.Text4, 3, 4);
    Type(f.Text4, "a\\b~c");
    EXPECT_EQ(f.Text4->text(), "abc");
    f.Text4->insert("\\~xy");  // a paste
    EXPECT_EQ(f.Text4->text(), "abcxy");
    QTest::keyClicks(f.Text4, QString(15, 'z'));
    const QString sixteen = "abcxy" + QString(11, 'z');
    EXPECT_EQ(f.Text4->text(), sixteen);
    // Emptying the first tone empties the row.
    DoubleClick(g, 2, 1);
    EXPECT_EQ(f.Logic().TwoToneDecodeEdit[2].EntryName.raw(), sixteen);
    Type(f.Text2[2], "");
    QTest::keyClick(f.Text2[2], Qt::Key_Return);
    EXPECT_EQ(Row(g, 2), QStringList({"", "", "", ""}));
    EXPECT_EQ(f.Logic().TwoToneDecodeEdit[1].Used, 0);
}

TEST_F(Frm2ToneTest, WorksWithoutSectionOption) {
    Start(false);
    TwoTone().ToneInterval = 30;
    Frm2Tone f;
    EXPECT_EQ(f.windowTitle(), "");
    EXPECT_EQ(f.SSTab1->tabText(0), "");
    EXPECT_EQ(f.MSHFlexGrid2->TextMatrix(0, 1), "");
    EXPECT_EQ(f.Combo1[3]->currentText(), "1000");
    Show(f, 2);
    DoubleClick(f.MSHFlexGrid2, 1, 1);
    Type(f.Text2[2], "1000");
    f.CommandOK->click();
    EXPECT_EQ(Data.TwoToneDecode[0].Used, 1);
    EXPECT_EQ(TwoTone().ToneInterval, 10);
}

}  // namespace
