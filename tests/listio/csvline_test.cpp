#include <QBuffer>

#include "listio/contactlist.h"
#include "listio/csvline.h"
#include "listio/listreader.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using CsvLine = ListTest;

TEST_F(CsvLine, SplitsQuotesCommasAndBlanksAsWritten) {
    struct Case {
        QString line;
        QStringList fields;
    };
    const Case cases[] = {
        {R"("a","b,c")", {"a", "b,c"}},
        {R"("a" , "b")", {"a ", " b"}},
        {R"("x""y")", {"x\"y"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"a  ,b  ", {"a  ", "b"}},
        {R"(a"b,c"d,e)", {"ab,cd", "e"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitListLine(c.line), c.fields) << c.line.toStdString();
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CsvLine, MoreThanHundredFieldsGiveOneMessageAndKeepHundred) {
    QStringList hundred;
    for (int i = 0; i < 100; ++i) hundred << QString::number(i);
    EXPECT_EQ(SplitListLine(hundred.join(',')).size(), 100);
    EXPECT_TRUE(ui.shown.empty());

    for (const int n : {101, 102, 150}) {
        ui.shown.clear();
        QStringList many;
        for (int i = 0; i < n; ++i) many << QString::number(i);
        const QString line = many.join(',');
        const ImportFields f = SplitListLine(line);
        ASSERT_EQ(f.size(), 100) << n;
        EXPECT_EQ(f.back(), "99");
        ASSERT_EQ(ui.shown.size(), 1u) << n;
        EXPECT_EQ(ui.shown[0].text, "Data Error," + line);
    }
}

TEST_F(CsvLine, WrittenTextsReadBackWhole) {
    const QStringList texts = {"plain", "a\"b", "\"", "x,\"y\",z", " lead", "", "é,ü"};
    ListLineBuilder line;
    for (const QString& t : texts) line.Add(t);
    EXPECT_EQ(SplitListLine(line.Line()), texts);
    EXPECT_EQ(ListLineBuilder().Add(7).Add("a\"b").Line(), R"("7","a""b")");
    // Numbers as QString::number writes them, the extremes included; a line
    // longer than the builder's own room.
    for (const long n : {0L, -1L, 9L, 10L, -100000L, std::numeric_limits<long>::max(), std::numeric_limits<long>::min()})
        EXPECT_EQ(ListLineBuilder().Add(n).Line(), '"' + QString::number(n) + '"') << n;
    EXPECT_EQ(ListLineBuilder().Add(QString()).Add(QStringView()).Line(), R"("","")");
    const QString longText(600, QLatin1Char('x'));
    EXPECT_EQ(ListLineBuilder().Add(longText).AddTrailingComma().Line(), '"' + longText + "\",");
}

TEST_F(CsvLine, ItemNumbers) {
    struct Case {
        int listType;
        QString text;
        int32_t item;
    };
    const Case cases[] = {
        {5, "3", 3},     {5, " 3 ", 3},   {5, "2.5", 2},   {5, "3.5", 4},     {5, "0", -1},
        {5, "-1", -1},   {5, "abc", -1},  {5, "10000", 10000}, {5, "10001", -1}, {5, "0.5", -1},
        {5, "1e3", 1000}, {5, "0x10", -1}, {14, "K2", 2},   {14, "Key-0", 7},  {14, "Key-#", 18},
        {14, "3", -1},   {14, "k2", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetListItemIndex(c.listType, c.text), c.item) << c.listType << " " << c.text.toStdString();
}

TEST_F(CsvLine, IntegerFieldsUseTheOneNumericTestAndRangeCheck) {
    bool over = false;
    EXPECT_EQ(ReadInt<int32_t>("12.5", &over), 12);
    EXPECT_EQ(ReadInt<int32_t>(" -7 ", &over), -7);
    EXPECT_EQ(ReadInt<int32_t>("2147483647", &over), 2147483647);
    EXPECT_FALSE(over);
    for (const char* bad : {"abc", "1,000", "0x1F", "inf", "nan", "", "1.2.3"}) {
        EXPECT_FALSE(ReadInt<int32_t>(bad, &over).has_value()) << bad;
        EXPECT_FALSE(over) << bad;
    }
    for (const char* big : {"2147483648", "-2147483649", "1e400"}) {
        EXPECT_FALSE(ReadInt<int32_t>(big, &over).has_value()) << big;
        EXPECT_TRUE(over) << big;
    }
    EXPECT_FALSE(ReadInt<int16_t>("32768", &over).has_value());
    EXPECT_TRUE(over);
}

TEST_F(CsvLine, TextsAreCutToTheirByteWidthAtACharacterBoundary) {
    EXPECT_EQ(CutToAnsiBytes("abcdefghijklmnopq", 16), "abcdefghijklmnop");
    platform::SetLocaleOverride(0x804);
    const QString cjk = QString::fromUtf8("中文名字测试一二三");  // 9 characters, 18 bytes
    EXPECT_EQ(CutToAnsiBytes(cjk, 16), cjk.left(8));
    EXPECT_EQ(CutToAnsiBytes("a" + cjk, 16), "a" + cjk.left(7));
    EXPECT_EQ(ImportedText("abc", 16), QString("abc") + QChar(0));
}

TEST_F(CsvLine, HeaderMapsColumnsAndNeedsAField) {
    ListUnit& contacts = ContactListUnit();
    ColumnMap map;
    ASSERT_TRUE(CheckListHeader(contacts, R"("No.","Name","junk","Call ID")", map));
    ASSERT_EQ(map.size(), 10u);
    EXPECT_EQ(map[0].Field, 0);
    EXPECT_EQ(map[1].Field, 3);
    EXPECT_EQ(map[2].Field, -1);
    EXPECT_EQ(map[3].Field, 1);
    EXPECT_EQ(map[4].Field, -1);
    EXPECT_FALSE(CheckListHeader(contacts, R"("No.","junk")", map));

    // Columns beyond the map are dropped: an eleventh column is never read.
    QStringList header(10, "junk");
    header << "Name";
    EXPECT_FALSE(CheckListHeader(contacts, header.join(','), map));
}

TEST_F(CsvLine, LineEndsOfEveryKindReadAlike) {
    for (const char* bytes : {"a\r\nb\r\n\r\nc", "a\rb\r\rc\r", "a\nb\n\nc\n", "a\r\nb\n\rc"}) {
        QByteArray data(bytes);
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        ListLineReader in(buf);
        QStringList lines;
        while (auto l = in.Next()) lines << *l;
        EXPECT_EQ(lines, (QStringList{"a", "b", "", "c"})) << bytes;
    }
}

TEST_F(CsvLine, FieldReaderOfIndexAndDownloadFiles) {
    QByteArray data(" 12 ,\"a,\r\nb\"junk, c\"d \r\n\"last\"");
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    ListFieldReader in(buf);
    bool over = false;
    EXPECT_EQ(in.NextInt16(&over), 12);
    EXPECT_EQ(in.Next(), "a,\r\nb");
    EXPECT_EQ(in.Next(), "c\"d");
    EXPECT_EQ(in.Next(), "last");
    EXPECT_FALSE(in.Next().has_value());

    QByteArray numbers("x,70000,");
    QBuffer nb(&numbers);
    nb.open(QIODevice::ReadOnly);
    ListFieldReader n(nb);
    EXPECT_EQ(n.NextInt16(&over), 0);
    EXPECT_FALSE(over);
    EXPECT_FALSE(n.NextInt16(&over).has_value());
    EXPECT_TRUE(over);
}

}  // namespace
