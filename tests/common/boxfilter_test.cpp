// The rules every text box shares: key filter, alphabets, paste reduction
// and byte limit.
#include <gtest/gtest.h>

#include "common/boxfilter.h"
#include "platform/locale.h"

namespace {

struct LocaleGuard {
    explicit LocaleGuard(long lcid) { platform::SetLocaleOverride(lcid); }
    ~LocaleGuard() { platform::SetLocaleOverride(std::nullopt); }
};

TEST(BoxFilter, NumberBoxTakesDigitsAndControlCodesOnly) {
    struct Case {
        int code;
        KeyVerdict verdict;
    };
    const Case cases[] = {
        {'0', KeyVerdict::Pass},    {'9', KeyVerdict::Pass},     {'a', KeyVerdict::Discard},
        {'-', KeyVerdict::Discard}, {'.', KeyVerdict::Discard},  {' ', KeyVerdict::Discard},
        {3, KeyVerdict::Discard},   {22, KeyVerdict::Discard},   {24, KeyVerdict::Discard},
        {13, KeyVerdict::NextField}, {8, KeyVerdict::Pass},      {127, KeyVerdict::Pass},
        {128, KeyVerdict::Discard}, {0x4E2D, KeyVerdict::Discard}, {-1, KeyVerdict::Discard},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterKey(DigitsFilter(), c.code), c.verdict) << c.code;
    EXPECT_EQ(FilterText(DigitsFilter(), QString::fromUtf8("1a2-3.4中５")), "1234");
}

TEST(BoxFilter, ByteLimitCutsTrimmedTextAndNeverSplitsADoubleByteCharacter) {
    LocaleGuard western(0x409);
    EXPECT_EQ(ApplyByteLimit("abcdefghijklmnop", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("abcdefghijklmnopq", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("  ab  ", 16), "  ab  ");  // within the limit: as typed
    EXPECT_EQ(ApplyByteLimit(" abcdefghijklmnopq ", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("abc", 0), "abc");

    LocaleGuard chinese(0x804);
    const QString eight = QString::fromUtf8("中文中文中文中文");
    EXPECT_EQ(ApplyByteLimit(eight, 16), eight);
    EXPECT_EQ(ApplyByteLimit(eight + QString::fromUtf8("文"), 16), eight);
    // 15 single bytes and a double-byte character: the character is left out.
    EXPECT_EQ(ApplyByteLimit(QString("a").repeated(15) + QString::fromUtf8("中"), 16), QString("a").repeated(15));
}

TEST(BoxFilter, AlphabetsFoldCaseAndLimitLength) {
    // Digits and ".": the frequency and tone boxes.
    EXPECT_EQ(FilterKey(DecimalFilter(), '.'), KeyVerdict::Pass);
    EXPECT_EQ(FilterKey(DecimalFilter(), ','), KeyVerdict::Discard);
    // Hexadecimal: a lower-case digit passes and is shown upper-case.
    EXPECT_EQ(FilterKey(HexFilter(), 'f'), KeyVerdict::Pass);
    EXPECT_EQ(FilterKey(HexFilter(), 'g'), KeyVerdict::Discard);
    EXPECT_EQ(FilterText(HexFilter(), "0x1fG-a"), "01FA");
    // DTMF digits.
    for (int c : {'0', '9', 'A', 'd', '*', '#'}) EXPECT_EQ(FilterKey(DtmfFilter(), c), KeyVerdict::Pass) << c;
    for (int c : {'E', '+', ' '}) EXPECT_EQ(FilterKey(DtmfFilter(), c), KeyVerdict::Discard) << c;
    // A box without an alphabet takes every printable character, still
    // refuses the clipboard keys and characters above 127.
    const BoxFilter any;
    EXPECT_EQ(FilterKey(any, '|'), KeyVerdict::Pass);
    EXPECT_EQ(FilterKey(any, 22), KeyVerdict::Discard);
    EXPECT_EQ(FilterText(any, QString::fromUtf8("a中b")), "ab");
    // The length limit cuts what arrives by paste.
    EXPECT_EQ(FilterText(DigitsFilter(4), "123456"), "1234");
    EXPECT_EQ(FilterText(DtmfFilter(3), "a*b#c"), "A*B");
}

}  // namespace

namespace {

TEST(BoxFilter, ClipboardKeysPassWhenTheFilterSaysSo) {
    BoxFilter f = DecimalFilter();
    f.clipboardKeys = true;
    for (int code : {3, 22, 24}) EXPECT_EQ(FilterKey(f, code), KeyVerdict::Pass) << code;
    EXPECT_EQ(FilterKey(f, 'x'), KeyVerdict::Discard);
    EXPECT_EQ(FilterText(f, "12a.b"), "12.");
}

}  // namespace
