// Damaged list files of every list in both code pages: a deterministic
// sample, every sixth variant of each list (tests/slow runs the others and
// the large files).
#include "listimport_damaged.h"

namespace {

using damaged::DamagedFilesTest;

TEST_F(DamagedFilesTest, EachImportAppliesItsListOrKeepsTheDataAndTheImageBuilds) {
    RunBothCodePages(false, [](const damaged::Variant& v) { return v.index % 6 == 0; });
}

}  // namespace
