// Byte layouts of the records in the radio image, both ways.
#include <climits>

#include "pack_fixture.h"

namespace {

// A minimal used channel: 438.5 receive, offset 5.0 in direction 1, named "CH"; entry is the
// number counted from 1.
CHInfo UsedChannel(int entry) {
    CHInfo c;
    c.EntryNo = int16_t(entry);
    c.Used = 1;
    c.RxFreq = 438.5;
    c.OffsetDir = 1;
    c.Offset = 5.0;
    c.Name = "CH";
    return c;
}

}  // namespace

TEST_F(PackTest, ChannelRecordBytesAddressAndBitmap) {
    // Channel 128's record starts a second area at 0x840000, while channel 0's is at 0x800000.
    Data.CHTable[0] = UsedChannel(1);
    Data.CHTable[128] = UsedChannel(129);
    Data.CHTable[128].Name = "ABCDEFGHIJ";      // 10 characters, 8 reach the radio
    Data.CHTable[0].Name = QString::fromUtf8("频道名字很长");  // 12 bytes: cut at a character boundary
    SetCommDataByChannel();
    EXPECT_EQ(ImageBuilt, -1);
    // Frequencies are stored as decimal digits that read directly from the hex: 438.5 is 43 85 00
    // 00 and offset 5.0 is 00 50 00 00.
    EXPECT_EQ(Bytes(0x800000, 9), Hex("438500000050000040"));
    EXPECT_EQ(Bytes(0x840000, 8), Hex("4385000000500000"));
    // The bitmap byte for channels 0..7 is 01, with only channel 0 of them used.
    EXPECT_EQ(Bytes(0x24C1510, 1), Hex("01"));
    // The name sits at +43: the 8 bytes that fit, then a 0.
    EXPECT_EQ(Bytes(0x840000 + 43, 9), QByteArray("ABCDEFGH") + '\0');
    EXPECT_TRUE(Marked(0x840000) && Marked(0x840030) && Marked(0x24C1500));
    // Channel 1 (0x800040) is unused, so its block is not marked.
    EXPECT_FALSE(Marked(0x800040));

    GetChannelFromCommData();
    EXPECT_EQ(Data.CHTable[128].Name.raw().trimmed(), "ABCDEFGH");
    // The 12-byte name keeps its first 8 bytes, four whole characters.
    EXPECT_EQ(Data.CHTable[0].Name.raw().trimmed(), QString::fromUtf8("频道名字"));
    EXPECT_DOUBLE_EQ(Data.CHTable[0].RxFreq, 438.5);
    EXPECT_EQ(Data.CHTable[0].OffsetDir, 1);
}

