// The grids of the main window: row labels, design figures, headers,
// column widths and the caption.
#include <gtest/gtest.h>

#include "data/gridstate.h"
#include "mainwindow/gridlayout.h"

namespace {

TEST(MainGrids, RowLabels) {
    struct Case { int kind; long n; int page; const char* want; };
    const Case cases[] = {{0, 257, 0, "VFO A"}, {0, 258, 0, "VFO B"}, {0, 256, 0, "256"},
                          {3, 5, 1, "20005"},   {13, 5, 0, ""},       {5, 10000, 0, "10000"}};
    for (const Case& c : cases) EXPECT_EQ(GetRowLabel(c.kind, c.n, c.page), QString::fromLatin1(c.want)) << c.kind;
    // The grid's own label column: channel rows stop at 256, grid 17 follows the page.
    EXPECT_EQ(GridNumberLabel(0, 256, 0), "256");
    EXPECT_EQ(GridNumberLabel(17, 1, 0), "1");
    EXPECT_EQ(GridNumberLabel(17, 1, 2), "40001");
    EXPECT_EQ(GridNumberLabel(13, 1, 0), "");
}

TEST(MainGrids, DesignFiguresAndHeaders) {
    // Each grid's widths cover columns 1 .. Cols - 2 exactly.
    for (int g = 0; g < kGridCount; ++g) {
        const GridSpec s = GetGridSpec(g);
        EXPECT_EQ(static_cast<int>(s.widths.size()), s.cols - 2) << g;
    }
    EXPECT_EQ(GetGridSpec(0).rows, 257);
    EXPECT_EQ(GetGridSpec(0).widths[7], 0);  // the channel name column is hidden
    EXPECT_EQ(GetGridSpec(5).rows, 10001);
    EXPECT_EQ(HeaderTextId(3, 2), 10302);
    EXPECT_EQ(HeaderTextId(17, 4), 10504);
    unsigned char none[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(ContactColumnWidths(none), (std::vector<int>{1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}));
    unsigned char city[5] = {1, 0, 0, 0, 0};
    EXPECT_EQ(ContactColumnWidths(city)[3], 3500);
    unsigned char all[5] = {1, 1, 1, 1, 1};
    EXPECT_EQ(ContactColumnWidths(all), (std::vector<int>{1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}));
}

TEST(MainGrids, LastColumnTakesTheRestButNeverANegativeWidth) {
    EXPECT_EQ(LastColumnWidth(10000, 5000), 4650);
    EXPECT_EQ(LastColumnWidth(5200, 5000), 0);  // less than 350 left
    EXPECT_EQ(LastColumnWidth(4000, 5000), 0);  // others wider than the grid
}

TEST(MainGrids, Caption) {
    EXPECT_EQ(MainCaption("UHF{400 - 480 MHz}", "File", "new.rdt"), "TQ-58[TQ-58:UHF{400 - 480 MHz}][File:new.rdt]");
}

}  // namespace
