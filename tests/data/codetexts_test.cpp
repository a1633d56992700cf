/*
 * Checks conversions of signalling code texts: DTMF codes store "*" and "#" as E and F, and
 * five-tone codes write a tone that repeats the one before it as E. Further rules cover expanding
 * E back to tones and keeping the own ID's digits.
 */
#include <gtest/gtest.h>

#include "data/codetexts.h"

TEST(DtmfCodes, DisplayForm) {
    EXPECT_EQ(CodeToDisplay("12E4F"), "12*4#");
    EXPECT_EQ(DisplayToCode("*#"), "EF");
    // Only upper-case E and F are mapped.
    EXPECT_EQ(CodeToDisplay("ef"), "ef");
    EXPECT_EQ(DisplayToCode(CodeToDisplay("0123456789ABCDEF")), "0123456789ABCDEF");
}

TEST(FiveToneCodes, RepeatToneRules) {
    const struct {
        const char* in;
        const char* normalized;
    } norm[] = {{"", ""},
                {"11223", "1E2E3"},
                {"112233", "1E2E3E"},
                {"11111", "1E1E1"},
                {"E612234", "E612E34"},
                {"E112345E4141", "E1E2345E4141"},  // message text after position 8 unchanged
                {"E112345E4411", "E1E2345E4411"}};
    for (const auto& c : norm) EXPECT_EQ(NormalizeFiveTone(c.in), c.normalized) << c.in;

    // Unlike NormalizeFiveTone, which gives "1E2E3E", this leaves the last pair of "112233" as
    // "33".
    EXPECT_EQ(InsertRepeatTone("112233"), "1E2E33");
    EXPECT_EQ(InsertRepeatTone("12334A56678"), "123E4A56E78");
    EXPECT_EQ(InsertRepeatTone(""), "");

    // Each E repeats the tone before it: "12E4EE" gives 1, 2, 2, 4, 4, 4. Only the last n tones
    // are kept, and an E with no tone before it stays E.
    EXPECT_EQ(ExpandRepeatTone("12E4EE", 6), "122444");
    EXPECT_EQ(ExpandRepeatTone("1234567890", 5), "67890");
    EXPECT_EQ(ExpandRepeatTone("EE1", 3), "EE1");
    EXPECT_EQ(ExpandRepeatTone("", 5), "");
}

TEST(FiveToneCodes, OwnIdCodes) {
    EXPECT_TRUE(IsSelfIdCode("12345ASelfID", "SelfID"));
    EXPECT_TRUE(IsSelfIdCode("12345ASelfID", "99999"));
    EXPECT_TRUE(IsSelfIdCode("12345SelfID", "SelfID"));
    EXPECT_TRUE(IsSelfIdCode("12345A6E890", "66890"));
    EXPECT_TRUE(IsSelfIdCode("12345A66890", "66890"));
    EXPECT_TRUE(IsSelfIdCode("1234566890", "66890"));
    EXPECT_FALSE(IsSelfIdCode("12345ASelfID", "1234"));
    EXPECT_FALSE(IsSelfIdCode("12345A66890", "12121"));
    // Positions 6 and 7 keep the own ID's digits; the repeated 6 elsewhere is encoded.
    EXPECT_EQ(EncodeFiveTone("1234566890", "66890"), "1234566890");
    EXPECT_EQ(EncodeFiveTone("11223", "66890"), "1E2E3");
}
