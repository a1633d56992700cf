// The scan lists' list file: members found through their zones, priority
// channels, options, read errors and the channels' scan-list slots.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

class ScanLists : public ListTest {
protected:
    static void Zone(int z, std::initializer_list<int16_t> members) {
        ListTest::Zone(z, "Z" + QString::number(z), members);
    }
    static std::vector<int> Members(int s, bool zones = false) {
        const ScanMembers& m = Data.ScanTable[s].Members;
        const auto& v = zones ? m.Zones : m.Channels;
        return std::vector<int>(v.begin(), v.begin() + m.Count);
    }
    static const QString kHeader;
};
const QString ScanLists::kHeader = "T10300,T20301,T20303,T2404,T2405\r\n";

TEST_F(ScanLists, MembersAreFoundThroughTheirZones) {
    Channel(0, "A", 440);
    Channel(1, "B", 441);
    Channel(2, "C", 442);
    Channel(3, "Lone", 443);
    Zone(2, {2, 1});
    Zone(3, {0, 1});
    ASSERT_EQ(ImportText(3, kHeader + "1,S,A|Lone||B|nobody|C,T2430,T10320\r\n"
                                      "2,Empty,Lone|nobody,B,\r\n"
                                      "3,,A,,\r\n"),
              FileImport::Read);
    // A member in no zone is dropped, the others close up, each with the
    // first zone that lists it.
    EXPECT_EQ(Members(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Members(0, true), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(Data.ScanTable[0].Options.Priority1, 0);
    EXPECT_EQ(Data.ScanTable[0].Options.Priority2, 1);
    // A list left without members is free; so is a list without a name.
    EXPECT_EQ(Data.ScanTable[1].Used, 0);
    EXPECT_EQ(Data.ScanTable[2].Used, 0);
}

TEST_F(ScanLists, PriorityChannelsAndOptions) {
    Channel(0, "A", 440);
    Channel(1, "B", 441);
    Zone(0, {0, 1});
    // A file without option columns: a new list's options.
    ASSERT_EQ(ImportText(3, kHeader + "1,S,A,B,\r\n2,T,A,nobody,B\r\n"), FileImport::Read);
    const ScanOptions& o = Data.ScanTable[0].Options;
    EXPECT_EQ(o.Priority1, 3);  // channel 1
    EXPECT_EQ(o.Priority2, 2);  // empty: the first channel in use
    EXPECT_EQ(Data.ScanTable[1].Options.Priority1, 2);  // unknown: likewise
    EXPECT_EQ(o.ScanMode, 0);
    EXPECT_EQ(o.Revert, 0);
    EXPECT_EQ(o.Timing, (std::array<uint8_t, 4>{20, 30, 31, 31}));
    const QString options = "T10300,T20301,T20303,T2402,T2403,T2406,T2407,T2408,T2409,T2410\r\n";
    ASSERT_EQ(ImportText(3, options + "1,S,A,T2431,T24031 + T24032,T24032 + T2433,2.0,0,25.5,x\r\n"),
              FileImport::Read);
    EXPECT_EQ(o.ScanMode, 1);
    EXPECT_EQ(o.PriorityMode, 3);
    EXPECT_EQ(o.Revert, 7);
    EXPECT_EQ(o.Timing, (std::array<uint8_t, 4>{20, 0, 255, 31}));  // not a number: the default
    // With equal names a priority channel needs its frequencies.
    SameName = 1;
    ASSERT_EQ(ImportText(3, kHeader + "1,S,A,B,\r\n"), FileImport::Read);
    EXPECT_EQ(o.Priority1, 0);
    EXPECT_EQ(o.Priority2, 0);
}

TEST_F(ScanLists, ATimingAbove255IsAReadError) {
    Channel(0, "A", 440);
    Zone(0, {0});
    const DataSet before = Data;
    const QString path = File("s.CSV", "T10300,T20301,T20303,T2407\r\n1,S,A,25.6\r\n");
    EXPECT_EQ(ImportOne(path, 3), FileImport::NotRead);
    EXPECT_EQ(Data, before);
    EXPECT_EQ(ui.texts(), QStringList{"ImportFromFileErrorr---3--" + path});
}

// The channels' slots name scan lists by name; a slot whose list the import
// freed is dropped, the others close up.
TEST_F(ScanLists, ChannelSlotsFollowTheirListsByName) {
    Channel(0, "A", 440);
    Channel(1, "B", 441);
    Zone(0, {0});
    for (int s : {0, 1}) {
        ScanInfo& sc = Data.ScanTable[s];
        sc.Used = 1;
        sc.Name = s == 0 ? "Alpha" : "Beta";
        sc.Members.Count = 1;
    }
    Data.CHTable[1].ScanLists = {0, 1, 255, 255, 255, 255, 255, 255};
    ASSERT_EQ(ImportText(3, kHeader + "1,Beta,A,,\r\n2,Alpha,nobody,,\r\n"), FileImport::Read);
    EXPECT_EQ(Data.ScanTable[1].Used, 0);
    EXPECT_EQ(Data.CHTable[1].ScanLists, (std::array<uint8_t, 8>{0, 255, 255, 255, 255, 255, 255, 255}));
}

// With equal names, a member whose frequencies the file lacks is found by
// name; a frequency piece that is no number leaves its own member without
// frequencies, and the pieces after it stay with their names.
TEST_F(ScanLists, EqualNamesModeAndMissingFrequencies) {
    SameName = 1;
    Channel(0, "X", 440);
    Channel(1, "X", 441);
    Channel(2, "Y", 442);
    Zone(0, {0, 1, 2});
    ASSERT_EQ(ImportText(3, kHeader + "1,S,Y|X,,\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{2, 0}));
    const QString header = "T10300,T20301,T20303,T20303 T99014,T20303 T99015\r\n";
    ASSERT_EQ(ImportText(3, header + "1,S,X|Y|X,x|442|441,441|442|441\r\n"), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 2, 1}));
}

// A member whose channel is not in use is written as an empty name and -1:
// the members after it keep their own frequencies.
TEST_F(ScanLists, AnUnusedMemberKeepsTheOthersOnTheirFrequencies) {
    SameName = 1;
    for (int i = 0; i < 4; ++i) Channel(i, QString(QChar('A' + i)), 440 + i);
    Channel(4, "B", 444);
    Zone(0, {0, 1, 2, 3, 4});
    ScanInfo& sc = Data.ScanTable[0];
    sc.Used = 1;
    sc.Name = "S";
    sc.Members.Count = 5;
    sc.Members.Channels = {0, 1, 4, 2, 3};
    sc.Members.Zones.fill(0);
    Data.CHTable[1].Used = 0;
    EXPECT_TRUE(ExportLines(3)[0].startsWith("\"1\",\"S\",\"A||B|C|D\",\"440|-1|444|442|443\",\"440|-1|444|"));
    ASSERT_EQ(ImportOne(home.file("out3.CSV"), 3), FileImport::Read);
    EXPECT_EQ(Members(0), (std::vector<int>{0, 4, 2, 3}));
}

}  // namespace
