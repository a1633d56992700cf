// Value texts of the list files: one table per kind, both directions.
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "listio/csvline.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using ValueTexts = ListTest;

QString Text(int type, int kind, int value, int extra = 0) { return GetListFieldText(type, kind, value, extra); }
int Value(int type, int kind, const QString& text) { return GetListFieldValue(type, kind, text); }

TEST_F(ValueTexts, WrittenAndReadBack) {
    struct Case {
        int type, kind, value, extra;
        QString text;
        int back;
    };
    const Case cases[] = {
        {0, 4, 7, 0, "T20054", 1},           // any other channel type is digital
        {0, 4, 0, 0, "T20053", 0},
        {0, 5, 9, 0, "T20057", 0},
        {0, 11, 3, 1, "T20088", 3},          // odd channel types: the digital busy locks
        {0, 11, 3, 2, "T20050", 0},
        {0, 11, 1, 2, "T20066", 1},
        {0, 11, 0, 3, "T20082", 0},
        {0, 11, 1, -1, "", 0},               // a negative odd type names no table
        {0, 19, 1, 0, "2", 1},
        {0, 19, 0, 0, "1", 0},
        {0, 27, 0, 0, "T20050", 0},
        {0, 27, 12, 0, "12", 12},
        {0, 32, 1, 0, "T20085", 1},
        {3, 4, 3, 0, "T24031 + T24032", 3},
        {3, 4, 5, 0, "T2430", 0},
        {3, 7, 0, 0, "T2432", 0},
        {5, 9, 2, 0, "None", 0},             // ring 2 needs the vibration feature
        {9, 2, 2, 0, "ZVEI3", 2},
        {9, 2, 15, 0, "T3102", 15},
        {9, 2, 16, 0, "", 0},
        {12, 1, 3, 0, "T30353", 3},
        {12, 2, 0, 0, "T30350", 0},
        {14, 1, 0, 0, "T30354", 0},
        {14, 1, 5, 0, "T30355", 1},
        {14, 2, 13, 0, "T30382", 13},
        {14, 2, 14, 0, "T30350", 0},
        {14, 3, 2, 0, "T30357", 2},
        {14, 5, 3, 0, "T30383", 3},
        {14, 5, 9, 0, "T30386", 9},
        {14, 4, 1, 0, "", 0},                // not a kind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.type, c.kind, c.value, c.extra), c.text) << c.type << "/" << c.kind << " " << c.value;
        EXPECT_EQ(Value(c.type, c.kind, c.text), c.back) << c.type << "/" << c.kind << " " << c.value;
    }
    // Texts no kind writes: the fallbacks.
    EXPECT_EQ(Value(0, 4, "junk"), 1);
    EXPECT_EQ(Value(14, 1, "junk"), 1);
    EXPECT_EQ(Value(0, 5, "junk"), 0);
    EXPECT_EQ(Value(0, 11, "T20083"), 1);  // both tables are read
    EXPECT_EQ(Value(0, 27, "2.5"), 2);
    EXPECT_EQ(Value(12, 2, "3.5"), 4);
    EXPECT_EQ(Value(9, 2, "CCIR1  "), 6);
    EXPECT_EQ(Value(9, 2, "ccir1"), 0);
    bool over = false;
    EXPECT_EQ(GetListFieldValue(12, 2, "40000", &over), 0);
    EXPECT_TRUE(over);
    InitExtFlags[8] = 1;
    EXPECT_EQ(Text(5, 9, 2), "Vibrate");
}

// Every value a kind writes a text of its own for reads back as itself.
TEST_F(ValueTexts, EveryOwnTextReadsBackItsValue) {
    const std::pair<int, int> kinds[] = {{0, 4},  {0, 5},  {0, 6},  {0, 11}, {0, 12}, {0, 13}, {0, 17}, {0, 19},
                                         {0, 22}, {0, 23}, {0, 24}, {0, 25}, {0, 26}, {0, 27}, {0, 28}, {0, 29},
                                         {0, 30}, {0, 32}, {3, 3},  {3, 4},  {3, 7},  {5, 8},  {5, 9},  {9, 2},
                                         {12, 1}, {12, 2}, {14, 1}, {14, 2}, {14, 3}, {14, 5}};
    InitExtFlags[8] = 1;
    for (const auto& [type, kind] : kinds)
        for (int extra : {0, 1})
            for (int v = 0; v <= 15; ++v) {
                const QString t = Text(type, kind, v, extra);
                if (Value(type, kind, t) == v) continue;
                // The text stands for another value: it is the kind's text of
                // any value it does not list, which this value is.
                EXPECT_EQ(t, Text(type, kind, 999, extra)) << type << "/" << kind << " " << v;
            }
    for (int v = 1; v <= 7; ++v) EXPECT_EQ(Value(3, 7, Text(3, 7, v)), v);
}

