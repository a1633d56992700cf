#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include "common/forms/flexgrid.h"
#include "common/forms/gridedit.h"

namespace {

// A small dialog: a grid of 20 rows (one fixed) whose columns 1 and 2 take a
// line edit and column 3 a combo box, a tab bar and an OK button. Values
// live in a working copy; a store writes the copy and the cell.
struct EditDialog {
    QWidget w;
    QTabBar* tabs = new QTabBar(&w);
    FlexGrid* grid = new FlexGrid(&w);
    QPushButton* ok = new QPushButton("OK", &w);
    QLineEdit* text = new QLineEdit;
    QComboBox* combo = new QComboBox;
    GridCellEditor* ed = nullptr;
    QString copy[20][4];
    QStringList calls;

    explicit EditDialog(int triggers) {
        auto* l = new QVBoxLayout(&w);
        tabs->addTab("One");
        tabs->addTab("Two");
        l->addWidget(tabs);
        l->addWidget(grid);
        l->addWidget(ok);
        grid->SetRows(20);
        grid->SetCols(4);
        for (int r = 0; r < 20; ++r) grid->SetRowHeight(r, 300);
        for (int c = 0; c < 4; ++c) grid->SetColWidth(c, 1200);
        grid->setMinimumSize(330, 150);
        grid->setMaximumHeight(150);
        combo->addItems({"", "red", "blue"});

        ed = new GridCellEditor(grid, triggers);
        ed->AddEditor(text);
        ed->AddEditor(combo);
        ed->CommitOnFocus(tabs);
        ed->CommitOnFocus(ok);
        ed->EditorFor = [this](int r, int c) -> QWidget* {
            calls << QStringLiteral("open %1,%2").arg(r).arg(c);
            if (c == 3) {
                combo->setCurrentIndex(std::max(combo->findText(grid->TextMatrix(r, c)), 0));
                return combo;
            }
            text->setText(grid->TextMatrix(r, c));
            return text;
        };
        ed->StoreEditor = [this](int r, int c, QWidget* e) {
            const QString v = e == combo ? combo->currentText() : text->text();
            calls << QStringLiteral("store %1,%2=%3").arg(r).arg(c).arg(v);
            copy[r][c] = v;
            grid->SetTextMatrix(r, c, v);
        };
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QPoint At(int r, int c) const { return grid->CellRect(r, c).center(); }
    void Click(int r, int c) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, At(r, c)); }
    void DoubleClick(int r, int c) { QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, At(r, c)); }
    void Type(const QString& s) {
        text->selectAll();
        QTest::keyClicks(text, s);
    }
};

}  // namespace

// The one-touch style: double-click opens, focus on the grid, the tab strip or
// OK commits; a greyed cell opens nothing.
TEST(GridCellEditor, DoubleClickOpensAndFocusElsewhereCommits) {
    EditDialog d(GridCellEditor::OpenOnDoubleClick | GridCellEditor::CommitOnGridFocus);
    d.grid->SetTextMatrix(2, 1, "old");
    d.DoubleClick(2, 1);
    ASSERT_EQ(d.ed->Editor(), d.text);
    EXPECT_TRUE(d.text->isVisible());
    EXPECT_TRUE(d.text->hasFocus());
    EXPECT_EQ(d.text->geometry(), d.grid->CellRect(2, 1));
    EXPECT_EQ(d.text->text(), "old");

    d.Type("new");
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(d.copy[2][1], "new");
    EXPECT_EQ(d.grid->TextMatrix(2, 1), "new");
    EXPECT_FALSE(d.text->isVisible());
    EXPECT_EQ(d.ed->EditRow(), 2);

    // The tab strip, then a click into the grid, commit too; a combo box keeps
    // its own height.
    d.DoubleClick(3, 3);
    ASSERT_EQ(d.ed->Editor(), d.combo);
    EXPECT_EQ(d.combo->height(), d.combo->sizeHint().height());
    d.combo->setCurrentIndex(2);
    QTest::mouseClick(d.tabs, Qt::LeftButton, {}, d.tabs->tabRect(1).center());
    EXPECT_EQ(d.copy[3][3], "blue");
    d.DoubleClick(4, 2);
    d.Type("x");
    d.Click(6, 1);
    EXPECT_EQ(d.copy[4][2], "x");
    EXPECT_EQ(d.ed->Editor(), nullptr);

    // Greyed and fixed cells open nothing and do not ask the dialog.
    d.grid->SetCellEnabled(5, 1, false);
    d.calls.clear();
    d.DoubleClick(5, 1);
    d.ed->Open(0, 2);
    d.ed->Open(5, 0);
    EXPECT_EQ(d.ed->Editor(), nullptr);
    EXPECT_TRUE(d.calls.isEmpty());
}

