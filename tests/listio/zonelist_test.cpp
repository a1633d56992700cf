// The zones' list file: members found again by name (and frequencies),
// channels A and B, the general settings' zone, read errors and conflicts.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

class Zones : public ListTest {
protected:
    static std::vector<int> Members(int z) {
        const ZoneInfo& zone = Data.ZoneTable[z];
        return std::vector<int>(zone.Members.Members.begin(), zone.Members.Members.begin() + zone.Members.Count);
    }
    static const QString kHeader;
};
const QString Zones::kHeader = "T10200,T20211,T20202,T20221,T20222\r\n";

TEST_F(Zones, MembersChannelAAndB) {
    Channel(0, "A", 440);
    Channel(1, "B", 441);
    Channel(2, "C", 442);
    ASSERT_EQ(ImportText(2, kHeader + "1,One,A|nobody||C,C,nobody\r\n"
                                      "2,Two,B,,\r\n"
                                      "4,Four,nobody,,\r\n"
                                      "5,,A,,\r\n"),
              FileImport::Read);
    // An unknown member is dropped, the others close up.
    EXPECT_EQ(Members(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(Data.ZoneTable[0].ChannelA, 2);
    EXPECT_EQ(Data.ZoneTable[0].ChannelB, 0);  // no such member: the first other one
    EXPECT_EQ(Members(1), std::vector<int>{1});
    EXPECT_EQ(Data.ZoneTable[1].ChannelA, 1);
    EXPECT_EQ(Data.ZoneTable[1].ChannelB, 1);  // the only member
    // A zone none of whose members is found is free; so is a zone without a
    // name, and every zone the file does not name.
    for (int z : {2, 3, 4, 5}) EXPECT_EQ(Data.ZoneTable[z].Used, 0) << z;
    EXPECT_EQ(Data.ZoneTable[3].Members.Members[0], -1);
}

TEST_F(Zones, SeventeenMembersAreAReadError) {
    Channel(0, "A", 440);
    Zone(0, "Keep", {0});
    const DataSet before = Data;
    QStringList names(17, "A");
    const QString path = File("z.CSV", kHeader + "1,Z," + names.join('|') + "\r\n");
    EXPECT_EQ(ImportOne(path, 2), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), QStringList{"ImportFromFileErrorr---2--" + path});
    names.removeLast();
    ASSERT_EQ(ImportText(2, kHeader + "1,Z," + names.join('|') + "\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{0});  // one channel named 16 times
}

TEST_F(Zones, TheZoneSettingFollowsItsZoneByName) {
    Channel(0, "A", 440);
    Zone(0, "Alpha", {0});
    Zone(1, "Beta", {0});
    Data.SettingsData.OptionSet.CurrentZone = 1;
    ASSERT_EQ(ImportText(2, kHeader + "1,Alpha,A\r\n3,Beta,A\r\n"), FileImport::Read);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 2);
    // Its zone gone: zone 0; a setting outside the zones names none.
    ASSERT_EQ(ImportText(2, kHeader + "1,Gamma,A\r\n2,Alpha,A\r\n"), FileImport::Read);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 0);
    Data.SettingsData.OptionSet.CurrentZone = 40;
    ASSERT_EQ(ImportText(2, kHeader + "1,Gamma,A\r\n2,Alpha,A\r\n"), FileImport::Read);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 0);
    // Without a zone import the setting stays.
    Data.SettingsData.OptionSet.CurrentZone = 1;
    ASSERT_EQ(ImportText(listtype::Contacts, "Radio ID,Name\r\n1,X\r\n"), FileImport::Read);
    EXPECT_EQ(Data.SettingsData.OptionSet.CurrentZone, 1);
}

TEST_F(Zones, EqualChannelNamesAreToldApartByFrequency) {
    SameName = 1;
    Channel(0, "CH 5", 440);
    Channel(1, "CH 5", 441);
    Channel(2, "CH 6", 442);
    Zone(0, "Both", {1, 0});
    Zone(1, "Second", {1});
    const QStringList lines = ExportLines(2);
    EXPECT_EQ(lines[0], "\"1\",\"Both\",\"CH 5|CH 5\",\"441|440\",\"441|440\",");
    // Channels swap places: each member follows its frequencies.
    std::swap(Data.CHTable[0], Data.CHTable[1]);
    ASSERT_EQ(ImportOne(home.file("out2.CSV"), 2), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(Members(1), std::vector<int>{0});
    // A file written without the duplicate-name mode carries no
    // frequencies: its members are found by name.
    ASSERT_EQ(ImportText(2, kHeader + "1,Z,CH 6|CH 5\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{2, 0}));
    // Without the mode, a name gives the first channel of that name.
    SameName = 0;
    ASSERT_EQ(ImportOne(home.file("out2.CSV"), 2), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{0});
}

// A member whose channel is no longer in use is written as an empty name
// and -1; names and frequencies stay paired, so every member after it comes
// back on its own frequencies.
TEST_F(Zones, AnUnusedMemberKeepsTheOthersOnTheirFrequencies) {
    SameName = 1;
    Channel(0, "A", 440);
    Channel(1, "B", 441).Used = 0;
    Channel(2, "B", 442);
    Channel(3, "C", 443);
    Channel(4, "D", 444);
    Zone(0, "Z", {0, 1, 2, 3, 4});
    EXPECT_EQ(ExportLines(2), QStringList{"\"1\",\"Z\",\"A||B|C|D\",\"440|-1|442|443|444\",\"440|-1|442|443|444\","});
    ASSERT_EQ(ImportOne(home.file("out2.CSV"), 2), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 2, 3, 4}));
    // Pieces pair by position in whatever column order, a piece that is no
    // number leaves its member to be found by name.
    const QString header = "T10200,T20202 T99015,T20211,T20202 T99014,T20202\r\n";
    ASSERT_EQ(ImportText(2, header + "1,443|x||440,Z,443|x||440,C|D| |A\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{3, 4, 0}));
}

TEST_F(Zones, ARepeatedZoneNameAsksTheNameQuestions) {
    Channel(0, "A", 440);
    ui.answer(MsgAnswer::Yes);
    ui.answer(MsgAnswer::Yes);
    ASSERT_EQ(ImportText(2, kHeader + "1,Z,A\r\n2,Z,A\r\n"), FileImport::Read);
    EXPECT_EQ(ui.texts(), (QStringList{"DupName\r\nGo on?", "DupName\r\nNumber?"}));
    EXPECT_EQ(RTrimNul(Data.ZoneTable[1].Name.raw()), "Z1");
    EXPECT_EQ(ConflictTexts, QStringList{"DupName,Zone:Z(#2,#1)"});
}

// Another list's import finds every zone's members again; a slot beyond a
// zone's count is no member, whatever it still holds.
TEST_F(Zones, AnImportOfAnotherListResolvesTheZonesAgain) {
    Channel(0, "A", 440);
    Channel(1, "B", 441);
    Zone(0, "Z", {0}).Members.Members[1] = 1;
    Zone(1, "Gone", {2});
    ASSERT_EQ(ImportText(listtype::Contacts, "Radio ID,Name\r\n1,X\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), std::vector<int>{0});
    EXPECT_EQ(Data.ZoneTable[1].Used, 0);
}

}  // namespace
