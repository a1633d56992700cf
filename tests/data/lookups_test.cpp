/*
 * Tests the lookup routines over a small data set: name and number uniqueness per list kind,
 * channel matching by name and frequencies, finders and their fallbacks, out-of-range indexes, and
 * the text helpers. Each test fills only the records it reads, through the shared builders, and
 * the fixture empties Data before and after. A temporary home holds an english.ini so routines
 * that return translated words, such as None, Off and Selected, can find them.
 */
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "data/lookups.h"
#include "refs_fixture.h"

using namespace refsfix;

namespace {

// Adds a language file in a temporary home on top of the fixture's empty data set; home_ is a
// member, so the file stays in place for the whole test.
class Lookups : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // These entries supply the words and key names that the assertions below compare against.
        home_.writeLanguage("english.ini",
                            "[OTHER]\n20089=None\n2430=Off\n10320=Selected\n30062=K1\n30067=K6\n30304=Key-\n");
    }
    testenv::TempHome home_;
};

}  // namespace

// IsNameUnique takes the index to skip, the list kind and the name. A clash needs an in-use record
// other than the skipped one whose name is equal once it is cut at a NUL and trailing spaces are
// dropped.
TEST_F(Lookups, NamesClashOnlyWhenEqualAfterTrailingTrim) {
    Channel(0, "CH 1");
    struct Case {
        long index;
        QString name;
        bool unique;
    };
    const Case cases[] = {
        {5, "ch 1", true},                            // case counts
        {5, "CH 1 ", false},                          // trailing spaces do not
        {5, " CH 1", true},                           // leading spaces do
        {5, QString("CH 1") + QChar(0) + "x", false}, // cut at the NUL
        {0, "CH 1", true},                            // the record itself
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameUnique(c.index, 0, c.name), c.unique) << c.name.toStdString();

    // Unused records are never compared, so clearing Used frees the name.
    Data.CHTable[0].Used = 0;
    EXPECT_TRUE(IsNameUnique(5, 0, "CH 1"));

    // Every named list, roaming lists included; a list without names: true.
    Data.CBTable[2].Used = 1;
    Data.CBTable[2].Name = "Home";
    Data.RomaZoneTable[1].Used = 1;
    Data.RomaZoneTable[1].Name = "Roam";
    Data.WanderCHTable[3].Used = 1;
    Data.WanderCHTable[3].Name = "Site";
    GroupList(4, "A long group list name of 35 chars", {1});
    // The kind selects the table, as the records set above show: 4 the CB table, 6 the roam zones,
    // 7 the roam channels and 15 the group lists. Kind 12 keeps no names, so any name is unique
    // there.
    EXPECT_FALSE(IsNameUnique(0, 4, "Home"));
    EXPECT_FALSE(IsNameUnique(0, 6, "Roam"));
    EXPECT_FALSE(IsNameUnique(0, 7, "Site"));
    EXPECT_TRUE(IsNameUnique(3, 7, "Site"));
    EXPECT_FALSE(IsNameUnique(0, 15, "A long group list name of 35 chars"));
    EXPECT_TRUE(IsNameUnique(0, 12, "Home"));
}

// IsNumberUnique takes the index to skip, the list kind, the number as text and a call type. Kind
// 5 compares contacts of the same call type only, and kind 1 compares radio IDs.
TEST_F(Lookups, NumbersByKind) {
    Contact(0, "P", 1234, 0);
    Radio(2, "R", 777);
    Data.CBTable[1].Used = 1;
    Data.CBTable[1].Digits = "1234567890123";
    Data.CBTable[1].DigitCount = 11;        // "12345678901"

    EXPECT_TRUE(IsNumberUnique(9, 5, "1234", 1));       // same number, other call type
    Contact(1, "G", 1234, 1);
    EXPECT_FALSE(IsNumberUnique(9, 5, "1234", 1));      // a second group 1234
    EXPECT_TRUE(IsNumberUnique(1, 5, "1234", 1));       // itself
    EXPECT_FALSE(IsNumberUnique(9, 5, "1233.5", 1));    // rounds half to even: 1234
    EXPECT_FALSE(IsNumberUnique(9, 1, "777", 0));
    EXPECT_TRUE(IsNumberUnique(2, 1, "777", 0));

    // Text that does not parse as a number, empty text and values outside a 32-bit signed integer
    // are never unique for the numeric kinds.
    for (const char* bad : {"12a", "", "99999999999", "-2147483649"}) {
        EXPECT_FALSE(IsNumberUnique(9, 1, bad, 0)) << bad;
        EXPECT_FALSE(IsNumberUnique(9, 5, bad, 0)) << bad;
    }
    // The address book compares texts and takes long numbers.
    EXPECT_TRUE(IsNumberUnique(9, 4, "12a", 0));
    EXPECT_TRUE(IsNumberUnique(9, 4, "99999999999", 0));
    // The CB record at index 1 holds these 11 digits, so the number clashes unless index 1 is the
    // one skipped.
    EXPECT_FALSE(IsNumberUnique(9, 4, "12345678901", 0));
    EXPECT_TRUE(IsNumberUnique(1, 4, "12345678901", 0));
    EXPECT_TRUE(IsNumberUnique(9, 8, "5", 0));
}

