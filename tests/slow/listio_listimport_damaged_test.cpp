// Damaged list files of every list in both code pages: another sample than
// the normal suite's, every fourth variant of each list, and the large files
// (a field of 1 MB, 200,000 lines). Each import applies its list or keeps
// the data, and the write image builds.
#include "../listio/listimport_damaged.h"

namespace {

using damaged::DamagedFilesTest;

TEST_F(DamagedFilesTest, ALargerSampleAndTheLargeFilesApplyTheirListOrKeepTheData) {
    RunBothCodePages(true, [](const damaged::Variant& v) { return v.large || v.index % 4 == 1; });
}

}  // namespace
