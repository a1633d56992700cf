// The DTMF special-call dialog without a window: the number box, the code it
// composes from the DTMF dialog's separator and own ID, and where it goes.
#include <gtest/gtest.h>

#include "signalling/dtmfsettings.h"
#include "signalling/dtmfspecial.h"
#include "signalling_fixture.h"

namespace {

using sigfix::SignallingTest;

class DtmfSpecialTest : public SignallingTest {
protected:
    void SetUp() override {
        SignallingTest::SetUp();
        Dtmf().OwnId = "345";
        Dtmf().SeparatorCode = 10;  // "A"
        dtmf.Load();
    }
    DtmfSettings dtmf;
};

TEST_F(DtmfSpecialTest, ComposesNumberSeparatorAndOwnIdIntoTheFocusedBox) {
    DtmfSpecialCall special;
    EXPECT_EQ(special.Combo1.texts(), QStringList{"ANI"});
    EXPECT_EQ(special.Combo1.index, 0);
    EXPECT_TRUE(special.FrameShown);
    EXPECT_EQ(special.Text1, "000");
    // No code box had the focus yet: M1.
    special.Text1 = "12";
    special.Ok(dtmf);
    EXPECT_EQ(dtmf.Text2[0], "120A345");

    dtmf.CodeFocused(17);
    dtmf.Select(DtmfSettings::kSeparator, 4);  // "*"
    dtmf.Text3 = "123";
    DtmfSpecialCall second;
    second.Text1 = "7";
    second.NumberLeft();
    EXPECT_EQ(second.Text1, "700");
    second.Ok(dtmf);
    EXPECT_EQ(dtmf.Text2[17], "700*123");
    DtmfSpecialCall empty;
    empty.Text1.clear();
    empty.Ok(dtmf);
    EXPECT_EQ(dtmf.Text2[17], "000*123");
}

TEST_F(DtmfSpecialTest, WritesNothingIntoTheHiddenBoxesOrWithoutAKind) {
    dtmf.CodeFocused(18);
    DtmfSpecialCall special;
    special.Ok(dtmf);
    EXPECT_EQ(dtmf.Text2[18], "");
    dtmf.CodeFocused(3);
    special.SelectKind(-1);
    EXPECT_FALSE(special.FrameShown);
    special.Ok(dtmf);
    EXPECT_EQ(dtmf.Text2[3], "");
    const BoxFilter number = DtmfSpecialCall::NumberFilter();
    EXPECT_EQ(FilterText(number, "1a*2345"), "123");
    EXPECT_EQ(FilterKey(number, 'A'), KeyVerdict::Discard);
    EXPECT_EQ(FilterKey(number, 13), KeyVerdict::NextField);
}

}  // namespace
