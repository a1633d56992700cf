// The main window's grid registry agrees with the list registry.
#include <gtest/gtest.h>

#include "data/clipboard.h"
#include "mainwindow/gridregistry.h"

TEST(GridRegistry, EveryGridAgreesWithItsList) {
    EXPECT_EQ(FindGrid(-1), nullptr);
    EXPECT_EQ(FindGrid(kGridCount), nullptr);
    for (int g = 0; g < kGridCount; ++g) {
        SCOPED_TRACE(g);
        const GridDescriptor* grid = FindGrid(g);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(GridNumber(grid->kind), g);
        EXPECT_EQ(&GridOf(grid->kind), grid);
        EXPECT_EQ(static_cast<int>(grid->spec.widths.size()), grid->spec.cols - 2);
        const ListDescriptor& list = ListOf(grid->kind);
        // A grid that renders records has one row per record of its table.
        if (grid->render) {
            ASSERT_NE(list.table, nullptr);
            EXPECT_EQ(grid->spec.rows - 1, list.capacity);
        }
        // Menu items that act on a record only where the list's commands do.
        if (list.table) {
            const bool slot = list.table->ClipboardSlot(RowClipboard) != nullptr;
            EXPECT_TRUE(grid->menu.copy == MenuRule::Off || slot);
            EXPECT_TRUE(grid->menu.paste == MenuRule::Off || list.rowPaste);
            EXPECT_TRUE((grid->menu.cut == MenuRule::Off && grid->menu.del == MenuRule::Off) || list.rowDelete);
        }
    }
}