// The decode-table style: Enter on the grid opens; Enter in the editor
// commits it and gives the focus back to the grid.
TEST(GridCellEditor, EnterOpensAndEnterCommits) {
    EditDialog d(GridCellEditor::OpenOnDoubleClick | GridCellEditor::OpenOnEnterKey |
                 GridCellEditor::CommitOnGridFocus | GridCellEditor::CommitOnGridClick);
    d.grid->setFocus();
    d.grid->SetCurrentCell(1, 2);
    QTest::keyClick(d.grid, Qt::Key_Return);
    ASSERT_EQ(d.ed->Editor(), d.text);
    QTest::keyClicks(d.text, "12");
    QTest::keyClick(d.text, Qt::Key_Return);
    EXPECT_EQ(d.copy[1][2], "12");
    EXPECT_EQ(d.ed->Editor(), nullptr);
    EXPECT_TRUE(d.grid->hasFocus());

    // A second commit stores nothing.
    d.calls.clear();
    EXPECT_FALSE(d.ed->Commit());
    EXPECT_TRUE(d.calls.isEmpty());

    // While inactive (loading) the grid opens nothing.
    d.ed->SetActive(false);
    QTest::keyClick(d.grid, Qt::Key_Return);
    d.DoubleClick(2, 2);
    EXPECT_EQ(d.ed->Editor(), nullptr);
}

// The code-list style: entering a cell opens its editor and commits the cell
// left; a key callback moves on with Enter; scrolling commits.
TEST(GridCellEditor, CellEntryOpensAndLeavingCommits) {
    EditDialog d(GridCellEditor::OpenOnCellEntry | GridCellEditor::CommitOnScroll);
    d.ed->EditorKey = [&d](QWidget* e, QKeyEvent* k) {
        if (k->key() == Qt::Key_Return && e == d.text) {
            d.grid->SetCol(d.grid->Col() + 1);
            return true;
        }
        return k->text() == "!";  // refused
    };
    d.Click(1, 1);
    ASSERT_EQ(d.ed->Editor(), d.text);
    QTest::keyClicks(d.text, "a!b");
    EXPECT_EQ(d.text->text(), "ab");
    QTest::keyClick(d.text, Qt::Key_Return);
    EXPECT_EQ(d.copy[1][1], "ab");
    EXPECT_EQ(d.ed->EditRow(), 1);
    EXPECT_EQ(d.ed->EditCol(), 2);
    EXPECT_TRUE(d.text->hasFocus());

    // Re-entering or clicking the open cell keeps the editor as it is.
    d.calls.clear();
    d.Click(1, 2);
    EXPECT_TRUE(d.calls.isEmpty());

    // Moving by code commits the cell left; a fixed column opens nothing.
    d.Type("c");
    d.grid->SetCol(0);
    EXPECT_EQ(d.copy[1][2], "c");
    EXPECT_EQ(d.ed->Editor(), nullptr);

    // A refused entry passes unnoticed: the open editor stays.
    d.grid->SetCol(1);
    d.ed->CanEnter = [](int r, int) { return r != 2; };
    d.calls.clear();
    d.grid->SetRow(2);
    EXPECT_EQ(d.ed->Editor(), d.text);
    EXPECT_TRUE(d.calls.isEmpty());
    d.ed->CanEnter = nullptr;

    // A scroll commits and hides; a click on the current cell opens it again.
    d.Type("d");
    d.grid->SetTopRow(5);
    EXPECT_EQ(d.copy[1][1], "d");
    EXPECT_EQ(d.ed->Editor(), nullptr);
    d.grid->SetTopRow(1);
    d.Click(2, 1);
    EXPECT_EQ(d.ed->Editor(), d.text);
    d.grid->SetCurrentCell(19, 1);
    EXPECT_EQ(d.ed->EditRow(), 19);
    EXPECT_EQ(d.text->geometry().topLeft(), d.grid->CellRect(19, 1).topLeft());
}

// Without commit on scroll an editor follows its cell while it is in view.
TEST(GridCellEditor, EditorFollowsItsCellWhenScrolled) {
    EditDialog d(GridCellEditor::OpenOnDoubleClick);
    d.grid->SetTopRow(3);
    d.DoubleClick(5, 1);
    ASSERT_EQ(d.ed->Editor(), d.text);
    d.Type("kept");
    d.grid->SetTopRow(4);
    EXPECT_EQ(d.ed->Editor(), d.text);
    EXPECT_EQ(d.text->geometry(), d.grid->CellRect(5, 1));
    d.grid->SetTopRow(10);
    EXPECT_EQ(d.ed->Editor(), nullptr);
    EXPECT_EQ(d.copy[5][1], "kept");
}

// A combo box sized to its items resizes itself once its list is filled; as
// an editor it stays over its whole cell, so the old cell text is hidden.
TEST(GridCellEditor, EditorCoversItsWholeCell) {
    EditDialog d(GridCellEditor::OpenOnDoubleClick);
    d.w.resize(700, d.w.height());
    d.grid->SetColWidth(3, 3600);
    d.combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    d.ed->EditorFor = [&d](int, int c) -> QWidget* {
        if (c != 3) return nullptr;
        d.combo->clear();
        d.combo->addItems({"a", "b"});
        return d.combo;
    };
    d.grid->SetTextMatrix(2, 3, "old text");
    d.DoubleClick(2, 3);
    ASSERT_EQ(d.ed->Editor(), d.combo);
    QTest::qWait(100);  // the combo box adjusts its size on a timer
    const QRect cell = d.grid->CellRect(2, 3);
    ASSERT_GT(cell.width(), d.combo->sizeHint().width());
    EXPECT_EQ(d.combo->geometry().topLeft(), cell.topLeft());
    EXPECT_EQ(d.combo->width(), cell.width());
    EXPECT_EQ(d.combo->height(), d.combo->sizeHint().height());
}