// The value-to-text table of every value kind, as every list file of this
// format carries it: each value's text is the language text of a fixed id (or
// a fixed literal), read here through the shipped English file. A kind's
// column is pinned too: its header gives the kind's field number on import,
// and an exported line carries the text in that column.
class ValueTextTable : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        const QString english = home.file("language/english.ini");
        QFile::remove(english);
        ASSERT_TRUE(QFile::copy(testenv::BuiltLanguageFolder() + "/english.ini", english));
    }
    void TearDown() override {
        InitExtFlags.fill(0);
        ListTest::TearDown();
    }

    // A text of the table: "{id}" stands for the language text of id in
    // section "OTHER" ("{O id}" in "OPTION"), everything else is literal.
    static QString En(const QString& pattern) {
        static const QRegularExpression id(QStringLiteral("\\{(O?)(\\d+)\\}"));
        QString out;
        qsizetype at = 0;
        for (auto it = id.globalMatch(pattern); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += pattern.mid(at, m.capturedStart() - at);
            const long n = m.captured(2).toLong();
            const QString text = GetLangText(n, m.captured(1).isEmpty() ? "OTHER" : "OPTION");
            EXPECT_FALSE(text.isEmpty()) << "no English text " << n;
            out += text;
            at = m.capturedEnd();
        }
        return out + pattern.mid(at);
    }
};

