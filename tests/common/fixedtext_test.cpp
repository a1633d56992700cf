// Fixed-length texts: padding, cutting and blank fields.
#include <gtest/gtest.h>

#include "common/fixedtext.h"

TEST(FixedTextField, PadsAndCuts) {
    FixedText<4> t("AB");
    EXPECT_EQ(t.raw(), "AB  ");
    t = "ABCDEF";
    EXPECT_EQ(t.raw(), "ABCD");
}

// Blank fields share one buffer of spaces: editing one field's text must
// leave every other blank field (and the shared spaces) as they were.
TEST(FixedTextField, BlankFieldsStayBlankWhenAnotherChanges) {
    FixedText<3> a;
    FixedText<3> b = a;
    QString edited = b.raw();
    edited[0] = QLatin1Char('x');
    b = edited;
    EXPECT_EQ(b.raw(), "x  ");
    EXPECT_EQ(a.raw(), "   ");
    EXPECT_EQ(FixedText<3>().raw(), "   ");
    EXPECT_EQ(a.raw().utf16()[3], 0);  // still a terminated string for C callers
    EXPECT_EQ(FixedText<5>().raw(), "     ");
}