// Each case writes one odd value into channel 0's record and checks what reading, then
// FixChannelRadioIds, make of it; contact FF FF FF FF and 10000 both give Contact 0 with
// RelinkContact -1.
TEST_F(PackTest, ChannelReadChecksEveryIndex) {
    struct Case {
        uint32_t off;
        const char* bytes;
        std::function<bool(const CHInfo&)> ok;
    };
    const Case cases[] = {
        {20, "FFFFFFFF", [](const CHInfo& c) { return c.Contact == 0 && c.RelinkContact == -1; }},
        {20, "05000000", [](const CHInfo& c) { return c.Contact == 5 && c.RelinkContact == 5; }},
        {20, "10270000", [](const CHInfo& c) { return c.Contact == 0 && c.RelinkContact == -1; }},  // 10000
        {28, "FA", [](const CHInfo& c) { return c.RxGroupList == 0; }},
        {18, "10", [](const CHInfo& c) { return c.TwoToneDecodeNo == 0; }},
        {33, "02", [](const CHInfo& c) { return c.TimeSlot == 0; }},
        {32, "10", [](const CHInfo& c) { return c.ColourCode == 0; }},
        {31, "10", [](const CHInfo& c) { return c.DtmfCode == 0; }},
        {29, "18", [](const CHInfo& c) { return c.TwoToneCode == 0; }},
        {30, "64", [](const CHInfo& c) { return c.FiveToneCode == 0; }},
        {34, "21", [](const CHInfo& c) { return c.DigitalEncrypt == 0; }},
        {24, "FA", [](const CHInfo& c) { return c.RadioId == 3; }},  // first used radio ID
        {0, "FFFFFFFF", [](const CHInfo& c) { return c.Used == 0; }},
        {43, "", [](const CHInfo& c) { return c.Name.raw().trimmed() == "Channel 1"; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.off);
        // SetUp runs again, so each case starts from fresh fixture state instead of the previous
        // case's data.
        SetUp();
        // Person 3 is used; a radio ID of FA in the image reads back as 3.
        Data.PersonTable[3].Used = 1;
        Data.CHTable[0] = UsedChannel(1);
        SetCommDataByChannel();
        // Zeroes the 8 name bytes; an empty name reads as "Channel 1", and the empty Hex of the
        // last case pokes nothing.
        Poke(0x800000 + 43, QByteArray(8, '\0'));
        Poke(0x800000 + k.off, Hex(k.bytes));
        GetChannelFromCommData();
        FixChannelRadioIds();
        EXPECT_TRUE(k.ok(Data.CHTable[0]));
    }
}

TEST_F(PackTest, RadioIdsZonesAndGroupLists) {
    PersonInfo& p = Data.PersonTable[0];
    p.Used = 1;
    p.RadioId = 16776415;
    SetCommDataByPerson();
    // The radio ID is stored as its decimal digits: 16776415 becomes 16 77 64 15.
    EXPECT_EQ(Bytes(0x2580000, 4), Hex("16776415"));

    // zone read back with gaps closed
    Poke(0x24C1300, Hex("01"));
    // Bitmap byte 01 marks zone 0 used; members 3 and 5 are separated by FFFF words, which reading
    // drops, closing the gaps to a count of 2.
    Poke(0x1000000, Hex("0300FFFF0500FFFF") + QByteArray(24, char(0xFF)));
    GetZoneFromCommData();
    EXPECT_EQ(Data.ZoneTable[0].Used, 1);
    EXPECT_EQ(Data.ZoneTable[0].Members.Count, 2);
    EXPECT_EQ(Data.ZoneTable[0].Members.Members[0], 3);
    EXPECT_EQ(Data.ZoneTable[0].Members.Members[1], 5);

    GCallInfo& g = Data.GCallTable[0];
    g.Used = 1;
    g.Count = 2;
    g.Members[0] = 5;
    g.Members[1] = 7;
    g.Name = QString(35, QLatin1Char('N'));
    SetCommDataByGCall();
    // Members are 32-bit little-endian (5 is 05 00 00 00); the rest of the 256-byte member area is
    // FF.
    EXPECT_EQ(Bytes(0x2980000, 256), Hex("0500000007000000") + QByteArray(248, char(0xFF)));
    Data.GCallTable[0] = GCallInfo();
    GetGCallFromCommData();
    EXPECT_EQ(Data.GCallTable[0].Count, 2);
    EXPECT_EQ(Data.GCallTable[0].Name.raw(), QString(35, QLatin1Char('N')));  // the 35 bytes written
}

// A channel's contact and a group list's members are whole 32-bit fields
// whose "none" in the radio is FF FF FF FF: a negative value packs as that.
TEST_F(PackTest, NegativeContactOrGroupMemberPacksAsNone) {
    for (int32_t v : {-1, -7, INT32_MIN}) {
        SCOPED_TRACE(v);
        Data.CHTable[0] = UsedChannel(1);
        Data.CHTable[0].Contact = v;
        // Reset before each pass, so the check after packing reflects this pass alone.
        ImageBuilt = -1;
        SetCommDataByChannel();
        EXPECT_EQ(ImageBuilt, -1);
        // The contact field is the 4 bytes at +20 of the record.
        EXPECT_EQ(Bytes(0x800000 + 20, 4), Hex("FFFFFFFF"));

        GCallInfo& g = Data.GCallTable[0];
        g.Used = 1;
        g.Count = 2;
        g.Members[0] = v;
        g.Members[1] = 7;
        SetCommDataByGCall();
        EXPECT_EQ(ImageBuilt, -1);
        EXPECT_EQ(Bytes(0x2980000, 8), Hex("FFFFFFFF07000000"));
    }
}

TEST_F(PackTest, ContactSlotsBitmapAndMarks) {
    for (int n : {0, 1}) {
        Data.ContactTable[n].Used = 1;
        Data.ContactTable[n].Number = 100 + n;
        Data.ContactTable[n].Name = QString::fromUtf8("联系人甲乙丙丁戊己");  // 18 bytes: 16 reach the radio
    }
    Data.ContactTable[1].Ring = 3;  // vibration off: written as 0
    SetCommDataByContact();
    // The slot table at 0x2600000 holds a 32-bit record index per slot (0, then 1) and FF FF FF FF
    // for empty slots, up to slot 9999.
    EXPECT_EQ(Bytes(0x2600000, 8), Hex("0000000001000000"));
    EXPECT_EQ(Bytes(0x2600008, 4), Hex("FFFFFFFF"));
    EXPECT_EQ(Bytes(0x2600000 + 4 * 9999, 4), Hex("FFFFFFFF"));
    // A used contact is a 0 bit here: FC is 11111100 for contacts 0 and 1; the next 1250 bytes are
    // all FF.
    EXPECT_EQ(Bytes(0x2640000, 1), Hex("FC"));
    EXPECT_EQ(Bytes(0x2640001, 1250), QByteArray(1250, char(0xFF)));
    // Records are 100 bytes apart; byte 39 of record 1 is 0 for Ring 3.
    EXPECT_EQ(Bytes(0x2680000 + 100 + 39, 1), Hex("00"));
    // Every block of the 40000-byte slot table (10000 slots of 4 bytes) and of the 1251-byte
    // bitmap is marked.
    for (uint32_t a = 0x2600000; a < 0x2600000 + 40000; a += 16) ASSERT_TRUE(Marked(a)) << std::hex << a;
    for (uint32_t a = 0x2640000; a < 0x26404E2; a += 16) ASSERT_TRUE(Marked(a)) << std::hex << a;

    // Reading sets Used from the slots, not from the previous data.
    Data.ContactTable[0].Used = 0;
    GetContactFromCommData();
    EXPECT_EQ(Data.ContactTable[0].Used, 1);
    EXPECT_EQ(Data.ContactTable[1].Number, 101);
    EXPECT_EQ(Data.ContactTable[1].Name.raw().trimmed(), QString::fromUtf8("联系人甲乙丙丁戊"));

    // a slot naming another record takes that record; a slot beyond the
    // table, or a number that is not decimal, makes the contact unused
    Poke(0x2600000, Hex("01000000"));
    Poke(0x2600004, Hex("10270000"));
    GetContactFromCommData();
    EXPECT_EQ(Data.ContactTable[0].Number, 101);
    EXPECT_EQ(Data.ContactTable[1].Used, 0);
    // Bytes 35..38 of record 0 get 0A 00 00 00, a number that is not decimal; slot 0 names record
    // 0 again, which then reads as unused.
    Poke(0x2680000 + 35, Hex("0A000000"));
    Poke(0x2600000, Hex("00000000"));
    GetContactFromCommData();
    EXPECT_EQ(Data.ContactTable[0].Used, 0);
}

TEST_F(PackTest, SignallingAndEncryptionCodecs) {
    FiveToneCode& f = Data.SettingsData.FiveToneSet.Codes[0];
    f.Used = 1;
    f.Code = "12345";
    f.CodeLength = 5;
    f.Standard = 1;
    f.ToneTime = 70;
    f.CodeName = "";
    SetCommDataBy5Tone();
    EXPECT_EQ(Bytes(0x24C0000, 8), Hex("000105461234") + Hex("5E00"));

    TwoToneCode& t = Data.SettingsData.TwoToneSet.Codes[0];
    t.Used = 1;
    t.ToneA = 1000.0;
    t.ToneB = 1500.5;
    SetCommDataBy2Tone();
    // Tones are tenths of a hertz, little-endian: 1000.0 is 10000 = 0x2710, bytes 10 27; 1500.5 is
    // 15005 = 0x3A9D, bytes 9D 3A.
    EXPECT_EQ(Bytes(0x24C1100, 4), Hex("10279D3A"));

    Data.SettingsData.DTMFSet.Codes[0].Code = "1234";
    Data.SettingsData.DTMFSet.Codes[0].Length = 4;
    Data.SettingsData.DTMFSet.GroupCode = 0xFF;  // group code none
    SetCommDataByDTMF();
    // DTMF digits go one per byte; the rest of the 16 bytes is FF.
    EXPECT_EQ(Bytes(0x2500500, 16), Hex("01020304") + QByteArray(12, char(0xFF)));

    EMGCodeInfo& k = Data.EMGCodeTable[0];
    k.Key = "ABC";
    k.KeyLength = 3;
    SetCommDataByEMG_Code();
    // Key digits are packed two per byte from +1: "ABC" gives AB, then 0C; the length 3 is at +34.
    EXPECT_EQ(Bytes(0x24C4001, 2), Hex("AB0C"));
    EXPECT_EQ(Bytes(0x24C4000 + 34, 1), Hex("03"));
    // The whole area from 0x24C4000 to 0x24C7FFF is marked.
    EXPECT_TRUE(Marked(0x24C4000) && Marked(0x24C7FF0));

    // read back; the user-defined standard and "none" round-trip too
    const DataSet sent = Data;
    // FiveToneUserStd is cleared, so its equality after reading shows it came back from the image.
    Data.SettingsData.FiveToneSet.FiveToneUserStd.fill(0);
    Get5ToneFromCommData();
    Get2ToneFromCommData();
    GetDTMFFromCommData();
    GetEMG_CodeFromCommData();
    EXPECT_EQ(Data.SettingsData.FiveToneSet.Codes[0], sent.SettingsData.FiveToneSet.Codes[0]);
    EXPECT_EQ(Data.SettingsData.FiveToneSet.FiveToneUserStd, sent.SettingsData.FiveToneSet.FiveToneUserStd);
    EXPECT_EQ(Data.SettingsData.TwoToneSet.Codes[0], t);
    EXPECT_EQ(Data.SettingsData.DTMFSet.GroupCode, 0xFF);
    EXPECT_EQ(Data.SettingsData.DTMFSet.Codes[0], sent.SettingsData.DTMFSet.Codes[0]);
    EXPECT_EQ(Data.EMGCodeTable[0].Key.raw().trimmed(), "ABC");
}

TEST_F(PackTest, RoamingScanAndOneTouch) {
    WanderCHInfo& w = Data.WanderCHTable[0];
    w.Used = 1;
    w.RxFreq = 145.0;
    w.TxFreq = 145.6;
    SetCommDataByRoam();
    // Roaming frequencies as decimal digits: 145.0 is 14 50 00 00 and 145.6 is 14 56 00 00.
    EXPECT_EQ(Bytes(0x1040000, 8), Hex("1450000014560000"));

    ScanInfo& s = Data.ScanTable[0];
    s.Used = 1;
    s.Options.Priority1 = 257;  // channel 256
    s.Options.Priority2 = 0;
    s.Members.Count = 2;
    s.Members.Channels[0] = 4;
    s.Members.Zones[0] = 0;
    s.Members.Channels[1] = 9;
    s.Members.Zones[1] = 20;  // a zone beyond the table: left out on reading
    SetCommDataByScan();
    // Priority1 257 is written one lower, 256 = 0x0100, bytes 00 01; Priority2 0 becomes FF FF.
    EXPECT_EQ(Bytes(0x1080002, 4), Hex("0001FFFF"));
    GetScanFromCommData();
    EXPECT_EQ(Data.ScanTable[0].Options.Priority1, 257);
    EXPECT_EQ(Data.ScanTable[0].Options.Priority2, 0);
    // The member in zone 20 is dropped, leaving 1.
    EXPECT_EQ(Data.ScanTable[0].Members.Count, 1);

    OneKeySet& o = Data.SettingsData.OneKeySet;
    o.QuickCalls[0] = {2, 24};
    o.OneKeys[0].CallAction = 4;
    o.OneKeys[0].ContentNo = 3;  // preset message 3 is not used
    o.OneKeys[1].CallType = 2;
    o.OneKeys[1].CallTarget = 10000;
    SetCommDataByOneKey();
    // Quick call 0: type 02, then code 24 stored one lower as 0x17 = 23.
    EXPECT_EQ(Bytes(0x25C0000, 2), Hex("0217"));
    // The unused preset 3 is written as FF and reads back as 0.
    EXPECT_EQ(Bytes(0x25C0500 + 8, 1), Hex("FF"));
    // Target 10000 is stored one lower, 9999 = 0x270F, bytes 0F 27 00 00.
    EXPECT_EQ(Bytes(0x25C0530 + 4, 4), Hex("0F270000"));
    GetOneKeyFromCommData();
    EXPECT_EQ(o.QuickCalls[0].CodeNo, 24);
    EXPECT_EQ(o.OneKeys[0].ContentNo, 0);
    EXPECT_EQ(o.OneKeys[1].CallTarget, 10000);
}

TEST_F(PackTest, OptionsAprsAndPasswordBlock) {
    OptionSet& o = Data.SettingsData.OptionSet;
    o.GpsReportId = 16777215;
    o.GpsReportChannel = 256;  // GPS report channel 256
    o.BluetoothName = "AB";
    o.PowerOnPassword = "12";
    Data.PromptTones.Seq[0][0] = {1000, 95};
    Data.APRSData.ReportChannels[0] = 0;
    Data.APRSData.BeaconFreq = 145.0;
    SetCommDataByOption();
    ASSERT_EQ(ImageBuilt, -1);
    EXPECT_EQ(Bytes(0x2500000 + 40, 4), Hex("16777215"));
    // Channel 256 is written one lower, 255, as FF 00.
    EXPECT_EQ(Bytes(0x2500000 + 148, 2), Hex("FF00"));
    // The Bluetooth name is padded with spaces to 6 bytes.
    EXPECT_EQ(Bytes(0x2500000 + 159, 6), Hex("414220202020"));
    // The prompt tone 1000 Hz is E8 03; duration 95 becomes 09 and reads back as 90, so durations
    // travel in tens.
    EXPECT_EQ(Bytes(0x2500000 + 62, 2), Hex("E803"));
    EXPECT_EQ(Bytes(0x2500000 + 72, 2), Hex("0900"));
    EXPECT_EQ(Bytes(0x2501000 + 62, 2), Hex("0001"));
    // The password is ASCII 31 32, then zeros, in the block at 0x2FA0020.
    EXPECT_EQ(Bytes(0x2FA0028, 4), Hex("31320000"));
    EXPECT_TRUE(Marked(0x2500000) && Marked(0x2501080) && Marked(0x2FA0020));

    GetOptionFromCommData();
    EXPECT_EQ(o.GpsReportId, 16777215);
    EXPECT_EQ(o.GpsReportChannel, 256);
    EXPECT_EQ(Data.PromptTones.Seq[0][0].Duration, 90);
    EXPECT_DOUBLE_EQ(Data.APRSData.BeaconFreq, 145.0);

    // report IDs that are not decimal read as 0; upload numbers as the rule says
    Poke(0x2500000 + 40, Hex("FFFFFFFF"));
    // Upload numbers from their digits: 50000000 and FFFFFFFF read as 1, 49999999 as itself, and
    // 4A000000, not decimal, as 0.
    for (auto [bytes, want] : {std::pair{"50000000", 1}, {"FFFFFFFF", 1}, {"49999999", 49999999}, {"4A000000", 0}}) {
        Poke(0x2501000 + 78, Hex(bytes));
        GetOptionFromCommData();
        EXPECT_EQ(Data.APRSData.UploadNumber, want) << bytes;
    }
    EXPECT_EQ(o.GpsReportId, 0);
}

TEST_F(PackTest, AFailingPackerShowsItsTagAndClearsImageBuilt) {
    // A KeyBeep of 256 makes the option packer fail; the build stops with ImageBuilt 0 and shows
    // that packer's error tag.
    Data.SettingsData.OptionSet.KeyBeep = 256;
    BuildWriteImage();
    EXPECT_EQ(ImageBuilt, 0);
    EXPECT_EQ(ui.texts(), QStringList{"SetCommDataByOptionError"});
}

TEST_F(PackTest, ASecondBuildGivesTheSameBytesAndMarks) {
    Data.CHTable[0] = UsedChannel(1);
    Data.ContactTable[0].Used = 1;
    Data.GCallTable[0].Used = 1;
    BuildWriteImage();
    ASSERT_EQ(ImageBuilt, -1);
    // The 7 clock bytes at 0x2500000 + 46 are zeroed after each build before comparing.
    auto dropClock = [] { std::memset(ImageBuffer() + 0x2500000 + 46, 0, 7); };
    dropClock();
    // Keeps 32 MB of image from 0x800000 and the whole mark map.
    const QByteArray image1 = Bytes(0x800000, 0x2000000);
    const QByteArray marks1(reinterpret_cast<const char*>(CommBlockMap()), kMapBlocks);
    // The data ends as before, and the second build runs over the first's image and marks; bytes
    // and marks must come out equal.
    Data.GCallTable[0].Used = 0;
    Data.GCallTable[0].Used = 1;
    BuildWriteImage();
    dropClock();
    EXPECT_EQ(Bytes(0x800000, 0x2000000), image1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(CommBlockMap()), kMapBlocks), marks1);
}

