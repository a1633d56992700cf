// The header line of every list, in both duplicate-name modes, under a
// language that gives every id its own text.
#include <QRegularExpression>

#include "common/langtext.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using ListHeaders = ListTest;

// Wraps each text in double quotes and joins them with commas, so {"a","b"} becomes "a","b" with
// its quotes. A list without texts gives a single pair of quotes.
QString Quoted(const QStringList& fields) { return '"' + fields.join("\",\"") + '"'; }

// Each case gives a list's header twice: once with SameName 0 and once with SameName 1. An empty
// `same` means the header is the same in both modes.
TEST_F(ListHeaders, EveryListInBothModes) {
    // The expected columns of list 0, in the order the header writes them. Each entry is the text
    // that the fixture language gives to a column id.
    const QStringList channels = {"T10000", "T20001", "T20010", "T10002", "T20020", "T20021", "T20022", "T20023",
                                  "T20024", "T20025", "T20026", "T20027/T20081", "T20028", "T20029", "T20030",
                                  "T20031", "T20032", "T20033", "T20034", "T20035", "T20036", "T20037", "T20040",
                                  "T20041", "T20042", "T20043", "T20039", "T20045", "T20046", "T20047", "T20048",
                                  "T20002", "T20049"};
    QStringList channelsSame = channels;
    // Index 9 holds "T20025", so duplicate-name mode writes one extra combined column right after
    // it, making 34 columns.
    channelsSame.insert(10, "T20025 T20510");
    const QStringList scan = {"T10300", "T20301", "T20303", "T2402", "T2403", "T2404",
                              "T2405",  "T2406",  "T2407",  "T2408", "T2409", "T2410"};
    // In duplicate-name mode, "T20303", "T2404" and "T2405" are each followed by two combined
    // columns, one with "T99014" and one with "T99015". That gives 12 + 6 = 18 columns.
    const QStringList scanSame = {"T10300", "T20301", "T20303", "T20303 T99014", "T20303 T99015", "T2402",
                                  "T2403", "T2404", "T2404 T99014", "T2404 T99015", "T2405", "T2405 T99014",
                                  "T2405 T99015", "T2406", "T2407", "T2408", "T2409", "T2410"};
    const QStringList keys = {"T30330", "T30331", "T30332", "T30333", "T30334", "T30335", "T30336"};
    QStringList keysSame = keys;
    // Index 4 holds "T30334", so the extra combined column goes right after it.
    keysSame.insert(5, "T30334 T20510");
    struct Case {
        int type;
        QString plain, same;
    };
    // Lists 2 and 8 end their plain header with a trailing comma. List 8 drops that comma in
    // duplicate-name mode, while list 2 keeps it. Lists 9 to 13 have one header for both modes.
    const Case cases[] = {
        {0, Quoted(channels), Quoted(channelsSame)},
        {1, Quoted({"T10100", "T10101", "T10103"}), Quoted({"T10100", "T10101", "T10103"})},
        {2, Quoted({"T10200", "T20211", "T20202"}) + ",",
         Quoted({"T10200", "T20211", "T20202", "T20202 T99014", "T20202 T99015"}) + ","},
        {3, Quoted(scan), Quoted(scanSame)},
        {8, Quoted({"T11500", "T11501", "T11503"}) + ",", Quoted({"T11500", "T11501", "T11503", "T11503 T20510"})},
        {9, Quoted({"T60053", "T60079", "T60061", "T60080", "T60305"}), {}},
        {10, Quoted({"T60053", "T60054", "T60055", "T60304"}), {}},
        {11, Quoted({"T20030", "T1602"}), {}},
        {12, Quoted({"T30310", "T30311", "T30312"}), {}},
        {13, Quoted({"T30320", "T30321"}), {}},
        {14, Quoted(keys), Quoted(keysSame)},
    };
    for (const Case& c : cases) {
        for (int same : {0, 1}) {
            // HeaderLine reads the global SameName, so the mode is set before each call.
            SameName = same;
            // The duplicate-name text is expected only when the mode is on and the case gives one.
            const QString expected = same && !c.same.isEmpty() ? c.same : c.plain;
            EXPECT_EQ(FindListUnit(c.type)->HeaderLine(), expected) << c.type << " " << same;
            // Every column written is read back as a column of the list.
            ListUnit* unit = FindListUnit(c.type);
            // SkipEmptyParts drops the empty piece after a trailing comma. For example,
            // "T10200","T20211","T20202", yields three fields, not four.
            const QStringList fields = expected.split(',', Qt::SkipEmptyParts);
            for (int i = 0; i < fields.size(); ++i) {
                // The quotes are stripped before the lookup. The copy is needed because `fields`
                // is const.
                const int16_t field = unit->ColumnIndex(QString(fields[i]).remove('"'));
                EXPECT_EQ(field >= 0, true) << c.type << " " << fields[i].toStdString();
                // Only the header's first column may resolve to index 0. Every later column must
                // resolve to a positive index.
                EXPECT_EQ(field == 0, i == 0) << c.type << " " << fields[i].toStdString();
            }
        }
    }
    // These counts guard the literals above: 33 channel columns plus the one inserted, and 12 scan
    // columns plus six.
    EXPECT_EQ(channels.size(), 33);
    EXPECT_EQ(channelsSame.size(), 34);
    EXPECT_EQ(scan.size(), 12);
    EXPECT_EQ(scanSame.size(), 18);
}

}  // namespace