// IsChannelUnique takes the index to skip, a name and a candidate record. A clash needs the same
// name, receive frequency and transmit frequency, where transmit is receive moved by Offset in the
// direction OffsetDir gives.
TEST_F(Lookups, ChannelUniqueByNameAndFrequencies) {
    CHInfo& c = Channel(3, "Rpt");
    c.RxFreq = 145.5;
    c.OffsetDir = 1;
    c.Offset = 0.6;
    CHInfo rec = c;
    EXPECT_FALSE(IsChannelUnique(0, "Rpt", rec));
    EXPECT_TRUE(IsChannelUnique(3, "Rpt", rec));
    // OffsetDir 0 puts transmit on receive, 145.5, which differs from the stored 146.1, so the
    // channel no longer clashes.
    rec.OffsetDir = 0;
    EXPECT_TRUE(IsChannelUnique(0, "Rpt", rec));
    // OffsetDir 2 subtracts: 146.7 - 1.2 = 145.5, which equals the stored receive frequency, not
    // the stored transmit one.
    rec.OffsetDir = 2;
    rec.RxFreq = 146.7;
    rec.Offset = 1.2;                     // 145.5 again: tx differs
    EXPECT_TRUE(IsChannelUnique(0, "Rpt", rec));

    // Direction 1 adds the offset: 145.5 + 0.6 = 146.1.
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(3), 146.1);
    c.OffsetDir = 0;
    EXPECT_DOUBLE_EQ(GetChannelTxFreq(3), 145.5);
    EXPECT_DOUBLE_EQ(GetChannelRxFreq(3), 145.5);
    // The name, receive and transmit frequency must all match. With OffsetDir now 0 the transmit
    // frequency is 145.5, so asking for 146.1 finds nothing.
    EXPECT_EQ(FindChannelByNameFreq("Rpt", 145.5, 145.5), 3);
    EXPECT_EQ(FindChannelByNameFreq("Rpt", 145.5, 146.1), -1);
}

TEST_F(Lookups, FindersAndFallbacks) {
    Radio(3, "R3", 1);
    Radio(5, "R5", 2);
    // FindRadioIdByName returns the in-use radio ID of that name, or else the lowest one in use.
    // It returns the given fallback only when none is in use.
    EXPECT_EQ(FindRadioIdByName("R5", -7), 5);
    EXPECT_EQ(FindRadioIdByName("nobody", -7), 3);
    Contact(2, "Same", 10, 0);
    Contact(4, "Same", 20, 0);
    // A number of 0 matches by name alone, so the first "Same" is found. With the third argument 0
    // a nonzero number must also match; with it 1, an unmatched number falls back to the first
    // contact of that name.
    EXPECT_EQ(FindContact("Same", -1, 0, 0), 2);
    EXPECT_EQ(FindContact("Same", -1, 0, 20), 4);
    EXPECT_EQ(FindContact("Same", -1, 0, 30), -1);
    EXPECT_EQ(FindContact("Same", -1, 1, 30), 2);
    EXPECT_EQ(FindContactByNumber(20), 4);
    GroupList(0, "First", {2});
    // Group list numbers count from 1, so table index 0 is found as 1 and named by
    // GetGroupListName(1).
    EXPECT_EQ(FindGroupListByName("First", 0), 1);
    EXPECT_EQ(GetGroupListName(1), "First");
    Channel(7, "C7");
    Zone(3, "Z3", {7});
    Zone(1, "Z1", {2, 7});
    // Channel 7 is in zones 3 and 1, and the lower index, 1, is returned.
    EXPECT_EQ(FindZoneOfChannel(7), 1);
    EXPECT_EQ(FindZoneByName("Z3", -1), 3);
    // Slot values 0 and 1 give translated words. A larger value names channel value minus 2, here
    // 9 gives channel 7, and it gives the default text once that channel is unused.
    EXPECT_EQ(GetScanSlotText(9, "d"), "C7");
    EXPECT_EQ(GetScanSlotText(0, "d"), "Off");
    EXPECT_EQ(GetScanSlotText(1, "d"), "Selected");
    Data.CHTable[7].Used = 0;
    EXPECT_EQ(GetScanSlotText(9, "d"), "d");
    EXPECT_EQ(FindZoneOfChannel(7), -1);
    Data.PersonTable[3].Used = Data.PersonTable[5].Used = 0;
    EXPECT_EQ(FindRadioIdByName("R5", -7), -7);
}

