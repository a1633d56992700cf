// The special-call builder without a window: what it offers and what its OK
// writes into the 5-tone dialog's state.
#include <gtest/gtest.h>

#include "fivetone_fixture.h"
#include "signalling/specialcall.h"

namespace {

class SpecialCallTest : public ftfix::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        ValidSettings("54321");
        Code(37, "999", 3, 55, "Keep");
        dlg.Load();
    }
    SpecialCallBuilder& Open(int mode) {
        SpecialCallMode = static_cast<int16_t>(mode);
        b.Load();
        return b;
    }
    FiveToneCode& EditCode(int k) { return FiveToneEdit.Codes[static_cast<size_t>(k - 1)]; }

    FiveToneDialog dlg{FiveToneEdit};
    SpecialCallBuilder b{dlg};
};

TEST_F(SpecialCallTest, MessageToACodeRow) {
    dlg.EnterCell(37, 3);
    Open(0);
    EXPECT_EQ(b.combo1[0].index, 36);
    EXPECT_TRUE(b.combo1[0].visible);
    EXPECT_EQ(b.label1Text, 60063);
    EXPECT_EQ(b.combo1[1].texts(), QStringList({"Msg", "ANI", "PTTID"}));
    EXPECT_EQ(b.combo1[1].index, 0);
    EXPECT_TRUE(b.frame2Visible);
    EXPECT_FALSE(b.frame4Visible);
    EXPECT_EQ(b.text1[0], "12345");
    EXPECT_EQ(b.combo3.index, 4);  // the stored separator digit 13 is "D"
    b.text1[0] = "54321";
    b.text2 = "Z9";
    ASSERT_TRUE(b.OK());
    const FiveToneCode& c = EditCode(37);
    EXPECT_EQ(RTrimNul(c.Code), "E154321E5A39");
    EXPECT_EQ(c.CodeLength, 12);
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(c.Standard, 3);  // standard, tone time and name stay
    EXPECT_EQ(c.ToneTime, 55);
    EXPECT_EQ(RTrimNul(c.CodeName), "Keep");
    EXPECT_EQ(dlg.cells[37][1], "Msg");
    EXPECT_EQ(dlg.cells[37][2], "54321 Text:Z9");
    EXPECT_EQ(FiveToneEdit.AniSeparatorDigit, 13);

    // Sixteen message characters fill the 40-character code.
    Open(0);
    b.text2 = "ABCDEFGHIJKLMNOP";
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(EditCode(37).CodeLength, 40);
    EXPECT_EQ(RTrimNul(EditCode(37).Code), "E1E2345E4142434445464748494A4B4C4D4E4F50");
}

TEST_F(SpecialCallTest, AniAndPttIdToACodeRow) {
    dlg.EnterCell(5, 2);
    dlg.PrepareSpecialForRow();  // Command1 stores and hides the code editor first
    Open(0);
    b.UserPickKind(1);
    EXPECT_FALSE(b.frame2Visible);
    EXPECT_TRUE(b.frame4Visible);
    EXPECT_EQ(b.frame4Caption, "ANI");
    b.text1[1] = "A1A2A";
    b.UserPickSeparator(6);  // F
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(RTrimNul(EditCode(5).Code), "A1A2AFSelfID");
    EXPECT_EQ(EditCode(5).CodeLength, 12);
    EXPECT_EQ(dlg.cells[5][1], "ANI");
    EXPECT_EQ(dlg.cells[5][2], "A1A2AF");
    EXPECT_EQ(FiveToneEdit.AniSeparatorDigit, 15);

    Open(0);
    EXPECT_EQ(b.combo3.index, 6);  // the separator chosen last
    b.UserPickKind(2);
    EXPECT_FALSE(b.frame2Visible || b.frame4Visible);
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(RTrimNul(EditCode(5).Code), "E6SelfID");
    EXPECT_EQ(dlg.cells[5][1], "PTTID");
    EXPECT_EQ(dlg.cells[5][2], "");
    // The dialog's OK then puts the own ID in place of the placeholder.
    ASSERT_EQ(dlg.OK(), FiveToneDialog::OkResult::Close);
    EXPECT_EQ(RTrimNul(Stored().Codes[4].Code), "E654321");
}

TEST_F(SpecialCallTest, PttIdBoxes) {
    dlg.text2 = "66666";
    Open(1);
    EXPECT_FALSE(b.combo1[0].visible);
    EXPECT_EQ(b.label1Text, 60302);
    b.UserPickKind(2);
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(dlg.text4[0], "E6E6E6E");

    Open(2);
    EXPECT_EQ(b.label1Text, 60303);
    b.UserPickKind(1);
    b.UserPickSeparator(0);
    b.text1[1] = "12345";
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(dlg.text4[1], "1234566E6E");  // called ID and own ID, repeat digits inserted
    EXPECT_EQ(FiveToneEdit.AniSeparatorDigit, 0);

    Open(1);
    b.text2 = "ABCDEFGHIJKLMNOP";
    ASSERT_TRUE(b.OK());
    EXPECT_EQ(dlg.text4[0], "E1E2345E4142434445464748");  // the box keeps 24 characters
    EXPECT_EQ(RTrimNul(EditCode(37).Code), "999");        // the code list is untouched
}

TEST_F(SpecialCallTest, ShortCalledIdIsRefusedButTheSeparatorIsStored) {
    Open(0);
    b.text1[0] = "123";
    b.UserPickSeparator(3);  // C
    EXPECT_FALSE(b.LeaveCalledId(0));
    EXPECT_EQ(ui.texts(), QStringList{"T900C"});
    EXPECT_FALSE(b.OK());
    EXPECT_EQ(ui.texts(), QStringList({"T900C", "T900C"}));
    EXPECT_EQ(FiveToneEdit.AniSeparatorDigit, 12);
    EXPECT_EQ(RTrimNul(EditCode(1).Code), "");
    EXPECT_EQ(EditCode(1).Used, 0);
    EXPECT_EQ(dlg.cells[1][1], "");
    EXPECT_TRUE(b.LeaveCalledId(1));  // the ANI box still holds its default
}

}  // namespace