TEST_F(PackTest, CompactContactsRenumbersReferences) {
    // Contacts at 0, 2 and 5, with numbers equal to their indexes.
    for (int n : {0, 2, 5}) {
        Data.ContactTable[n].Used = 1;
        Data.ContactTable[n].Number = n;
    }
    Data.CHTable[0] = UsedChannel(1);
    Data.CHTable[0].Contact = 5;
    Data.SettingsData.OneKeySet.OneKeys[0].CallType = 2;
    Data.SettingsData.OneKeySet.OneKeys[0].CallTarget = 6;
    Data.GCallTable[0].Used = 1;
    Data.GCallTable[0].Count = 1;
    Data.GCallTable[0].Members[0] = 2;
    CompactContacts();
    // Used contacts move up in order to 0, 1 and 2; EntryNo becomes the place counted from 1 (3
    // for index 2), and index 5 is emptied.
    EXPECT_EQ(Data.ContactTable[1].Number, 2);
    EXPECT_EQ(Data.ContactTable[2].Number, 5);
    EXPECT_EQ(Data.ContactTable[2].EntryNo, 3);
    EXPECT_EQ(Data.ContactTable[5].Used, 0);
    // References follow: the channel contact 5 becomes 2, the group member 2 becomes 1, and the
    // one-key target, counted from 1, 6 becomes 3.
    EXPECT_EQ(Data.CHTable[0].Contact, 2);
    EXPECT_EQ(Data.SettingsData.OneKeySet.OneKeys[0].CallTarget, 3);
    EXPECT_EQ(Data.GCallTable[0].Members[0], 1);
}

