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
        EXPECT_EQ(ui.shown[0].text, "Data Error," + MessageExcerpt(line));
    }
}

TEST_F(CsvLine, MessagesShowFileTextCutToAReadableLength) {
    const QString fits(kMaxMessageExcerpt, QLatin1Char('x'));
    EXPECT_EQ(MessageExcerpt(fits), fits);
    EXPECT_EQ(MessageExcerpt(""), "");
    // A longer text keeps its start and its end (the file name of a path).
    const QString path = "/" + QString(5000, QLatin1Char('d')) + "/name.CSV";
    const QString cut = MessageExcerpt(path);
    EXPECT_EQ(cut.size(), kMaxMessageExcerpt);
    EXPECT_TRUE(cut.startsWith("/ddd")) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith("dd/name.CSV")) << cut.toStdString();
    EXPECT_TRUE(cut.contains(" ... "));
    // Characters outside the basic plane are never halved at either cut.
    const QString wide = QString::fromUtf8("\U0001F4FB");
    QString pairs;
    while (pairs.size() < 1000) pairs += wide;
    for (const QString& t : {pairs, "a" + pairs, pairs + "a", "a" + pairs + "a"}) {
        const QString c = MessageExcerpt(t);
        EXPECT_LE(c.size(), kMaxMessageExcerpt);
        for (qsizetype i = 0; i < c.size(); ++i) {
            if (c[i].isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < c.size() && c[i + 1].isLowSurrogate()) << i;
            }
            if (c[i].isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && c[i - 1].isHighSurrogate()) << i;
            }
        }
    }
    // The line of a "Data Error," message, 1 MB long.
    QStringList many(101, "f");
    many[50] = QString(1 << 20, QLatin1Char('y'));
    SplitListLine(many.join(','));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.size(), 11 + kMaxMessageExcerpt);
    EXPECT_TRUE(ui.shown[0].text.startsWith("Data Error,f,f,"));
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

// Lines as the export writes them, read back through the line reader: texts
// holding line ends of every kind, quotes and commas come back whole, and so
// does the line after them.
TEST_F(CsvLine, WrittenLinesWithLineEndsReadBackWhole) {
    const QList<QStringList> rows = {
        {"1", "X,\r\ny", "Land"},
        {"2", "\"\r\n\"", "a\nb", "c\rd", "\r\n"},
        {"3", "e\"\"\r\n", "", "\"", "\n\n,"},
        {"4", "plain"},
    };
    QByteArray file;
    for (const QStringList& row : rows) {
        ListLineBuilder line;
        for (const QString& t : row) line.Add(t);
        file += EncodeListText(line.Line()) + "\r\n";
    }
    QBuffer buf(&file);
    buf.open(QIODevice::ReadOnly);
    ListLineReader in(buf);
    QList<QStringList> read;
    while (auto l = in.Next()) read << SplitListLine(*l);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(read, rows);
    EXPECT_TRUE(ui.shown.empty());
}

namespace {
struct LinesRead {
    QStringList lines;
    bool failed = false;
};
LinesRead ReadLines(QByteArray data, qint64 maxBytes = kMaxListFileBytes) {
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    ListLineReader in(buf, maxBytes);
    LinesRead r;
    while (auto l = in.Next()) r.lines << *l;
    r.failed = in.Failed();
    return r;
}
}  // namespace

TEST_F(CsvLine, AQuotedFieldRunsAcrossLineEnds) {
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"\"a\",\"X,\r\ny\"\r\nb", {"\"a\",\"X,\r\ny\"", "b"}},
        {"\"x\ny\",1\n2\n", {"\"x\ny\",1", "2"}},
        {"\"cr\ronly\"\r\"lf\"\n", {"\"cr\ronly\"", "\"lf\""}},
        // A doubled quote closes nothing; blanks may stand before the quote.
        {"\"a\"\"\r\nb\"\r\nc", {"\"a\"\"\r\nb\"", "c"}},
        {"1, \"q\r\n\",x\r\n", {"1, \"q\r\n\",x"}},
        {"\"\"\r\nx", {"\"\"", "x"}},
        // A quote after the closing one, or inside an unquoted field, opens
        // nothing: such a line (an older export of a name with a quote) ends
        // at its own line end.
        {"\"1\",\"a\"b\",\"c\"\r\nd", {"\"1\",\"a\"b\",\"c\"", "d"}},
        {"a\"b\r\nc\"", {"a\"b", "c\""}},
    };
    for (const Case& c : cases) {
        const LinesRead r = ReadLines(c.bytes);
        EXPECT_EQ(r.lines, c.lines) << c.bytes;
        EXPECT_FALSE(r.failed) << c.bytes;
    }
    // A file that ends inside a quoted field is cut or damaged.
    const LinesRead cut = ReadLines("h\r\n\"open,\r\nrest");
    EXPECT_EQ(cut.lines, QStringList{"h"});
    EXPECT_TRUE(cut.failed);
}

TEST_F(CsvLine, OverlongLinesFieldsAndFilesAreReadFailures) {
    // A line, its quoted line ends counted, of the longest length reads.
    const QByteArray longest = "\"" + QByteArray(kMaxListLineBytes - 4, 'x') + "\r\n\"";
    LinesRead r = ReadLines(longest + "\r\nnext");
    EXPECT_EQ(r.lines.size(), 2);
    EXPECT_FALSE(r.failed);
    r = ReadLines("first\r\n\"" + QByteArray(kMaxListLineBytes - 3, 'x') + "\r\n\"\r\nnext");
    EXPECT_EQ(r.lines, QStringList{"first"});
    EXPECT_TRUE(r.failed);
    r = ReadLines(QByteArray(kMaxListLineBytes + 1, '\0'));
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(r.failed);

    // A device that holds more than the stream's limit fails at the limit.
    EXPECT_FALSE(ReadLines("a\r\nb\r\n", 6).failed);
    EXPECT_TRUE(ReadLines("a\r\nb\r\nc", 6).failed);

    // The field reader: quoted and unquoted fields alike.
    for (const QByteArray& field : {QByteArray(kMaxListLineBytes + 1, 'n'),
                                    "\"" + QByteArray(kMaxListLineBytes + 1, 'q') + "\""}) {
        QByteArray data = "1," + field + ",2";
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        ListFieldReader in(buf);
        EXPECT_EQ(in.Next(), "1");
        EXPECT_FALSE(in.Next().has_value());
        EXPECT_TRUE(in.Failed());
    }
    QByteArray fits = "\"" + QByteArray(kMaxListLineBytes, 'q') + "\"";
    QBuffer fb(&fits);
    fb.open(QIODevice::ReadOnly);
    ListFieldReader f(fb);
    EXPECT_EQ(f.Next()->size(), kMaxListLineBytes);
    EXPECT_FALSE(f.Failed());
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

    // A download file read as a CSV line: its record ends, in any letter
    // case, or more fields than a line holds, make no header, and no
    // "Data Error," message is shown for it.
    EXPECT_FALSE(CheckListHeader(contacts, "Radio ID,Name<br/>1,A<br/>", map));
    EXPECT_FALSE(CheckListHeader(contacts, "Radio ID,Name<BR/>", map));
    QStringList wide(101, "x");
    wide[0] = "Name";
    EXPECT_FALSE(CheckListHeader(contacts, wide.join(','), map));
    wide.removeLast();
    EXPECT_TRUE(CheckListHeader(contacts, wide.join(','), map));
    EXPECT_TRUE(ui.shown.empty());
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