namespace {

// The shipped languages: every list's columns have texts of their own, the
// value texts of a kind tell its values apart, and the numbered group-list
// layout is not taken for the plain one.
TEST(ShippedListTexts, TellColumnsAndValuesApart) {
    testenv::TempHome home(true);
    // The language file is a global, so it is saved here and restored at the end for the tests
    // that follow.
    const QString before = LanguageFile;
    for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
        LanguageFile = QStringLiteral("\\language\\") + file;
        for (int same : {0, 1}) {
            SameName = same;
            // Every list-box type is tried. Types that have no list unit return null and are
            // skipped.
            for (int t = 0; t < kListBoxCount; ++t) {
                const ListUnit* unit = FindListUnit(t);
                if (!unit) continue;
                // Splitting on "," leaves the outer quotes on the first and last pieces, and the
                // trailing comma on the last. The next line strips them, so "A","B", becomes A and
                // B.
                QStringList fields = unit->HeaderLine().split("\",\"");
                for (QString& f : fields) f.remove('"').remove(QRegularExpression(",$"));
                // removeDuplicates returns how many entries it removed. Zero means every column
                // text is distinct in this language and mode.
                EXPECT_EQ(fields.removeDuplicates(), 0) << file << " " << t;
                for (const QString& f : fields) {
                    EXPECT_FALSE(f.isEmpty()) << file << " " << t;
                    EXPECT_GE(unit->ColumnIndex(f), 0) << file << " " << t << " " << f.toStdString();
                }
            }
        }
        SameName = 0;
        // The marker must not be empty: an empty string is contained in every header, so the
        // checks below would always fail.
        const QString marker = GetLangText(11515);
        EXPECT_FALSE(marker.isEmpty()) << file;
        EXPECT_FALSE(FindListUnit(listtype::GroupLists)->HeaderLine().contains(marker)) << file;
        SameName = 1;
        EXPECT_FALSE(FindListUnit(listtype::GroupLists)->HeaderLine().contains(marker)) << file;
        SameName = 0;
        // Each pair is a list type and a value kind whose texts are checked in both `extra` modes
        // for the values 0 to 13.
        const std::pair<int, int> kinds[] = {{0, 4},  {0, 5},  {0, 6},  {0, 11}, {0, 12}, {0, 13}, {0, 17},
                                             {0, 19}, {0, 22}, {0, 26}, {0, 27}, {3, 3},  {3, 4},  {3, 7},
                                             {12, 1}, {14, 1}, {14, 2}, {14, 3}, {14, 5}};
        for (const auto& [type, kind] : kinds)
            for (int extra : {0, 1})
                for (int v = 0; v <= 13; ++v) {
                    const QString text = GetListFieldText(type, kind, v, extra);
                    const int back = GetListFieldValue(type, kind, text);
                    // A value whose text does not read back is accepted only when its text is the
                    // one given for 999. So every other text names exactly one value.
                    if (back != v) {
                        EXPECT_EQ(text, GetListFieldText(type, kind, 999, extra)) << file << " " << type << "/" << kind;
                    }
                }
    }
    // The global mode is set back to 0 as well, because the loop leaves it at 0 or 1.
    LanguageFile = before;
    SameName = 0;
}

}  // namespace
