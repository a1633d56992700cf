#pragma once
// Small data sets for the upkeep, lookup, pick-list and clipboard tests:
// everything starts empty and each test puts in only what it looks at.
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/gridstate.h"
#include "recordbuilders.h"
#include "testenv.h"

namespace refsfix {

using namespace testdata;  // the shared record builders

// Each test starts from an empty data set and records redraws.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data = DataSet();
        ClearClipboardKinds();
    }
    void TearDown() override { Data = DataSet(); }
    testenv::RecordingViews views_;
};

}  // namespace refsfix