// Each getter returns its not-found value for indexes below zero or past the table: the default
// text, -1 for frequencies and zones, or an empty name.
TEST_F(Lookups, OutOfRangeIndexesGiveNotFound) {
    Channel(0, "C");
    Contact(0, "K", 5, 0);
    for (long i : {-1L, 256L, 10000L}) {
        EXPECT_EQ(GetChannelName(i, "dflt"), "dflt");
        EXPECT_EQ(GetChannelRxFreq(i), -1);
        EXPECT_EQ(GetChannelTxFreq(i), -1);
        EXPECT_EQ(GetRadioIdName(i), "");
        EXPECT_EQ(GetZoneName(i), "");
        EXPECT_EQ(GetScanListName(i), "");
        EXPECT_EQ(FindZoneOfChannel(i), -1);
    }
    for (long i : {-1L, 10000L, 2147483647L}) {
        EXPECT_EQ(GetContactName(i), "");
        EXPECT_EQ(GetContactNumber(i), -1);
    }
    // Numbers 0, -1 and 251 all give the translated None text.
    for (int no : {-1, 0, 251})
        EXPECT_EQ(GetGroupListName(no), "None");
    EXPECT_EQ(GetScanSlotText(-5, "d"), "d");
}

TEST_F(Lookups, TextRoutines) {
    // Keys 1 to 6 use their own language entries. Keys 7 to 16 append the digits 0 to 9 to the
    // Key- prefix, 17 and 18 append * and #, and any other number gives an empty text.
    EXPECT_EQ(GetKeyName(1), "K1");
    EXPECT_EQ(GetKeyName(6), "K6");
    EXPECT_EQ(GetKeyName(7), "Key-0");
    EXPECT_EQ(GetKeyName(16), "Key-9");
    EXPECT_EQ(GetKeyName(17), "Key-*");
    EXPECT_EQ(GetKeyName(18), "Key-#");
    EXPECT_EQ(GetKeyName(0), "");
    EXPECT_EQ(GetKeyName(19), "");

    struct Case {
        QString text;
        int digits;
        QString want;
    };
    // FormatNumText trims the text and pads with zeros after any minus sign up to the given
    // digits. It leaves longer numbers whole, turns 2.5 into 2, and gives empty text for
    // non-numbers, empty input or a value too large.
    const Case cases[] = {
        {"  42", 5, "00042"}, {"42", 0, "42"}, {"x", 3, ""},        {"123456", 3, "123456"},
        {"-42", 4, "-0042"},  {"2.5", 0, "2"}, {"99999999999", 3, ""}, {"", 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumText(c.text, c.digits), c.want) << c.text.toStdString();

    EXPECT_EQ(LongToStr(-5), "-5");
    EXPECT_EQ(LongToStr(2147483647L), "2147483647");
    // GetLeftText cuts at the first NUL, keeps at most the given count of characters and drops
    // trailing spaces. A negative count gives empty text.
    EXPECT_EQ(GetLeftText(QString("Name") + QChar(0) + "junk   ", 3), "Nam");
    EXPECT_EQ(GetLeftText("Name  ", 10), "Name");
    EXPECT_EQ(GetLeftText("Name", -1), "");
}
