/*
 * Tests the rules that keep list names apart: when a name clashes with another record, how a
 * unique name is built by putting a counter in place of trailing digits, how a name that fills its
 * field is shortened to fit the counter, and each list's default name. The fixture resets Data and
 * the grid state before each test and empties Data after it, since these routines read the global
 * data set and the grid shown.
 */
#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/gridstate.h"
#include "data/names.h"
#include "platform/locale.h"

namespace {

class Names : public ::testing::Test {
protected:
    void SetUp() override {
        Data = DataSet();
        ResetGridState();
    }
    void TearDown() override { Data = DataSet(); }

    // Marks channel i used or not and sets its name; its other fields keep their empty data set
    // values.
    static void Channel(int i, const QString& name, int used = 1) {
        Data.CHTable[i].Used = static_cast<int16_t>(used);
        Data.CHTable[i].Name = name;
    }
};

}  // namespace

// IsNameFree takes the list kind, the name and the index to skip; kind 0 is the channels and kind
// 2 the zones.
TEST_F(Names, ClashRules) {
    Channel(4, "Channel 1");
    EXPECT_TRUE(IsNameFree(0, "Channel 1", 4));  // the record itself never clashes
    EXPECT_FALSE(IsNameFree(0, "Channel 1", 0));
    EXPECT_TRUE(IsNameFree(0, "channel 1", 0));  // case-sensitive
    EXPECT_FALSE(IsNameFree(0, QString("Channel 1") + QChar(0) + "xyz", 0));
    Channel(4, "Channel 1", 0);
    EXPECT_TRUE(IsNameFree(0, "Channel 1", 0));  // unused records never clash
    // The stored name is cut at its NUL and the candidate loses its trailing spaces, so "Tail  "
    // meets "Tail".
    Channel(6, QString("Tail") + QChar(0) + "junk");
    EXPECT_FALSE(IsNameFree(0, "Tail  ", 0));

    Data.ZoneTable[1].Used = 1;
    Data.ZoneTable[1].Name = "Zone 1";
    EXPECT_TRUE(IsNameFree(2, "zone 1", 0));
    EXPECT_FALSE(IsNameFree(2, "Zone 1", 0));
    // Lists without a name test.
    Data.CBTable[0].Used = 1;
    // These kinds have no name test, so any name is free even with a CB record in use.
    for (int kind : {4, 8, 12, 19}) EXPECT_TRUE(IsNameFree(kind, "anything", -1));
}

TEST_F(Names, CounterReplacesTrailingDigits) {
    for (int i = 0; i < 9; ++i) Channel(i, QStringLiteral("Channel %1").arg(i + 1));
    EXPECT_EQ(DefaultChannelName(20), "Channel10");
    Channel(2, "Channel 3", 0);
    // Freeing "Channel 3" makes that name available again, so it is offered.
    EXPECT_EQ(DefaultChannelName(20), "Channel 3");
    Channel(10, "Radio");
    // A name without trailing digits gets a counter appended, starting at 1.
    EXPECT_EQ(GetUniqueName(0, 20, "Radio", 16), "Radio1");
    EXPECT_EQ(GetUniqueName(0, 20, "Free name", 16), "Free name");

    Data.ZoneTable[0].Used = 1;
    Data.ZoneTable[0].Name = "Zone9";
    // The trailing 9 is replaced rather than continued, so the counter restarts at 1.
    EXPECT_EQ(GetUniqueName(2, 5, "Zone9", 16), "Zone1");
}

TEST_F(Names, EmptyAndFullLengthNames) {
    Channel(0, "");
    Channel(1, "1");
    // The empty name clashes with channel 0 and gets a counter. Counter 1 is taken by channel 1,
    // so 2 is used.
    EXPECT_EQ(GetUniqueName(0, 5, "", 16), "2");

    Channel(2, "ABCDEFGHIJKLMNOP");
    // The name fills all 16 bytes and leaves no room for the counter, so a leading character is
    // dropped before "1" is added.
    const QString n = GetUniqueName(0, 5, "ABCDEFGHIJKLMNOP", 16);
    EXPECT_EQ(n, "BCDEFGHIJKLMNOP1");

    // Under a double-byte code page each of these characters counts as two bytes, so dropping one
    // frees room for the one-byte counter.
    platform::SetLocaleOverride(0x804);  // double-byte system code page
    const QString cjk = QString::fromUtf8("中文中文中文中文");  // 16 bytes
    Channel(3, cjk);
    QString m = cjk;
    MakeUniqueName(0, m, 5, 16);
    EXPECT_EQ(m, QString::fromUtf8("文中文中文中文1"));  // a leading character dropped, 15 bytes
    // The override is cleared so later tests measure names under the default locale.
    platform::SetLocaleOverride(std::nullopt);
}

TEST_F(Names, DefaultsPerList) {
    EXPECT_EQ(DefaultRadioName(0), "Radio 1");
    EXPECT_EQ(DefaultScanListName(0), "Scan List 1");
    Data.GCallTable[0].Used = 1;
    Data.GCallTable[0].Name = "Group List 1";
    EXPECT_EQ(DefaultGroupListName(1), "Group List 2");
    Data.ContactTable[0].Used = 1;
    Data.ContactTable[0].Name = "Contact 1";
    // With grid 5 shown, the contact named "Contact 1" pushes the default to "Contact 2"; with
    // grid 0 shown, "Contact 1" is offered.
    EditListIndex = 5;
    EXPECT_EQ(DefaultContactName(3), "Contact 2");
    EditListIndex = 0;  // the contact default follows the grid shown
    EXPECT_EQ(DefaultContactName(3), "Contact 1");
    // Roaming lists are tested too.
    Data.RomaZoneTable[0].Used = 1;
    Data.RomaZoneTable[0].Name = "Roam Zone 1";
    EXPECT_EQ(DefaultRoamZoneName(1), "Roam Zone 2");
    // Index 0 may keep "Roam Zone 1" because it is the record being named.
    EXPECT_EQ(DefaultRoamZoneName(0), "Roam Zone 1");
    Data.WanderCHTable[3].Used = 1;
    Data.WanderCHTable[3].Name = "Roam Channel 1";
    EXPECT_EQ(DefaultRoamChannelName(0), "Roam Channel 2");
}
