// The rules every text box shares: key filter, alphabets, paste reduction
// and byte limit.
#include <gtest/gtest.h>

#include "common/boxfilter.h"
#include "platform/locale.h"

namespace {

// Sets the platform locale override for the guard's lifetime. The destructor clears the override
// instead of restoring the previous value, so a second guard opened in the same scope takes over,
// and both leave the override cleared.
struct LocaleGuard {
    explicit LocaleGuard(long lcid) { platform::SetLocaleOverride(lcid); }
    ~LocaleGuard() { platform::SetLocaleOverride(std::nullopt); }
};

TEST(BoxFilter, NumberBoxTakesDigitsAndControlCodesOnly) {
    struct Case {
        int code;
        KeyVerdict verdict;
    };
    // Only ASCII digits and the codes 8 and 127 pass. Code 13 moves to the next field. The
    // clipboard keys 3, 22 and 24 are discarded, along with every code above 127 and a negative
    // code.
    const Case cases[] = {
        {'0', KeyVerdict::Pass},    {'9', KeyVerdict::Pass},     {'a', KeyVerdict::Discard},
        {'-', KeyVerdict::Discard}, {'.', KeyVerdict::Discard},  {' ', KeyVerdict::Discard},
        {3, KeyVerdict::Discard},   {22, KeyVerdict::Discard},   {24, KeyVerdict::Discard},
        {13, KeyVerdict::NextField}, {8, KeyVerdict::Pass},      {127, KeyVerdict::Pass},
        {128, KeyVerdict::Discard}, {0x4E2D, KeyVerdict::Discard}, {-1, KeyVerdict::Discard},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterKey(DigitsFilter(), c.code), c.verdict) << c.code;
    // Pasted text keeps only the ASCII digits, so the full-width digit ５ is dropped like the
    // letter, sign, point and CJK character.
    EXPECT_EQ(FilterText(DigitsFilter(), QString::fromUtf8("1a2-3.4中５")), "1234");
}

TEST(BoxFilter, ByteLimitCutsTrimmedTextAndNeverSplitsADoubleByteCharacter) {
    LocaleGuard western(0x409);
    EXPECT_EQ(ApplyByteLimit("abcdefghijklmnop", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("abcdefghijklmnopq", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("  ab  ", 16), "  ab  ");  // within the limit: as typed
    // Over the limit, the blanks at both ends are trimmed first and only then is the text cut, so
    // 19 characters become the 16 letters.
    EXPECT_EQ(ApplyByteLimit(" abcdefghijklmnopq ", 16), "abcdefghijklmnop");
    EXPECT_EQ(ApplyByteLimit("abc", 0), "abc");

    // Under this locale each CJK character counts two bytes, so eight of them fill exactly 16
    // bytes and a ninth is cut.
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
    // The x, G and - are discarded, while f and a are shown upper-case, giving 01FA.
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
    // Letters are folded before counting, so a, * and b fill the three places and # and c are cut.
    EXPECT_EQ(FilterText(DtmfFilter(3), "a*b#c"), "A*B");
}

}  // namespace

namespace {

TEST(BoxFilter, ClipboardKeysPassWhenTheFilterSaysSo) {
    BoxFilter f = DecimalFilter();
    f.clipboardKeys = true;
    // With clipboardKeys set, codes 3, 22 and 24 pass, but the alphabet still governs every other
    // key and all pasted text.
    for (int code : {3, 22, 24}) EXPECT_EQ(FilterKey(f, code), KeyVerdict::Pass) << code;
    EXPECT_EQ(FilterKey(f, 'x'), KeyVerdict::Discard);
    EXPECT_EQ(FilterText(f, "12a.b"), "12.");
}

}  // namespace

namespace {

TEST(BoxFilter, AnEditKeepsEveryCharacterTheUserDidNotInsert) {
    LocaleGuard western(0x409);
    InsertRule name;
    name.filter = NameTextFilter(8);
    InsertRule hex;
    hex.filter = HexFilter(4);
    InsertRule bytes;
    bytes.maxBytes = 6;
    InsertRule lines = bytes;
    lines.crlfBreaks = true;
    const QString zh = QString::fromUtf8("中文");
    const QString emoji = QString::fromUtf8("\U0001F600");
    struct Case {
        const char* what;
        const InsertRule& rule;
        QString before, after;
        int cursor;
        QString kept;
        int keptCursor;
    };
    // Each case gives the box text before and after an edit and the cursor after it. Characters
    // already in the box are kept, and only the inserted ones are filtered, with the cursor moving
    // back by whatever is dropped. In "pasted in the middle", the inserted a\b loses its
    // backslash, so the cursor goes from 4 to 3.
    const Case cases[] = {
        {"typed at the end", name, zh, zh + "a", 3, zh + "a", 3},
        {"typed, refused", name, zh, zh + "~", 3, zh, 2},
        {"deleted", name, zh + "~", zh, 2, zh, 2},
        {"pasted in the middle", name, zh, QString::fromUtf8("中a\\b文"), 4, QString::fromUtf8("中ab文"), 3},
        {"a selection replaced", name, QString::fromUtf8("中~文"), QString::fromUtf8("中x文"), 2,
         QString::fromUtf8("中x文"), 2},
        {"moved within the box", name, QString::fromUtf8("中ab文"), QString::fromUtf8("中文ab"), 4,
         QString::fromUtf8("中文ab"), 4},
        {"typed into a run of equal characters", hex, "AA", "aAA", 1, "AAA", 1},
        {"cut to the length limit", hex, "1", "1abcdef", 7, "1ABC", 4},
        {"over the limit: no longer than before", hex, "123456", "1234567", 7, "123456", 6},
        {"over the limit: a selection replaced", hex, "123456", "12a456", 3, "12A456", 3},
        {"blanks at the ends do not count", bytes, " ab ", " abcdefg ", 8, " abcdef ", 7},
        {"a line break counts two bytes", lines, "ab", "ab\ncde", 6, "ab\ncd", 5},
        {"a pair of surrogates stays whole", bytes, emoji, emoji + emoji, 4, emoji, 2},
        {"a stored pair survives an edit beside it", bytes, "a" + emoji, "b" + emoji, 1, "b" + emoji, 1},
    };
    for (const Case& c : cases) {
        // With the hex limit of 4, 1abcdef keeps 1ABC, while 123456 is already over and may keep
        // its length but not grow. With 6 bytes and end blanks not counted, abcdefg loses g. With
        // crlfBreaks the line break costs two bytes, leaving room only for c and d.
        const KeptEdit k = KeepUserEdit(c.rule, c.before, c.after, c.cursor);
        EXPECT_EQ(k.text, c.kept) << c.what;
        EXPECT_EQ(k.cursor, c.keptCursor) << c.what;
    }
}

TEST(BoxFilter, AnEditTakesOnlyWhatTheCodePageStores) {
    InsertRule any;
    const QString rawByte(QChar(char16_t(0xF8A0)));
    {
        LocaleGuard western(0x409);
        // Under the western locale é and € are kept and the CJK character is dropped.
        EXPECT_EQ(KeepUserEdit(any, "", QString::fromUtf8("A区é€B")).text, QString::fromUtf8("Aé€B"));
    }
    LocaleGuard chinese(0x804);
    // Under the chinese locale 区 is kept, while the Korean character and the inserted rawByte are
    // dropped.
    EXPECT_EQ(KeepUserEdit(any, "", QString::fromUtf8("A区한B") + rawByte).text, QString::fromUtf8("A区B"));
    // Within the limit: a double-byte character that would cross it is left
    // out whole.
    InsertRule sixteen;
    sixteen.maxBytes = 16;
    const QString a15 = QString("a").repeated(15);
    // Once 中 would cross byte 16 the insertion stops, so the b after it is dropped too, even
    // though it would fit.
    EXPECT_EQ(KeepUserEdit(sixteen, a15, a15 + QString::fromUtf8("中b")).text, a15);
    // rawByte was in the box before the edit, so it is kept and only the inserted x is checked.
    EXPECT_EQ(KeepUserEdit(sixteen, rawByte, rawByte + "x").text, rawByte + "x");
}

}  // namespace
