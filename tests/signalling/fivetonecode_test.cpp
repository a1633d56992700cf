// The code texts of the 5-tone dialog: repeat-digit expansion of a part, the
// forms of a code-list entry, message decoding and the own-ID rewrites.
#include <gtest/gtest.h>

#include "fivetone_fixture.h"
#include "signalling/fivetonecode.h"

namespace {

using ftfix::FiveToneTest;

TEST(Mid5ToneNoE, ReplacesEachRepeatDigitByItsDirectNeighbour) {
    int len = 6;
    EXPECT_EQ(Mid5ToneNoE("12E4EE", 1, &len), "12244E");  // the last "E" takes the "E" before it
    EXPECT_EQ(len, 5);
    EXPECT_EQ(Mid5ToneNoE("E12", 1, 3), "E12");  // nothing stands before the first "E"
    EXPECT_EQ(Mid5ToneNoE("E1E2345E41", 3, 5), "12345");
    len = 5;
    EXPECT_EQ(Mid5ToneNoE("E1E2345E41", 8, &len), "541");  // positions past the end add nothing
    EXPECT_EQ(len, 2);
    len = 5;
    EXPECT_EQ(Mid5ToneNoE("1E1E1", 1, &len), "11111");
    EXPECT_EQ(len, 4);
    EXPECT_EQ(Mid5ToneNoE("", 1, 5), "");
}

TEST(FiveToneCodeText, MessagesAndLengthField) {
    EXPECT_EQ(DecodeFiveToneMessage("E154321E5A39"), "Z9");
    EXPECT_EQ(DecodeFiveToneMessage("E1E2345E4142  "), "AB");
    EXPECT_EQ(DecodeFiveToneMessage("E1E2345E414"), "A");  // half a pair is dropped
    EXPECT_EQ(DecodeFiveToneMessage("E1E2345EZZ41"), "A");  // a pair that is no character code gives nothing
    EXPECT_EQ(DecodeFiveToneMessage("E1E2"), "");
    EXPECT_EQ(FiveToneMessageHex("A7Z"), "41375A");

    EXPECT_EQ(FitFiveToneLength("1234567890", 12), "1234567890EE");
    EXPECT_EQ(FitFiveToneLength("1234567890", 8), "12345678");
    EXPECT_EQ(FitFiveToneLength("123", 0), "");
}

TEST_F(FiveToneTest, GridFormsOfAnEntry) {
    struct Case {
        QString code;
        int length;
        QString special, shown;
    } cases[] = {
        {"E154321E5A39", 12, "Msg", "54321        Text:Z9"},  // eight blanks before text 60084
        {"E6", 2, "", "E6"},                                  // too short for PTT-ID: a plain code
        {"E61234", 6, "PTTID", ""},
        {"E2E4E6E", 7, "", "E2E4E6E"},                        // "E2" codes show as they are
        {"1234567890", 12, "", "1234567890EE"},
        {"12345A2E2E2", 11, "ANI", "12345A"},                 // the own ID 22222 in repeat form
        {"1234522222", 10, "ANI", "12345"},
        {"54321ASelfID", 12, "ANI", "54321A"},
        {"E2345SelfID", 11, "ANI", "E2345"},                  // a first "E" stays
    };
    for (const Case& c : cases) {
        const FiveToneGridText t = FiveToneGridForm(c.code + "   ", c.length, "22222");
        EXPECT_EQ(t.special, c.special) << c.code.toStdString();
        EXPECT_EQ(t.code, c.shown) << c.code.toStdString();
    }
    // With a 4-digit own ID nothing is an own-ID code.
    EXPECT_EQ(FiveToneGridForm("1234522222", 10, "2222").special, "");
}

TEST(FiveToneCodeText, OwnIdOfASave) {
    const QString own = "12345 ";
    EXPECT_EQ(SaveFiveToneCode("E6SelfID", own, "12345"), "E612345");
    EXPECT_EQ(SaveFiveToneCode("54321ASelfID", own, "12345"), "54321A12345");
    EXPECT_EQ(SaveFiveToneCode("5432155555", "55555 ", "55555"), "5432155E5E");
    EXPECT_EQ(SaveFiveToneCode("E2999", own, "12345"), "E212345");
    EXPECT_EQ(SaveFiveToneCode("112", own, "12345"), "1E2");
    EXPECT_EQ(SaveFiveToneCode("11    ", own, "12345"), "11    ");  // two characters stay as they are
}

TEST(FiveToneCodeText, OwnIdRewrite) {
    EXPECT_EQ(ReplaceOwnIdInCode("54321A12345", "12345", "67890"), "54321A67890");
    EXPECT_EQ(ReplaceOwnIdInCode("5432112345", "12345", "67890"), "5432167890");
    EXPECT_EQ(ReplaceOwnIdInCode("E612345", "12345", "67890"), "E667890");
    EXPECT_EQ(ReplaceOwnIdInCode("12345A1E1E1", "11111", "22222"), "12345A22222");
    EXPECT_EQ(ReplaceOwnIdInCode("1E3E5A1E1E1", "11111", "22222"), "11335A22222");  // called ID expanded
    // The first own ID ever entered: only "E2" and "E6" codes take it.
    EXPECT_EQ(ReplaceOwnIdInCode("54321A12345", "", "67890"), "54321A12345");
    EXPECT_EQ(ReplaceOwnIdInCode("E2", "", "67890"), "E267890");
    EXPECT_EQ(ReplaceOwnIdInCode("7", "12345", "67890"), "7");
}

}  // namespace
