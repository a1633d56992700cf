#include <gtest/gtest.h>

#include "data/listregistry.h"
#include "listio/listunit.h"

namespace {

// The list files number their lists apart from the grids; where a grid shows
// the list, both registries agree on the table's size and name width.
TEST(ListUnits, AgreeWithTheListRegistry) {
    const int grids[kListTypeCount] = {0, 1, 2, 3, 4, 5, 12, -1, 15, -1, -1, -1, -1, -1, -1, -1};
    for (int t = 0; t < kListTypeCount; ++t) {
        const ListDescriptor* l = FindListByType(t);
        ASSERT_EQ(l ? GridNumber(l->kind) : -1, grids[t]) << t;
        if (l && GetListCapacity(t) > 0) {
            EXPECT_EQ(GetListCapacity(t), l->capacity) << t;
        }
        if (l && GetListNameLength(t) > 0) {
            EXPECT_EQ(GetListNameLength(t), l->table->NameBytes()) << t;
        }
    }
    EXPECT_EQ(GetListCapacity(-1), -1);
    EXPECT_EQ(GetListCapacity(16), -1);
    for (int t : {4, 6, 7, 15}) {
        EXPECT_TRUE(IsListSkipped(t));
        EXPECT_EQ(GetListCapacity(t), -1);
    }
    EXPECT_EQ(ColumnMapSize(0), 34);
    EXPECT_EQ(ColumnMapSize(2), 11);
    EXPECT_EQ(ColumnMapSize(5), 10);
    // Every registered unit answers for its own number.
    for (int t = 0; t < kListTypeCount; ++t)
        if (ListUnit* u = FindListUnit(t)) {
            EXPECT_EQ(u->Type(), t);
        }
    EXPECT_NE(FindListUnit(listtype::Contacts), nullptr);
}

}  // namespace