TEST_F(ValueTextTable, EveryKindWritesAndReadsTheTextsOfTheFormat) {
    using Put = std::function<void(int value, int extra)>;
    struct Pin {
        int type, kind;
        std::vector<std::pair<int, const char*>> texts;  // value -> its text
        const char* other;    // the text of any value not listed; nullptr: the value in decimal
        int fallback;         // what the other text, and a text of no value, read as
        const char* header;   // the kind's column
        Put put;              // puts value (and extra) into item 1 of the kind's list
        int extra = 0;
        bool vibration = false;
    };
    auto ch = [](int16_t CHInfo::*field) -> Put {
        return [field](int v, int extra) {
            Data.CHTable[0].*field = int16_t(v);
            if (field == &CHInfo::BusyLock) Data.CHTable[0].ChType = int16_t(extra);
        };
    };
    auto scan = [](uint8_t ScanOptions::*field) -> Put {
        return [field](int v, int) { Data.ScanTable[0].Options.*field = uint8_t(v); };
    };
    auto key = [](int16_t OneKeyInfo::*field) -> Put {
        return [field](int v, int) { Data.SettingsData.OneKeySet.OneKeys[0].*field = int16_t(v); };
    };
    auto quick = [](int16_t QuickCallInfo::*field) -> Put {
        return [field](int v, int) { Data.SettingsData.OneKeySet.QuickCalls[0].*field = int16_t(v); };
    };
    auto contact = [](int16_t ContactInfo::*field) -> Put {
        return [field](int v, int) { Data.ContactTable[0].*field = int16_t(v); };
    };
    const std::vector<std::pair<int, const char*>> onOff = {{1, "{20085}"}};
    const std::vector<std::pair<int, const char*>> busyEven = {{1, "{20066}"}, {2, "{20067}"}};
    const std::vector<std::pair<int, const char*>> busyOdd = {{1, "{20083}"}, {2, "{20084}"}, {3, "{20088}"}};
    const std::vector<std::pair<int, const char*>> ringAlone = {{1, "{20554}"}};
    const Pin pins[] = {
        // Channels.
        {0, 4, {{0, "{20053}"}, {1, "{20054}"}, {2, "{20055}"}, {3, "{20056}"}}, "{20054}", 1, "{20020}",
         ch(&CHInfo::ChType)},
        {0, 5, {{1, "{20058}"}, {2, "{20059}"}, {3, "{20060}"}}, "{20057}", 0, "{20021}", ch(&CHInfo::TxPower)},
        {0, 6, {{1, "{20062}"}}, "{20061}", 0, "{20022}", ch(&CHInfo::Bandwidth)},
        {0, 11, busyEven, "{20050}", 0, "{20027}/{20081}", ch(&CHInfo::BusyLock), 0},
        {0, 11, busyEven, "{20050}", 0, "{20027}/{20081}", ch(&CHInfo::BusyLock), 2},
        {0, 11, busyOdd, "{20082}", 0, "{20027}/{20081}", ch(&CHInfo::BusyLock), 1},
        {0, 11, busyOdd, "{20082}", 0, "{20027}/{20081}", ch(&CHInfo::BusyLock), 3},
        {0, 11, {}, "", 0, "{20027}/{20081}", ch(&CHInfo::BusyLock), -1},
        {0, 12, {{1, "{20069}"}, {2, "{20070}"}, {3, "{20071}"}, {4, "{20072}"}}, "{20068}", 0, "{20028}",
         ch(&CHInfo::SquelchMode)},
        {0, 13, {{1, "{20063}"}, {2, "{20064}"}, {3, "{20065}"}}, "{20050}", 0, "{20029}", ch(&CHInfo::OptSignal)},
        {0, 17, {{1, "{20073}"}, {2, "{20074}"}, {3, "{20075}"}}, "{20050}", 0, "{20033}", ch(&CHInfo::PttId)},
        {0, 19, {{1, "2"}}, "1", 0, "{20035}", ch(&CHInfo::TimeSlot)},
        {0, 22, onOff, "{20050}", 0, "{20040}", ch(&CHInfo::TxProhibit)},
        {0, 23, onOff, "{20050}", 0, "{20041}", ch(&CHInfo::Reverse)},
        {0, 24, onOff, "{20050}", 0, "{20042}", ch(&CHInfo::Tdma)},
        {0, 25, onOff, "{20050}", 0, "{20043}", ch(&CHInfo::TdmaAdaptive)},
        {0, 26, {{1, "{20087}"}}, "{20086}", 0, "{20039}", ch(&CHInfo::EncryptType)},
        {0, 27, {{0, "{20050}"}, {12, "12"}, {-3, "-3"}}, nullptr, 0, "{20045}", ch(&CHInfo::EncryptKey)},
        {0, 28, onOff, "{20050}", 0, "{20046}", ch(&CHInfo::CallConfirm)},
        {0, 29, onOff, "{20050}", 0, "{20047}", ch(&CHInfo::Talkaround)},
        {0, 30, onOff, "{20050}", 0, "{20048}", ch(&CHInfo::LoneWorker)},
        {0, 32, onOff, "{20050}", 0, "{20049}",
         [](int v, int) { Data.CHTable[0].GpsReport = uint8_t(v); }},
        // Scan lists.
        {3, 3, {{1, "{2431}"}}, "{2430}", 0, "{2402}", scan(&ScanOptions::ScanMode)},
        {3, 4, {{1, "{2403}1"}, {2, "{2403}2"}, {3, "{2403}1 + {2403}2"}}, "{2430}", 0, "{2403}",
         scan(&ScanOptions::PriorityMode)},
        {3, 7,
         {{1, "{2432} + {2433}"}, {2, "{2403}1"}, {3, "{2403}2"}, {4, "{2434}"}, {5, "{2435}"},
          {6, "{2403}1 + {2433}"}, {7, "{2403}2 + {2433}"}},
         "{2432}", 0, "{2406}", scan(&ScanOptions::Revert)},
        // Digital contacts; ring 2 and 3 are written only with the vibration
        // feature, and read whatever it says.
        {5, 8, {{1, "{20551}"}, {2, "{20552}"}}, "{20550}", 0, "{10505}", contact(&ContactInfo::CallType)},
        {5, 9, ringAlone, "{20553}", 0, "{10502}", contact(&ContactInfo::Ring)},
        {5, 9, {{1, "{20554}"}, {2, "{20555}"}, {3, "{20556}"}}, "{20553}", 0, "{10502}",
         contact(&ContactInfo::Ring), 0, true},
        // Five-tone codes: the standards by name, 15 the user's own.
        {9, 2,
         {{0, "ZVEI1"}, {1, "ZVEI2"}, {2, "ZVEI3"}, {3, "PZVEI"}, {4, "DZVEI"}, {5, "PDZVEI"}, {6, "CCIR1"},
          {7, "CCIR2"}, {8, "PCCIR"}, {9, "EEA"}, {10, "EURO SIGNAL"}, {11, "NATEL"}, {12, "MODAT"},
          {13, "CCITT"}, {14, "EIA"}, {15, "{3102}"}},
         "", 0, "{O60061}",
         [](int v, int) { Data.SettingsData.FiveToneSet.Codes[0].Standard = uint8_t(v); }},
        // Quick calls and one-touch keys.
        {12, 1, {{1, "{30351}"}, {2, "{30352}"}, {3, "{30353}"}}, "{30350}", 0, "{30311}",
         quick(&QuickCallInfo::SignalType)},
        {12, 2, {{0, "{30350}"}, {3, "3"}, {-2, "-2"}}, nullptr, 0, "{30312}", quick(&QuickCallInfo::CodeNo)},
        {14, 1, {{0, "{30354}"}}, "{30355}", 1, "{30331}", key(&OneKeyInfo::KeyMode)},
        {14, 2,
         {{1, "{30370}"}, {2, "{30371}"}, {3, "{30372}"}, {4, "{30373}"}, {5, "{30374}"}, {6, "{30375}"},
          {7, "{30376}"}, {8, "{30377}"}, {9, "{30378}"}, {10, "{30379}"}, {11, "{30380}"}, {12, "{30381}"},
          {13, "{30382}"}},
         "{30350}", 0, "{30332}", key(&OneKeyInfo::KeyFunction)},
        {14, 3, {{1, "{30356}"}, {2, "{30357}"}}, "{30350}", 0, "{30333}", key(&OneKeyInfo::CallType)},
        {14, 5,
         {{1, "{30358}"}, {2, "{30359}"}, {3, "{30383}"}, {4, "{30360}"}, {5, "{30361}"}, {6, "{30362}"},
          {7, "{30384}"}, {8, "{30385}"}, {9, "{30386}"}},
         "{30350}", 0, "{30335}", key(&OneKeyInfo::CallAction)},
    };

    // Item 1 of every list in use, so that each exports its line.
    Channel(0, "CH", 440.0);
    Data.ScanTable[0].Used = 1;
    Data.ScanTable[0].Name = "Scan";
    Contact(0, 1, "Contact");
    FiveToneCode& code = Data.SettingsData.FiveToneSet.Codes[0];
    code.Used = 1;
    code.Code = "12345";
    code.CodeLength = 5;

    for (const Pin& p : pins) {
        SCOPED_TRACE(QStringLiteral("kind %1/%2, extra %3%4")
                         .arg(p.type)
                         .arg(p.kind)
                         .arg(p.extra)
                         .arg(p.vibration ? ", vibration" : "")
                         .toStdString());
        InitExtFlags[8] = p.vibration ? 1 : 0;
        const ListUnit* unit = FindListUnit(p.type);
        ASSERT_NE(unit, nullptr);
        const QString header = En(p.header);
        EXPECT_EQ(unit->ColumnIndex(header), p.type == 0 && p.kind == 32 ? 33 : p.kind);
        const int column = int(SplitListLine(unit->HeaderLine()).indexOf(header));
        ASSERT_GE(column, 0);

        std::vector<std::pair<int, QString>> written;  // value, text
        int highest = 0;
        for (const auto& [value, text] : p.texts) {
            written.push_back({value, En(text)});
            highest = std::max(highest, value);
        }
        if (p.other)
            for (int value : {-1, highest + 1, 999})
                if (std::none_of(p.texts.begin(), p.texts.end(), [&](const auto& t) { return t.first == value; }))
                    written.push_back({value, En(p.other)});
        for (const auto& [value, text] : written) {
            EXPECT_EQ(GetListFieldText(p.type, p.kind, value, p.extra), text) << "value " << value;
            const bool listed = std::any_of(p.texts.begin(), p.texts.end(),
                                            [&](const auto& t) { return t.first == value; });
            EXPECT_EQ(GetListFieldValue(p.type, p.kind, text), listed ? value : p.fallback)
                << "text " << text.toStdString();
            p.put(value, p.extra);
            const QStringList cells = SplitListLine(unit->ItemLine(Data, 1));
            ASSERT_GT(cells.size(), column);
            EXPECT_EQ(cells[column], text) << "exported value " << value;
        }
        EXPECT_EQ(GetListFieldValue(p.type, p.kind, "no such text"), p.fallback);
    }
}

}  // namespace

