// The optional settings dialog's logic: loading, the rows, the boxes, the
// pages, Play, OK and Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "optedit_fixture.h"

namespace {

using optfix::OptTest;
using namespace testdata;

// Two roaming zones in use.
void RoamZone(int i, const QString& name) {
    // Marking an entry used puts its name in the roaming-zone list, which holds only used entries,
    // so entries 0 and 2 become list positions 0 and 1.
    Data.RomaZoneTable[i].Used = 1;
    Data.RomaZoneTable[i].Name = name;
}

TEST_F(OptTest, NewDataPassesThroughUnchanged) {
    // Both the option set and the prompt tones are copied before opening, so the checks after OK
    // show that loading and storing give back a fresh data set unchanged.
    const OptionSet before = Opt();
    const PromptToneInfo tones = Data.PromptTones;
    OptionsEdit e = Open();
    EXPECT_EQ(e.currentPage, OptionsEdit::kFirstPage);
    EXPECT_TRUE(e.LeaveText3());  // the name new data never set passes
    EXPECT_TRUE(ui.shown.empty());
    e.Ok();
    EXPECT_EQ(Opt(), before);
    EXPECT_EQ(Data.PromptTones, tones);
    // A new data set shows PF1 short as "none", PF2 short as function 1 ...
    EXPECT_EQ(e.combo1[9].text(), "T39006");
    // With the fixture language each text reads as its number, so row 10 showing T30050 means key
    // function 1, and row 17 showing T30057 means function 8.
    EXPECT_EQ(e.combo1[10].text(), "T30050");
    EXPECT_EQ(e.combo1[17].text(), "T30057");
}

TEST_F(OptTest, FeatureBytesHidePagesAndRowsWhoseValuesStillPassThrough) {
    // SetUp clears every feature byte, so these rows sit on hidden pages or are hidden themselves,
    // and OK must still store their values unchanged.
    Opt().GpsReportPeriod = 200;
    Opt().GpsMode = 6;
    Opt().BtHoldTime = 121;
    Opt().ExtRecordTone = 1;
    Opt().GpsReportType = 9;  // out of range: normalised like any row
    OptionsEdit e = Open();
    EXPECT_FALSE(e.tabVisible[kPageGps]);
    EXPECT_FALSE(e.tabVisible[kPageBluetooth]);
    EXPECT_FALSE(e.combo1[59].visible);
    EXPECT_TRUE(e.tabVisible[kPageOther]);
    // Once feature bytes hide pages, the dialog no longer opens on kFirstPage; here it opens on
    // page 4.
    EXPECT_EQ(e.currentPage, 4);
    e.Ok();
    EXPECT_EQ(Opt().GpsReportPeriod, 200);
    EXPECT_EQ(Opt().GpsMode, 6);
    EXPECT_EQ(Opt().BtHoldTime, 121);
    EXPECT_EQ(Opt().ExtRecordTone, 1);
    // An out-of-range value on a hidden page is still normalised to item 0, which stores 0.
    EXPECT_EQ(Opt().GpsReportType, 0);

    // Byte 5 alone shows the GPS page and byte 6 alone the Bluetooth page, as other tests here
    // show; with bytes 5 to 7 set, row 59 shows as well.
    InitExtFlags[5] = InitExtFlags[6] = InitExtFlags[7] = 1;
    OptionsEdit on = Open();
    EXPECT_TRUE(on.tabVisible[kPageGps]);
    EXPECT_TRUE(on.tabVisible[kPageBluetooth]);
    EXPECT_TRUE(on.combo1[59].visible);
    // These six rows stay hidden whatever the feature bytes say; the table test counts exactly six
    // hidden rows.
    for (int k : {26, 27, 36, 40, 43, 63}) EXPECT_FALSE(on.combo1[k].visible) << k;
}

TEST_F(OptTest, AllCallReportLocksItsIdBox) {
    InitExtFlags[5] = 1;
    Opt().GpsReportType = 2;
    Opt().GpsReportId = 55;
    OptionsEdit e = Open();
    EXPECT_EQ(e.text1[0], "55");
    // Report type 2 is the all-call type. When it is loaded, the box keeps the stored ID and is
    // only disabled.
    EXPECT_FALSE(e.text1Enabled[0]);
    e.PickCombo(39, 0);
    // Leaving type 2 enables the box again and keeps its text.
    EXPECT_EQ(e.text1[0], "55");
    EXPECT_TRUE(e.text1Enabled[0]);
    e.PickCombo(39, 2);
    // Choosing type 2 writes the all-call ID into the box and locks it.
    EXPECT_EQ(e.text1[0], "16777215");
    EXPECT_FALSE(e.text1Enabled[0]);
    // Still locked after another page and back, and on focus of the tabs.
    e.EnableCurrentPage(5);
    e.EnableCurrentPage(0);
    EXPECT_FALSE(e.text1Enabled[0]);
    // Changing from the all-call type to another type resets the ID box to 1, so the all-call ID
    // is not stored as an ordinary ID.
    e.PickCombo(39, 1);  // another type drops the all-call ID
    EXPECT_EQ(e.text1[0], "1");
    // An ID typed under a non-all-call type survives a change to another non-all-call type.
    e.SetText1(0, "123");
    e.PickCombo(39, 0);
    EXPECT_EQ(e.text1[0], "123");
    e.PickCombo(39, 2);
    e.Ok();
    // On OK the all-call ID is stored together with type 2.
    EXPECT_EQ(Opt().GpsReportId, 16777215);
    EXPECT_EQ(Opt().GpsReportType, 2);
}

TEST_F(OptTest, PageEnablingFollowsTheCurrentTab) {
    Opt().RecordReportType = 2;
    OptionsEdit e = Open();
    // EnableCurrentPage enables only the controls of the given page and disables the others; the
    // record ID box stays off because its type is 2, the all-call type.
    e.EnableCurrentPage(5);
    EXPECT_TRUE(e.combo1[20].enabled);
    EXPECT_FALSE(e.combo1[2].enabled);
    EXPECT_FALSE(e.text1Enabled[1]);  // all call
    EXPECT_TRUE(e.text1Enabled[2]);
    EXPECT_FALSE(e.text1Enabled[0]);  // another page
    EXPECT_FALSE(e.text2Enabled);
    EXPECT_FALSE(e.frame1Enabled[0]);
    e.EnableCurrentPage(7);
    EXPECT_TRUE(e.frame1Enabled[2]);
    EXPECT_TRUE(e.combo1[30].enabled);
    EXPECT_FALSE(e.combo1[20].enabled);
    e.EnableCurrentPage(6);
    EXPECT_TRUE(e.text2Enabled);
    EXPECT_TRUE(e.combo1[2].enabled);
    // Hidden rows are left as they are.
    EXPECT_TRUE(e.combo1[40].enabled);
    EXPECT_TRUE(e.combo1[59].enabled);
}

TEST_F(OptTest, TextBoxesNormaliseWhenLeft) {
    OptionsEdit e = Open();
    // Frequencies below 300 become 0, those above 3000 are clamped to 3000, and text that is not a
    // number or is empty becomes 0.
    const std::pair<const char*, const char*> freqs[] = {
        {"50", "0"}, {"299", "0"}, {"300", "300"}, {"3000", "3000"}, {"3001", "3000"}, {"abc", "0"}, {"", "0"}};
    for (auto [in, out] : freqs) {
        e.SetText5(3, in);
        e.Text5LostFocus(3);
        EXPECT_EQ(e.text5[3], out) << in;
    }
    // Durations are rounded down to a multiple of 10, for example 199 to 190, 57 to 50 and 9 to 0;
    // text that is not a number becomes 0.
    const std::pair<const char*, const char*> durations[] = {{"199", "190"}, {"205", "200"}, {"57", "50"}, {"9", "0"}, {"x", "0"}};
    for (auto [in, out] : durations) {
        e.SetText6(3, in);
        e.Text6LostFocus(3);
        EXPECT_EQ(e.text6[3], out) << in;
    }
    // Numbers lose their leading zeros, and an empty box reads 0 when it loses focus.
    e.SetText1(1, "007");
    e.Text1LostFocus(1);
    EXPECT_EQ(e.text1[1], "7");
    e.SetText1(1, "");
    e.Text1LostFocus(1);
    EXPECT_EQ(e.text1[1], "0");

    e.SetText2("ab");
    e.Ok();
    // The password is padded with spaces to four characters.
    EXPECT_EQ(Opt().PowerOnPassword.raw(), "ab  ");
    EXPECT_EQ(Opt().RecordReportId, 0);
    // Reopening shows the password without its padding.
    EXPECT_EQ(Open().text2, "ab");
}

TEST_F(OptTest, BluetoothNameMustHaveFourOrSixCharacters) {
    // A name of six NUL characters is shown as six spaces, and that text passes the length check,
    // so leaving the box changes nothing.
    Opt().BluetoothName = QString(6, QChar(0));  // data that never set the name
    OptionsEdit e = Open();
    EXPECT_EQ(e.text3, "      ");
    EXPECT_TRUE(e.LeaveText3());
    // Lengths 3, 0 and 5 are each refused with one message that has only an OK button, and the
    // edit copy of the name is left as it was.
    for (const char* bad : {"ABC", "", "ABCDE"}) {
        e.SetText3(bad);
        EXPECT_FALSE(e.LeaveText3()) << bad;
    }
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[0].text, "Only allowed length 4 or 6");
    EXPECT_EQ(ui.shown[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(OptionEdit.BluetoothName.raw(), QString(6, QChar(0)));
    e.SetText3("ABCD");
    EXPECT_TRUE(e.LeaveText3());
    // An accepted four-character name is written to the edit copy as soon as the box is left,
    // padded with spaces to six.
    EXPECT_EQ(OptionEdit.BluetoothName.raw(), "ABCD  ");
    e.SetText3("ABCDEF");
    EXPECT_TRUE(e.LeaveText3());
    e.Ok();
    EXPECT_EQ(Opt().BluetoothName.raw(), "ABCDEF");
}

// Stored texts and numbers the boxes would not let a user type: OK (which
// checks the Bluetooth name first) leaves every byte as it was, whether the
// Bluetooth page is shown or not; an edited box is stored as typed.
TEST_F(OptTest, OkKeepsTheBoxesNobodyEdited) {
    platform::SetLocaleOverride(0x804);  // code page 936 holds the Chinese texts
    const QChar nul(0);
    const OptionSet fresh = Opt();
    struct Case {
        QString name, password;
        int32_t id;
    };
    // The cases cover names and passwords filled with NULs, partly filled with NULs, with a NUL
    // inside, in Chinese text, and with spaces; the IDs include both ends of the int32 range.
    const Case cases[] = {
        {QString(6, nul), QString(4, nul), 1},
        {QStringLiteral("AB") + QString(4, nul), QStringLiteral("12") + QString(2, nul), -5},
        {QStringLiteral("A") + nul + QStringLiteral("BC  "), QStringLiteral("1 ") + nul + QStringLiteral("x"), 2147483647},
        {QStringLiteral("\u4e2d\u6587\u53f0"), QStringLiteral("\u4e2d\u6587"), 123456789},
        {QStringLiteral("ABCD  "), QStringLiteral("  ab"), -2147483647 - 1},
    };
    for (const Case& c : cases) {
        // Each case runs once with the Bluetooth page hidden and once with it shown.
        for (uint8_t shown : {0, 1}) {
            Opt() = fresh;
            InitExtFlags[6] = shown;
            Opt().BluetoothName = c.name;
            Opt().PowerOnPassword = c.password;
            Opt().GpsReportId = c.id;
            Opt().StatusReportId = -c.id;
            const OptionSet before = Opt();
            OptionsEdit e = Open();
            EXPECT_TRUE(e.LeaveText3());
            e.Ok();
            // Boxes nobody edited must give back every stored byte, and no message may appear.
            EXPECT_EQ(Opt(), before) << c.name.toStdString() << " page " << int(shown);
            EXPECT_TRUE(ui.shown.empty());
        }
    }

    // Edited, the boxes store what they show.
    Opt().BluetoothName = QString(6, nul);
    Opt().PowerOnPassword = QString(4, nul);
    OptionsEdit e = Open();
    // An edited name is stored exactly as typed, spaces included; an edited password is padded to
    // four characters.
    e.SetText3(QStringLiteral("AB") + QString(4, QLatin1Char(' ')));
    e.SetText2("7");
    EXPECT_TRUE(e.LeaveText3());
    e.Ok();
    EXPECT_EQ(Opt().BluetoothName.raw(), "AB    ");
    EXPECT_EQ(Opt().PowerOnPassword.raw(), "7   ");
}

TEST_F(OptTest, PlayStoresTheEditedTonesAndCancelDiscardsEverything) {
    const OptionSet options = Opt();
    const PromptToneInfo prompt = Data.PromptTones;
    OptionsEdit e = Open();
    e.PickCombo(65, 1);  // an edit of another page
    // Boxes 10 to 14 hold the steps of tone 2. Play normalises each of them the same way a lost
    // focus does: 299 becomes 0, 57 becomes 50, 3500 becomes 3000 and "x" becomes 0.
    e.SetText5(10, "299");
    e.SetText6(10, "57");
    e.SetText5(12, "3500");
    e.SetText6(14, "x");
    int shown = 0;
    // OnShow runs before any tone is recorded, so the normalised boxes are on screen before
    // playback starts.
    e.OnShow = [&] {
        ++shown;
        EXPECT_TRUE(tones.Log().isEmpty());  // shown before the tone sounds
        EXPECT_EQ(e.text5[12], "3000");
    };
    e.Play(2);
    EXPECT_EQ(shown, 1);
    // A step with frequency 0 is played as a wait rather than a beep, and every step is followed
    // by one pass of event handling.
    EXPECT_EQ(tones.Log(), (QStringList{"wait 50", "events", "wait 100", "events", "beep 3000/100", "events",
                                        "wait 100", "events", "beep 3000/0", "events"}));
    // Play writes only to the edit copy PromptTonesEdit.
    EXPECT_EQ(PromptTonesEdit.Seq[2][0], (PromptToneStep{0, 50}));
    EXPECT_EQ(PromptTonesEdit.Seq[2][2], (PromptToneStep{3000, 100}));
    EXPECT_EQ(PromptTonesEdit.Seq[2][4], (PromptToneStep{3000, 0}));

    // Cancel leaves the data untouched and resets both edit copies to the data, which drops the
    // combo edit and the tones that Play stored.
    e.Cancel();
    EXPECT_EQ(Data.PromptTones, prompt);
    EXPECT_EQ(Opt(), options);
    EXPECT_EQ(OptionEdit, Opt());
    EXPECT_EQ(PromptTonesEdit, prompt);
}

TEST_F(OptTest, PlayOfAnyOtherToneIsSilentAndOkDuringPlaybackCommits) {
    OptionsEdit e = Open();
    e.SetText5(0, "1200");
    tones.OnEvents = [&](int pass) {
        // OK handled during the first event pass commits 1200 to the data, and the tone still
        // plays to its end.
        if (pass == 1) e.Ok();  // OK handled while the tone plays
    };
    e.Play(0);
    EXPECT_EQ(Data.PromptTones.Seq[0][0].Freq, 1200);
    EXPECT_EQ(tones.Tones().size(), 3u);  // the tone played to its end
    tones.Clear();
    // Tone 3 sounds nothing; the recorder logs only five event passes.
    e.Play(3);
    EXPECT_TRUE(tones.Tones().empty());
    EXPECT_EQ(tones.Log(), QStringList(5, "events"));
}

TEST_F(OptTest, OffsetRowsShowAndStoreTheirValues) {
    Opt().GpsReportPeriod = 9;
    Opt().VoxDelay = 31;
    Opt().TalkToneDelay = 255;
    Opt().RecordReportPeriod = 0;
    Opt().BtLinkDelay = 1;
    // Row 38 stores item 245 as 255, so its value is the item index plus 10; the stored 9 lies
    // below the list and shows item 0, "10".
    Opt().BtPttSleepTime = 2;
    Opt().RepeaterCheckTime = 9;
    Opt().RoamWaitTime = 29;
    Opt().RoamTimer = 255;
    Opt().TimeZone = 0;
    OptionsEdit e = Open();
    EXPECT_EQ(e.combo1[38].text(), "10");
    EXPECT_EQ(e.combo1[7].text(), "0.5T39005");
    // TalkToneDelay 255 is shown multiplied by ten and is stored back unchanged.
    EXPECT_EQ(e.combo1[36].text(), "2550");
    EXPECT_EQ(e.combo1[50].text(), "1");
    EXPECT_EQ(e.combo1[74].text(), "30ms");
    EXPECT_EQ(e.combo1[75].text(), "2min");
    EXPECT_EQ(e.combo1[81].text(), "50");
    EXPECT_EQ(e.combo1[85].text(), "30s");
    EXPECT_EQ(e.combo1[84].text(), "256");
    EXPECT_EQ(e.combo1[31].text(), "T39032-12");
    // The BtLinkDelay row stores its item index, so picking item 3 stores 3.
    e.PickCombo(74, 3);
    EXPECT_EQ(e.combo1[74].text(), "1.5s");
    e.PickCombo(38, 245);
    e.PickCombo(7, 5);
    e.Ok();
    EXPECT_EQ(Opt().GpsReportPeriod, 255);
    EXPECT_EQ(Opt().VoxDelay, 10);
    EXPECT_EQ(Opt().TalkToneDelay, 255);
    EXPECT_EQ(Opt().BtLinkDelay, 3);
    Opt().BtLinkDelay = 10;
    EXPECT_EQ(Open().combo1[74].text(), "5s");
    EXPECT_EQ(e.combo1[73].items.back().Text, "T39077");
    EXPECT_EQ(e.combo1[73].items[120].Text, "120S");
    EXPECT_EQ(e.combo1[22].items[50].Text, "1000T39022");
    EXPECT_EQ(e.combo1[2].items[8].Text, "240T39005");
}

TEST_F(OptTest, ReportChannelListsOfferDigitalChannelsByNumber) {
    for (CHInfo& c : Data.CHTable) c.Used = 0;
    // The first list item, text 39066, has data 0. It is followed by the digital channels in table
    // order, each with its table index plus 1, so channel 2 has data 3 and channel 4 has data 5.
    Channel(0, "Analog", 0);
    Channel(4, "Dig A", 1);
    Channel(2, "Dig B", 3);
    Opt().RecordReportChannel = 5;
    Opt().StatusReportChannel = 9;  // not in use
    // A channel that is not in use and an analog channel are both missing from the list. The
    // status value is replaced by the pick below, and the GPS value falls back to item 0, which
    // stores 0.
    Opt().GpsReportChannel = 1;     // analog
    OptionsEdit e = Open();
    const PickItems want{{"T39066", 0}, {"Dig B", 3}, {"Dig A", 5}};
    EXPECT_EQ(e.combo1[57].items, want);
    EXPECT_EQ(e.combo1[58].items, want);
    EXPECT_EQ(e.combo1[60].items, want);
    EXPECT_EQ(e.combo1[57].index, 2);
    e.PickCombo(58, 1);
    e.Ok();
    EXPECT_EQ(Opt().RecordReportChannel, 5);
    EXPECT_EQ(Opt().StatusReportChannel, 3);
    EXPECT_EQ(Opt().GpsReportChannel, 0);

    // No first text and no channel: the lists stay empty, the fields kept.
    home.writeLanguage("english.ini", optfix::FixtureLanguage({{39066, ""}}));
    Data.CHTable[4].Used = Data.CHTable[2].Used = 0;
    Opt().RecordReportChannel = 7;
    OptionsEdit empty = Open();
    EXPECT_EQ(empty.combo1[57].count(), 0);
    EXPECT_EQ(empty.combo1[57].index, -1);
    empty.Ok();
    EXPECT_EQ(Opt().RecordReportChannel, 7);
}

TEST_F(OptTest, KeysStoreFunctionNumbers) {
    // Functions that are not offered (32, 99, 28 and -1) show item 0, and OK stores 0 for them.
    Opt().PfKeyFunction = {1, 2, 32, 99, 28, -1, 35, 29, 8, 33};
    OptionsEdit e = Open();
    EXPECT_EQ(e.combo1[9].count(), 32);
    EXPECT_EQ(e.combo3.size(), 36u);
    EXPECT_EQ(e.combo3[31].Text, "T39204");
    // Function numbers map to items through KeyComboFunctions, which skips 28 and 31 to 33, so
    // function 35 is item 31 and function 29 is item 28.
    EXPECT_EQ(e.combo1[15].text(), "T39208");  // function 35 is item 31
    EXPECT_EQ(e.combo1[15].index, 31);
    EXPECT_EQ(e.combo1[16].index, 28);  // function 29
    // Item 29 stores function 30 and item 30 stores function 34.
    e.PickCombo(9, 29);
    e.PickCombo(10, 30);
    e.Ok();
    EXPECT_EQ(Opt().PfKeyFunction, (std::array<int16_t, 10>{30, 34, 0, 0, 0, 0, 35, 29, 8, 33}));
}

TEST_F(OptTest, KeysWithEqualTextsKeepTheirFunction) {
    // Functions 1 and 2 share one text, yet the stored function 2 survives, so keys are matched by
    // function number rather than by text.
    home.writeLanguage("english.ini", optfix::FixtureLanguage({{30050, "Same"}, {30051, "Same"}}));
    Opt().PfKeyFunction[0] = 2;
    OpenAndOk();
    EXPECT_EQ(Opt().PfKeyFunction[0], 2);
}

TEST_F(OptTest, ZoneIsShownAndStoredByItsTableIndex) {
    for (ZoneInfo& z : Data.ZoneTable) z.Used = 0;
    Opt().CurrentZone = 5;
    OptionsEdit none = Open();
    // With no zone in use the row has no item chosen, and OK keeps the stored zone.
    EXPECT_EQ(none.combo1[24].index, -1);
    none.Ok();
    EXPECT_EQ(Opt().CurrentZone, 5);

    Zone(1, "Same", {});
    Zone(3, "Same", {});
    Zone(6, "Other", {});
    Opt().CurrentZone = 3;
    OptionsEdit e = Open();
    // Zones 1 and 3 share the name "Same", yet zone 3 shows as item 1, so it is matched by its
    // table index.
    EXPECT_EQ(e.combo1[24].index, 1);
    e.Ok();
    EXPECT_EQ(Opt().CurrentZone, 3);
    Opt().CurrentZone = 4;  // not in use: the first zone
    OpenAndOk();
    EXPECT_EQ(Opt().CurrentZone, 1);
}

TEST_F(OptTest, LanguageIsForcedAndManDownIsNeverStored) {
    // When NoCountryData is -1, the language in the edit copy is forced to 1 as soon as the dialog
    // loads.
    NoCountryData = -1;
    Opt().RadioLanguage = 0;
    Opt().ManDownAlarm = 1;
    Opt().ManDownDelay = 77;
    OptionsEdit e = Open();
    EXPECT_EQ(OptionEdit.RadioLanguage, 1);  // at opening, no action needed
    EXPECT_EQ(e.combo1[43].text(), "77");
    // Picks on the language and man-down rows are ignored by OK; the stored man-down values stay.
    e.PickCombo(26, 0);
    e.PickCombo(43, 3);
    e.Ok();
    EXPECT_EQ(Opt().RadioLanguage, 1);
    EXPECT_EQ(Opt().ManDownAlarm, 1);
    EXPECT_EQ(Opt().ManDownDelay, 77);

    NoCountryData = 0;
    // When NoCountryData is 0, a language of 0 is kept, and an out-of-range man-down value shows
    // item 0 but is still stored unchanged.
    Opt().ManDownAlarm = 9;  // out of range: shown as item 0, still kept
    OpenAndOk();
    EXPECT_EQ(Opt().RadioLanguage, 0);
    EXPECT_EQ(Opt().ManDownAlarm, 9);
}

TEST_F(OptTest, CallPromptOffersFourChoicesWithByteEight) {
    Opt().CallAlertMode = 3;
    InitExtFlags[8] = 1;
    // With byte 8 set the list has four items, so mode 3 shows and is kept. Without it the list
    // has two items, so mode 3 falls back to 0.
    OptionsEdit e = Open();
    EXPECT_EQ(e.combo1[30].text(), "T30084");
    e.Ok();
    EXPECT_EQ(Opt().CallAlertMode, 3);
    InitExtFlags[8] = 0;
    OptionsEdit two = Open();
    EXPECT_EQ(two.combo1[30].count(), 2);
    two.Ok();
    EXPECT_EQ(Opt().CallAlertMode, 0);
}

TEST_F(OptTest, RoamingZoneIsAPositionAndReservedBytesPassThrough) {
    RoamZone(0, "R0");
    RoamZone(2, "R2");
    Opt().RoamZone = 1;
    // Every reserved byte gets a distinct value, so a byte changed on OK would show in the memcmp.
    for (size_t i = 0; i < Opt().OptionReserved.size(); ++i) Opt().OptionReserved[i] = static_cast<uint8_t>(i * 7 + 1);
    Opt().AnnVox = 2;
    const auto reserved = Opt().OptionReserved;
    OptionsEdit e = Open();
    // Position 1 among the used entries is entry 2, "R2".
    EXPECT_EQ(e.combo1[77].text(), "R2");
    EXPECT_EQ(e.combo1[100].text(), "T39006");
    e.Ok();
    EXPECT_EQ(Opt().RoamZone, 1);
    // AnnVox 2 shows item 0, whose text is T39006, and OK stores 0.
    EXPECT_EQ(Opt().AnnVox, 0);
    EXPECT_EQ(std::memcmp(Opt().OptionReserved.data(), reserved.data(), reserved.size()), 0);
    Opt().RoamZone = 5;
    OpenAndOk();
    // A position past the used entries falls back to 0.
    EXPECT_EQ(Opt().RoamZone, 0);
}

// Every row: a value outside its list shows item 0 and takes item 0's value.
TEST_F(OptTest, OutOfRangeValuesBecomeTheFirstItem) {
    Channel(7, "Dig", 1);
    Zone(2, "Z", {});
    RoamZone(3, "R");
    // Every feature byte is set and a digital channel, a zone and a roaming zone are used, so
    // every list has items.
    InitExtFlags.fill(1);
    const auto& rows = OptRows();
    const OptionsEdit probe = Open();
    for (int k = 0; k < kOptComboCount; ++k) {
        const OptRow& row = rows[k];
        if (row.rule == OptRule::Key) continue;  // KeysStoreFunctionNumbers
        // Past the end of the list, or before it; a list that fills a byte
        // field has no value outside it.
        const int count = probe.combo1[k].count();
        bool outside = false;
        // The first candidate lies just past the end of the list (200 for rows that store item
        // data), the second just before the offset.
        for (int bad : {row.rule == OptRule::ItemData ? 200 : count + row.offset, row.offset - 1}) {
            row.set(Opt(), bad);
            // If the field cannot hold the candidate, reading it back gives a different value; if
            // it holds neither candidate, the row has no value outside its list and is skipped.
            if (row.get(Opt()) == bad) {
                outside = true;
                break;
            }
        }
        if (!outside) continue;
        const int stored = row.get(Opt());
        OptionsEdit e = Open();
        EXPECT_EQ(e.combo1[k].index, 0) << k;
        e.Ok();
        // The expected value is the offset, which is item 0's value. ItemData rows expect item 0's
        // data, ShowOnly rows keep the stored value, and the language row expects 0.
        int want = row.offset;
        if (row.rule == OptRule::ItemData) want = e.combo1[k].items[0].Data;
        if (row.rule == OptRule::ShowOnly) want = stored;
        if (row.rule == OptRule::Language) want = 0;
        EXPECT_EQ(row.get(Opt()), want) << k;
    }
}

TEST(OptRowsTable, EveryRowHasAListAFieldAndAPage) {
    const auto& rows = OptRows();
    int hidden = 0;
    for (int k = 0; k < kOptComboCount; ++k) {
        EXPECT_TRUE(rows[k].items && rows[k].get && rows[k].set) << k;
        EXPECT_TRUE(rows[k].page >= 0 || rows[k].hidden) << k;
        hidden += rows[k].hidden;
    }
    EXPECT_EQ(hidden, 6);
    // Functions 1 to 30 use texts 30050 to 30079, and functions 31 to 35 use texts 39204 to 39208.
    EXPECT_EQ(KeyFunctionTextId(1), 30050);
    EXPECT_EQ(KeyFunctionTextId(30), 30079);
    EXPECT_EQ(KeyFunctionTextId(31), 39204);
    EXPECT_EQ(KeyFunctionTextId(35), 39208);
    const auto f = KeyComboFunctions();
    EXPECT_EQ(f[27], 27);
    EXPECT_EQ(f[28], 29);
    EXPECT_EQ(f[30], 34);
    EXPECT_EQ(f[31], 35);
}

}  // namespace
