// Damaged list files of every list in both code pages: a larger sample than
// the normal suite's, every third variant of each list, and the large files
// (a field of 1 MB, 200,000 lines).
#include "../listio/listimport_damaged.h"

namespace {

using damaged::DamagedFilesTest;

TEST_F(DamagedFilesTest, EveryVariantAppliesItsListOrKeepsTheDataAndTheImageBuilds) {
    RunBothCodePages(true, [](const damaged::Variant& v) { return v.large || v.index % 3 == 1; });
}

}  // namespace
