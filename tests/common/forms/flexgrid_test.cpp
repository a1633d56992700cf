/*
 * Tests a FlexGrid shown on screen: texts stored by row and column or by flat index, changes of
 * the current cell and their cellEntered signal, mouse and key navigation, cell geometry in twips
 * under scrolling, and how greyed cells are painted. Each test builds its grid through
 * GridFixture::Make, which sets the size, the fixed row and column and every cell size before
 * showing the window. The pixel positions the checks expect follow from those settings. Signals
 * are watched with QSignalSpy or with connected lambdas that record their order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "common/forms/flexgrid.h"

namespace {

// A grid of `rows` rows (one fixed) and 4 columns (one fixed), 300 x 200 px.
struct GridFixture : ::testing::Test {
    // Each test gets a fresh grid as a member of its own fixture object, so settings never carry
    // over from one test to the next.
    FlexGrid g;
    void Make(int rows) {
        g.SetRows(rows);
        g.SetCols(4);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        for (int c = 0; c < 4; ++c) g.SetColWidth(c, 900);  // 60 px
        for (int r = 0; r < rows; ++r) g.SetRowHeight(r, 300);  // 20 px
        // With 20 px rows, 200 px shows about ten rows including the fixed one, so Make(30) needs
        // scrolling to reach row 25; four 60 px columns fit across 300 px.
        g.resize(300, 200);
        g.show();
        QApplication::setActiveWindow(&g);
        // An ASSERT inside a helper only returns from Make, so the test body still runs if the
        // window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    // Centre goes through CellRect, so a click lands on the cell where it is drawn now, after any
    // scrolling.
    QPoint Centre(int r, int c) const { return g.CellRect(r, c).center(); }
};

}  // namespace

TEST_F(GridFixture, TextsByCellAndIndexSurviveResizing) {
    Make(5);
    g.SetTextMatrix(2, 3, "b");
    // With four columns, flat index 1 * 4 + 2 is row 1, column 2, the same cell the matrix read
    // checks.
    g.SetTextArray(1 * 4 + 2, "a");
    // Row 9 lies outside five rows: the write is dropped and the read gives an empty text.
    g.SetTextMatrix(9, 0, "outside");
    EXPECT_EQ(g.TextMatrix(1, 2), "a");
    EXPECT_EQ(g.TextArray(2 * 4 + 3), "b");
    EXPECT_EQ(g.TextMatrix(9, 0), "");

    // Texts keep their row and column when columns are added, so the flat index of (2, 3) becomes
    // 2 * 6 + 3 = 15.
    g.SetCols(6);
    EXPECT_EQ(g.TextMatrix(1, 2), "a");
    EXPECT_EQ(g.TextArray(2 * 6 + 3), "b");
    // Shrinking to two rows drops row 2 with its text, while row 1 keeps its own.
    g.SetRows(2);
    EXPECT_EQ(g.TextMatrix(2, 3), "");
    EXPECT_EQ(g.TextMatrix(1, 2), "a");
    g.Clear();
    EXPECT_EQ(g.TextMatrix(1, 2), "");
}

TEST_F(GridFixture, CurrentCellChangesAnnounceThemselvesOnce) {
    Make(5);
    QSignalSpy entered(&g, &FlexGrid::cellEntered);
    g.SetRow(3);
    g.SetRow(3);
    g.SetCol(0);  // code may go to a fixed cell
    g.SetCurrentCell(4, 2);
    g.SetRow(7);  // outside: ignored
    // Three signals: the first SetRow(3), SetCol(0) and SetCurrentCell; the repeated row and the
    // out-of-range row send none.
    EXPECT_EQ(entered.count(), 3);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 2);
}

TEST_F(GridFixture, MouseMakesOnlyNonFixedCellsCurrent) {
    Make(5);
    QSignalSpy clicked(&g, &FlexGrid::clicked);
    QSignalSpy dbl(&g, &FlexGrid::doubleClicked);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centre(3, 2));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(clicked.count(), 1);

    // Clicks and a double-click on fixed cells leave the current cell as it was and send no
    // clicked or doubleClicked signal.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centre(0, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centre(2, 0));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, Centre(0, 2));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(dbl.count(), 0);

    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, Centre(1, 3));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(dbl.count(), 1);
}

TEST_F(GridFixture, KeysMoveAmongShownCellsAndReportEnter) {
    Make(5);
    // A width of 0 hides column 2 from key navigation.
    g.SetColWidth(2, 0);
    g.setFocus();
    QSignalSpy keys(&g, &FlexGrid::keyPressed);
    g.SetCurrentCell(1, 1);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 3);  // the hidden column is skipped
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 3);
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 1);  // never into the fixed row
    QTest::keyClick(&g, Qt::Key_Down);
    // Down goes from row 1 to row 2, and Home goes back to column 1, the first column that is not
    // fixed.
    QTest::keyClick(&g, Qt::Key_Home);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, 'x');
    ASSERT_EQ(keys.count(), 2);
    // Enter is reported as key code 13; a character key as its own code.
    EXPECT_EQ(keys.at(0).at(0).toInt(), 13);
    EXPECT_EQ(keys.at(1).at(0).toInt(), int('x'));
}

TEST_F(GridFixture, CellGeometryFollowsTwipsAndScrolling) {
    Make(30);
    g.SetColWidth(1, 1500);
    EXPECT_EQ(g.ColWidth(1), 1500);
    // Column 1 starts after the 60 px fixed column, and 1500 twips gives 100 px; row 1 starts
    // below the 20 px fixed row.
    EXPECT_EQ(g.CellRect(1, 1), QRect(60, 20, 100, 20));
    g.SetColWidth(1, 0);
    EXPECT_TRUE(g.CellRect(1, 1).isEmpty());
    g.SetColWidth(1, 900);

    // Moving to a row below the view scrolls first, then enters the cell.
    QStringList order;
    QObject::connect(&g, &FlexGrid::scrolled, [&] { order << "scrolled"; });
    QObject::connect(&g, &FlexGrid::cellEntered, [&] { order << "entered"; });
    g.SetRow(25);
    EXPECT_EQ(order, (QStringList{"scrolled", "entered"}));
    EXPECT_GT(g.TopRow(), 1);
    EXPECT_FALSE(g.CellRect(25, 1).isEmpty());
    EXPECT_TRUE(g.CellRect(1, 1).isEmpty());
    EXPECT_EQ(g.CellRect(0, 1).y(), 0);  // the fixed row stays on top
    // The top row is drawn right under the fixed row, at y 20.
    EXPECT_EQ(g.CellRect(g.TopRow(), 1).y(), 20);

    int r = 0, c = 0;
    // CellAt maps a point back to the cell under it, here inside scrolled row 25.
    ASSERT_TRUE(g.CellAt(Centre(25, 2), &r, &c));
    EXPECT_EQ(r, 25);
    EXPECT_EQ(c, 2);
    g.SetTopRow(1);
    EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(GridFixture, GreyedCellsAreDrawnAsButtonFace) {
    Make(5);
    g.SetCellEnabled(2, 2, false);
    g.SetCellBackColor(2, 3, QColor(255, 255, 0));
    g.SetCellBackColor(2, 2, QColor(255, 255, 0));  // greyed wins
    EXPECT_FALSE(g.IsCellEnabled(2, 2));
    EXPECT_TRUE(g.IsCellEnabled(2, 3));
    const QImage shot = g.viewport()->grab().toImage();
    const QPalette& pal = g.palette();
    // Each pixel is sampled 2 px inside the cell's corner. The greyed cell shows the palette's
    // Button colour although a yellow back colour was set, the other yellow cell shows yellow, and
    // a plain cell shows Base.
    EXPECT_EQ(shot.pixelColor(g.CellRect(2, 2).topLeft() + QPoint(2, 2)), pal.color(QPalette::Button));
    EXPECT_EQ(shot.pixelColor(g.CellRect(2, 3).topLeft() + QPoint(2, 2)), QColor(255, 255, 0));
    EXPECT_EQ(shot.pixelColor(g.CellRect(2, 1).topLeft() + QPoint(2, 2)), pal.color(QPalette::Base));
}