TEST_F(PackTest, ChannelWordsAboveTheSignedRangeWriteBackUnchanged) {
    Data.CHTable[0] = UsedChannel(1);
    SetCommDataByChannel();
    // FF FF reads as -1 in a signed 16-bit field; packing writes the same bits back, as it does
    // for 0x8001 and 0x7FFF.
    const QByteArray words = Hex("FFFF0180FF7F");  // transmit DCS, receive DCS, user CTCSS
    Poke(0x800000 + 12, words);
    GetChannelFromCommData();
    EXPECT_EQ(Data.CHTable[0].TxDcs, -1);
    ClearImageBuffer();
    SetCommDataByChannel();
    EXPECT_EQ(ImageBuilt, -1);
    EXPECT_EQ(Bytes(0x800000 + 12, 6), words);
}

TEST_F(PackTest, AnErasedRadioReadsIntoFieldsAndBuildsInsideItsRecords) {
    // every byte of every area the read fetches is FF
    const std::pair<uint32_t, uint32_t> areas[] = {
        {0x800000, 0x2000}, {0x840000, 0x2000}, {0x1000000, 0x2000}, {0x1040000, 0x5000},
        {0x1080000, 0x2000}, {0x24C0000, 0x8000}, {0x2500000, 0x1100}, {0x2540000, 0x200},
        {0x2580000, 0x2000}, {0x25C0000, 0xC00},  {0x2600000, 0x50000}, {0x2680000, 0x300000},
        {0x2980000, 0x20000},
    };
    // Every area the read fetches is filled with FF.
    for (auto [a, n] : areas) std::memset(ImageBuffer() + a, 0xFF, n);
    UnpackReadImage();
    // Each check bounds a value read from FF bytes, such as code and key lengths and member
    // counts.
    for (const CHInfo& c : Data.CHTable) EXPECT_EQ(c.Used, 0);
    for (const ContactInfo& c : Data.ContactTable) ASSERT_EQ(c.Used, 0);
    const FiveToneSet& f = Data.SettingsData.FiveToneSet;
    EXPECT_LE(f.OwnIdLength, 5);
    for (const FiveToneCode& c : f.Codes) {
        ASSERT_LE(c.CodeLength, 40);
        ASSERT_EQ(c.ToneTime, 70);
    }
    for (const FiveToneInfoCode& c : f.InfoCodes) ASSERT_LE(c.Length, 13);
    for (const EMGCodeInfo& k : Data.EMGCodeTable) ASSERT_LE(k.KeyLength, 64);
    for (const TwoToneDecodeInfo& d : Data.TwoToneDecode) ASSERT_LE(d.Response, 2);
    for (const ScanInfo& s : Data.ScanTable) EXPECT_EQ(s.Used, 0);
    for (const GCallInfo& g : Data.GCallTable) ASSERT_LE(g.Count, 64);
    for (const RomaZoneInfo& r : Data.RomaZoneTable) ASSERT_LE(r.Members.Count, 64);
    EXPECT_LE(Data.APRSData.TxPower, 3);

    // building from that data touches only blocks of the record areas
    ClearImageBuffer();
    ClearCommBlockMap();
    BuildWriteImage();
    // what was read can be written back: the 16-bit words read as negative
    // numbers go back as the bits they came from
    EXPECT_EQ(ImageBuilt, -1);
    EXPECT_EQ(ui.texts(), QStringList());
    EXPECT_EQ(Bytes(0x24C1000, 32), QByteArray(32, '\xFF'));  // 5-tone user standard
    EXPECT_EQ(Bytes(0x24C1400 + 6, 2), Hex("FFFF"));          // alarm words
    EXPECT_EQ(Bytes(0x24C1400 + 14, 2), Hex("FFFF"));
    // The channel area covers both channel areas (0x800000 to 0x842000); 0x2FA0020 is the 16-byte
    // password block.
    const std::pair<uint32_t, uint32_t> records[] = {
        {0x800000, 0x42000}, {0x1000000, 0x2000}, {0x1040000, 0x5000}, {0x1080000, 0x2000},
        {0x24C0000, 0x8000}, {0x2500000, 0x1100}, {0x2540000, 0x200},  {0x2580000, 0x2000},
        {0x25C0000, 0xC00},  {0x2600000, 0x50000}, {0x2680000, 0x300000}, {0x2980000, 0x20000},
        {0x2FA0020, 0x10},
    };
    for (int32_t b = 0; b < kMapBlocks; ++b) {
        if (CommBlockMap()[b] != 1) continue;
        const uint32_t a = uint32_t(b) * 16;
        bool inside = false;
        // A marked block must start inside one of the record areas.
        for (auto [s, n] : records) inside = inside || (a >= s && a < s + n);
        ASSERT_TRUE(inside) << std::hex << a;
    }
}

TEST_F(PackTest, ARefusedRecordLeavesTheEntryAsItWas) {
    CHInfo c = UsedChannel(1);
    c.TxPower = 2;
    const CHInfo before = c;
    // The offset bytes FF FF FF FF are not decimal, so GetChannelRecord refuses the record and
    // leaves c unchanged.
    Poke(0x800000, Hex("12345678 FFFFFFFF 3F"));  // an offset whose digits are not decimal
    EXPECT_FALSE(GetChannelRecord(c, 0x800000));
    EXPECT_EQ(c, before);
    // A decimal offset, 5.0, makes the same record acceptable.
    Poke(0x800004, Hex("00500000"));
    EXPECT_TRUE(GetChannelRecord(c, 0x800000));
    // 12 34 56 78 reads as 123.45678; TxPower 3 rather than 2 shows the image values replaced the
    // entry's.
    EXPECT_DOUBLE_EQ(c.RxFreq, 123.45678);
    EXPECT_EQ(c.TxPower, 3);
}
