// The channels' list file: cells read back, references found by name, the
// alarm channels, read errors and the duplicate-name checks.
#include "data/refs.h"
#include "listio/channellist.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using platform::MsgAnswer;

using Channels = ListTest;

TEST_F(Channels, ToneCells) {
    struct Case {
        const char* text;
        int type, ctcss, dcs, user;  // user -1: the user tone is not set
    };
    const Case cases[] = {
        {"D754N", 2, 0, 492, -1},  {"D754I", 2, 0, 1004, -1}, {"D023N", 2, 0, 19, -1},   {"D023I", 2, 0, 531, -1},
        {"D089N", 2, 0, 0, -1},    {"D7", 2, 0, 7, -1},       {"d023N", 0, 0, 0, -1},    {"100", 1, 13, 0, -1},
        {"62.5", 1, 0, 0, -1},     {"254.1", 1, 50, 0, -1},   {"123.4", 1, 51, 0, 1234}, {"T10050", 0, 0, 0, -1},
        {"", 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        const auto t = ReadToneText(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->type, c.type) << c.text;
        EXPECT_EQ(t->ctcss, c.ctcss) << c.text;
        EXPECT_EQ(t->dcs, c.dcs) << c.text;
        EXPECT_EQ(t->userTone.value_or(-1), c.user) << c.text;
    }
    EXPECT_FALSE(ReadToneText("4000"));  // 40000 tenths do not fit 16 bits
}

TEST_F(Channels, CellsReadBack) {
    Contact(4, 40, "First");
    Contact(6, 60, "Other");
    Data.SettingsData.DTMFSet.Codes[3].Length = 2;
    Data.SettingsData.DTMFSet.Codes[5].Length = 2;
    Data.GCallTable[2].Used = 1;
    Data.GCallTable[2].Name = "T20089x";
    // TX left of RX: the direction follows from the final RX.
    const QString header = "T10000,T10002,T20010,T20001,T20023,T20030,T20037,T20025,T20002\r\n";
    ASSERT_EQ(ImportText(0, header + "1,440,445,A,D754N,0,T20089,nobody,\r\n"
                                     "2,450,450,B,100,6,T20089x,Other,88.5\r\n"
                                     "3,451,,,,,,,\r\n"),
              FileImport::Read);
    const CHInfo& a = Data.CHTable[0];
    EXPECT_EQ(a.Used, 1);
    EXPECT_EQ(a.RxFreq, 445);
    EXPECT_EQ(a.OffsetDir, 2);
    EXPECT_EQ(a.Offset, 5);
    EXPECT_EQ(a.RxToneType, 2);
    EXPECT_EQ(a.RxDcs, 492);
    EXPECT_EQ(a.DtmfCode, 3);  // "0" gives -1: the first code in use
    EXPECT_EQ(a.RxGroupList, 0);
    EXPECT_EQ(a.Contact, 4);  // an unknown contact: the first in use
    EXPECT_EQ(a.UserCtcss, 2511);
    const CHInfo& b = Data.CHTable[1];
    EXPECT_EQ(b.OffsetDir, 0);
    EXPECT_EQ(b.Offset, 0);
    EXPECT_EQ(b.RxCtcss, 13);
    EXPECT_EQ(b.DtmfCode, 5);
    EXPECT_EQ(b.RxGroupList, 3);
    EXPECT_EQ(b.Contact, 6);
    EXPECT_EQ(b.UserCtcss, 885);
    // A line without a name leaves its channel out of use; the table is
    // replaced whole.
    EXPECT_EQ(Data.CHTable[2].Used, 0);
    EXPECT_EQ(Data.CHTable[3].Used, 0);
}

TEST_F(Channels, ANumberOutOfRangeIsAReadError) {
    Channel(0, "Keep", 440);
    const DataSet before = Data;
    // Numbers too large for their field, and frequencies and key indexes the
    // radio's channel record cannot hold (RX T20010, TX T10002, key index
    // T20045): such a channel could never be written.
    const char* cells[] = {"T20034\r\n1,A,70000",     "T20030\r\n1,A,40000",      "T20002\r\n1,A,5000",
                           "T20010\r\n1,A,-5",        "T20010\r\n1,A,1000",       "T20010\r\n1,A,999.999996",
                           "T10002\r\n1,A,-40000",    "T10002\r\n1,A,99999999",   "T20045\r\n1,A,-1",
                           "T20045\r\n1,A,256"};
    for (const char* cell : cells) {
        const QString path = File("c.CSV", QString("T10000,T20001,") + cell + "\r\n");
        EXPECT_EQ(ImportOne(path, 0), FileImport::NotRead) << cell;
        EXPECT_EQ(Data, before) << cell;
    }
    EXPECT_EQ(ui.texts(), QStringList(int(std::size(cells)), "ImportFromFileErrorr---0--" + home.file("c.CSV")));

    // The edges the record holds, and a frequency outside the band, are read.
    ASSERT_EQ(ImportText(0, "T10000,T20001,T20010,T10002,T20045\r\n1,A,999.99999,0,255\r\n2,B,0,150,0\r\n"),
              FileImport::Read);
    EXPECT_EQ(Data.CHTable[0].RxFreq, 999.99999);
    EXPECT_EQ(Data.CHTable[0].Offset, 999.99999);
    EXPECT_EQ(Data.CHTable[0].EncryptKey, 255);
    EXPECT_EQ(Data.CHTable[1].Offset, 150);
}

// Numbers get the channel editor's ranges: a colour code outside 0..15 is 0
// (what the radio reads it as), a user tone is held to 50.0..260.0 Hz, and a
// contact number to the contact editor's range, as the contacts themselves.
TEST_F(Channels, NumbersTakeTheEditorsRanges) {
    SameName = 1;
    Contact(0, 10, "C");
    Contact(1, 16776415, "C");
    const QString header = "T10000,T20001,T20034,T20023,T20024,T20002,T20025,T20025 T20510\r\n";
    ASSERT_EQ(ImportText(0, header + "1,A,15,300,10,,C,99999999\r\n"
                                     "2,B,16,D023N,100,300.04,C,10\r\n"
                                     "3,C,-1,,,40,C,\r\n"
                                     "4,D,x,45.5,,x,,\r\n"),
              FileImport::Read);
    const auto& t = Data.CHTable;
    EXPECT_EQ(t[0].ColourCode, 15);
    EXPECT_EQ(t[1].ColourCode, 0);
    EXPECT_EQ(t[2].ColourCode, 0);
    EXPECT_EQ(t[3].ColourCode, 0);
    // The user-tone column decides when it holds a number; a tone cell that
    // matches no listed tone sets the user tone.
    EXPECT_EQ(t[0].UserCtcss, 2511);
    EXPECT_EQ(t[0].RxCtcss, t[0].TxCtcss);
    EXPECT_EQ(t[1].UserCtcss, 2600);
    EXPECT_EQ(t[2].UserCtcss, 500);
    EXPECT_EQ(t[3].UserCtcss, 2511);
    EXPECT_EQ(t[3].RxToneType, 1);
    EXPECT_EQ(t[0].Contact, 1);
    EXPECT_EQ(t[1].Contact, 0);
    EXPECT_EQ(ReadToneText("300")->userTone, 2600);
    EXPECT_EQ(ReadToneText("10")->userTone, 500);
    EXPECT_EQ(ReadToneText("45.5")->userTone, 500);
}

TEST_F(Channels, AlarmChannelsFollowTheirChannels) {
    for (int same : {0, 1}) {
        SameName = same;
        ui.shown.clear();
        // Two channels named X; the alarm's channels are the second X and a
        // channel of a digital type.
        Data = DataSet();
        Channel(0, "X", 440);
        Channel(1, "X", 441);
        Channel(2, "D", 442, 1);
        Data.SettingsData.AlertSet.AnalogChannel = 1;
        Data.SettingsData.AlertSet.DigitalChannel = 2;
        const QStringList lines = ExportLines(0);
        ASSERT_EQ(lines.size(), 3);
        // The file holds them as X 440, D, X 441; both X are kept.
        auto item = [&lines](int line, int n) { return "\"" + QString::number(n) + "\"" + lines[line].mid(3); };
        if (!same) {
            ui.answer(MsgAnswer::Yes);
            ui.answer(MsgAnswer::No);
        }
        ASSERT_EQ(ImportText(0, FindListUnit(0)->HeaderLine() + "\r\n" + item(0, 1) + "\r\n" + item(2, 2) + "\r\n" +
                                    item(1, 3) + "\r\n"),
                  FileImport::Read);
        // Without equal names the first X is taken; with them, the X whose
        // frequencies match.
        EXPECT_EQ(Data.SettingsData.AlertSet.AnalogChannel, same ? 2 : 0) << same;
        EXPECT_EQ(Data.SettingsData.AlertSet.DigitalChannel, 1) << same;
        EXPECT_EQ(ui.shown.size(), same ? 0u : 2u);
    }
}

TEST_F(Channels, RepeatedNamesAskOnlyWithoutEqualNames) {
    const QString text = "T10000,T20001\r\n1,A\r\n2,A\r\n";
    ui.answer(MsgAnswer::Yes);
    ui.answer(MsgAnswer::Yes);
    EXPECT_EQ(ImportText(0, text), FileImport::Read);
    EXPECT_EQ(ui.texts(), (QStringList{"DupName\r\nGo on?", "DupName\r\nNumber?"}));
    EXPECT_EQ(RTrimNul(Data.CHTable[1].Name.raw()), "A1");
    ui.shown.clear();
    SameName = 1;
    EXPECT_EQ(ImportText(0, text), FileImport::Read);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(RTrimNul(Data.CHTable[1].Name.raw()), "A");
}

// The code references of a channel are the code checks of the reference
// upkeep: the ID when that code is in use, else the first code in use,
// else 0 (DTMF by position, 2-tone and 5-tone by number - 1).
TEST_F(Channels, CodeIdChecksAreTheUpkeepChecks) {
    auto valid = [](int id, const std::vector<int>& used) {
        for (int u : used)
            if (u == id) return id;
        return used.empty() ? 0 : used.front();
    };
    const std::vector<std::vector<int>> sets = {{}, {3}, {0, 5, 15}, {7, 8}};
    for (const auto& used : sets) {
        Data = DataSet();
        for (int u : used) {
            Data.SettingsData.DTMFSet.Codes[u].Length = 1;
            Data.SettingsData.TwoToneSet.Codes[u].Used = 1;
            Data.SettingsData.FiveToneSet.Codes[u].Used = 1;
        }
        for (int id : {-1, 0, 3, 5, 7, 15, 16, 99, 100}) {
            EXPECT_EQ(CheckDtmfId(id, 0, 1), valid(id, used)) << id;
            EXPECT_EQ(CheckTwoToneId(id, 0, 1), valid(id, used)) << id;
            EXPECT_EQ(CheckFiveToneId(id, 0, 1), valid(id, used)) << id;
            // Quick calls: the 1-based number when in use, else 0.
            const int no = id + 1;
            const int inUse = std::count(used.begin(), used.end(), id) ? no : 0;
            EXPECT_EQ(CheckDtmfId(no, 1, 0), inUse) << no;
            EXPECT_EQ(CheckFiveToneId(no, 1, 0), inUse) << no;
        }
    }
}

}  // namespace
