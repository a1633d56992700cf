// Fixed-length texts: padding, cutting and blank fields.
#include <gtest/gtest.h>

#include "common/fixedtext.h"

TEST(FixedTextField, PadsAndCuts) {
    FixedText<4> t("AB");
    EXPECT_EQ(t.raw(), "AB  ");
    t = "ABCDEF";
    EXPECT_EQ(t.raw(), "ABCD");
}

// Editing a copy's text leaves the field it was copied from, and every new
// blank field, as they were.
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
    EXPECT_EQ(b.view(), u"x  ");
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
}

// A field set from a view of its own text (a part of it, or the whole).
TEST(FixedTextField, SetFromAViewOfItself) {
    FixedText<6> t("abcdef");
    t = t.view().mid(2);
    EXPECT_EQ(t.raw(), "cdef  ");
    t = t.view();
    EXPECT_EQ(t.raw(), "cdef  ");
}
