// The repeater offset editor: the store rules and their messages.
#include <gtest/gtest.h>

#include "editors/offseteditor.h"
#include "listeditor_fixture.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Tests RepeaterOffsetEditor on table 18, record 3, which reads and writes
// Data.AutoRepFreqTable[2]. Load shows the stored value with five decimals. Each case resets the
// stored value to 12, types a text and commits with Close, then checks the stored double and any
// message. In these cases small nonzero magnitudes such as 0.0005 store 0 with text 99023, and
// values beyond ±90 store ±90 with text 99024. Empty or unparsable text stores 0 silently. Record
// 250 has Next off, and Previous moves to 249.
TEST_F(ListEditorTest, OffsetStoreRules) {
    struct Case {
        const char* typed;
        double stored;
        const char* message;
    };
    RepeaterOffsetEditor ed;
    Open(18, 3);
    ed.Load();
    EXPECT_EQ(ed.Caption(), "Offset---3");
    EXPECT_EQ(ed.OffsetText, "0.00000");
    for (const Case& k : {Case{"0.000009", 0, ""}, Case{"0.0005", 0, "T99023"}, Case{"0.001", 0.001, ""},
                          Case{"90", 90, ""}, Case{"90.5", 90, "T99024"}, Case{"", 0, ""}, Case{"1.2.3", 0, ""},
                          Case{"-5.00000", -5, ""}, Case{"-95", -90, "T99024"}, Case{"-0.0001", 0, "T99023"}}) {
        ui.shown.clear();
        Data.AutoRepFreqTable[2] = 12;
        ed.OffsetText = k.typed;
        ASSERT_EQ(ed.Commit(MoveRequest::Close), CommitOutcome::Closed) << k.typed;
        EXPECT_DOUBLE_EQ(Data.AutoRepFreqTable[2], k.stored) << k.typed;
        EXPECT_EQ(ui.texts(), QString(k.message).isEmpty() ? QStringList() : QStringList({k.message})) << k.typed;
    }
    Data.AutoRepFreqTable[2] = -5;
    ed.Load();
    EXPECT_EQ(ed.OffsetText, "-5.00000");
    Open(18, 250);
    ed.Load();
    EXPECT_FALSE(ed.NextEnabled());
    ASSERT_EQ(ed.Commit(MoveRequest::Previous), CommitOutcome::Moved);
    EXPECT_EQ(ed.RecordNo(), 249);
}

}  // namespace
