// The APRS dialog's logic: loading, the click and leave rules, the two
// position tabs and OK.
#include <gtest/gtest.h>

#include "settings/aprs.h"
#include "settings_fixture.h"

namespace {

using setfix::SettingsTest;
using namespace testdata;

class APRSTest : public SettingsTest {
protected:
    APRSSet& Rec() { return Data.APRSData; }
    APRSSettings& Open() {
        s.Load();
        return s;
    }
    // Types text into box i and leaves it.
    void Enter(int i, const QString& text) {
        s.SetText(i, text);
        s.LeaveText(i);
    }
    APRSSettings s;
};

TEST_F(APRSTest, NewDataOnAUhfRadio) {
    InitExtFlags[5] = 1;
    const APRSSet before = Rec();
    Open();
    EXPECT_EQ(s.Text1[0], "145.00000");
    EXPECT_EQ(s.Combo1[4].text(), "D021");
    EXPECT_EQ(s.Combo1[4].index, 17);
    EXPECT_EQ(s.Combo1[3].count(), 51);
    EXPECT_EQ(s.Combo1[9].text(), "23");
    EXPECT_EQ(s.Combo1[11].text(), "113");
    EXPECT_EQ(s.Text1[7], "00.00");
    EXPECT_EQ(s.Text1[8], "00.00");
    EXPECT_EQ(s.Combo1[10].text(), T(29988));
    EXPECT_EQ(s.Combo1[17].text(), T(29988));
    EXPECT_EQ(s.Combo1[12].text(), T(29990));
    EXPECT_EQ(s.Text1[9], "23.00000");
    EXPECT_EQ(s.Text1[10], "113.00000");
    EXPECT_EQ(s.Text1[1], "APZQ10");
    EXPECT_EQ(s.Text1[2], "NO0CAL");
    EXPECT_EQ(s.Text1[3], "WIDE1-1,WIDE2-1");
    EXPECT_EQ(s.Text1[4], "/");
    EXPECT_EQ(s.Text1[5], "[");
    EXPECT_EQ(s.Text1[6], "APRSCN");
    for (const ComboState& c : s.Combo2) EXPECT_EQ(c.text(), T(29998));
    EXPECT_EQ(s.Text1[11], "0");
    EXPECT_FALSE(s.Combo1[0].visible);
    EXPECT_FALSE(s.tabEnabled);  // FixedBeacon 0

    // 145 MHz lies outside the UHF band: leaving the box warns and keeps it;
    // OK does not warn about the same text again.
    s.LeaveText(0);
    EXPECT_EQ(ui.texts(), QStringList{T(2001)});
    EXPECT_EQ(s.Text1[0], "145.00000");
    EXPECT_FALSE(s.FreqCheckPending());
    s.Ok();
    EXPECT_EQ(ui.texts(), QStringList{T(2001)});
    EXPECT_EQ(Rec(), before);

    // A box never left, or changed since it was checked, is checked by OK.
    Open();
    s.Ok();
    EXPECT_EQ(ui.texts().size(), 2);
    Open();
    s.LeaveText(0);
    s.SetText(0, "145");
    EXPECT_TRUE(s.FreqCheckPending());
    s.Ok();
    EXPECT_EQ(ui.texts().size(), 4);
    EXPECT_EQ(Rec(), before);
}

TEST_F(APRSTest, FrequencyInBandIsSnappedAndBecomesTheFallback) {
    Open();
    Enter(0, "438.51");
    EXPECT_EQ(s.Text1[0], "438.51000");
    EXPECT_TRUE(ui.texts().isEmpty());
    Enter(0, "99");
    EXPECT_EQ(ui.texts(), QStringList{T(2001)});
    EXPECT_EQ(s.Text1[0], "438.51000");
    Enter(0, "..");
    EXPECT_EQ(s.Text1[0], "438.51000");
    s.Ok();
    EXPECT_DOUBLE_EQ(Rec().BeaconFreq, 438.51);
}

TEST_F(APRSTest, PositionTabsConvertIntoEachOther) {
    InitExtFlags[5] = 1;
    Rec().FixedBeacon = 1;
    Open();
    EXPECT_TRUE(s.tabEnabled);
    s.PickCombo1(8, 0);
    EXPECT_FALSE(s.tabEnabled);
    s.PickCombo1(8, 1);
    EXPECT_TRUE(s.tabEnabled);

    s.SelectTab(1);
    Enter(9, "22.5");
    Enter(10, "200");
    EXPECT_EQ(s.Text1[10], "180.00000");
    s.PickCombo1(17, 1);  // south, held in step with the other tab
    EXPECT_EQ(s.Combo1[10].index, 1);
    s.SelectTab(0);
    EXPECT_EQ(s.Combo1[9].text(), "22");
    EXPECT_EQ(s.Text1[7], "30.00");
    EXPECT_EQ(s.Combo1[11].text(), "180");
    EXPECT_EQ(s.Text1[8], "00.00");

    // 23.99999 degrees read 24 degrees and no minutes.
    s.SelectTab(1);
    Enter(9, "23.99999");
    s.SelectTab(0);
    EXPECT_EQ(s.Combo1[9].text(), "24");
    EXPECT_EQ(s.Text1[7], "00.00");

    // OK on the decimal tab stores the converted degrees and minutes.
    s.SelectTab(1);
    Enter(9, "22.5");
    s.Ok();
    EXPECT_EQ(Rec().LatDeg, 22);
    EXPECT_EQ(Rec().LatMin, 30);
    EXPECT_EQ(Rec().LatMinFrac, 0);
    EXPECT_EQ(Rec().LatHemisphere, 1);
    EXPECT_EQ(Rec().LonDeg, 180);
}

TEST_F(APRSTest, MinutesAndDegreesRules) {
    Open();
    const std::pair<const char*, const char*> minutes[] = {
        {"60", "59.99"}, {"75", "59.99"}, {".", "00.00"}, {"", "00.00"}, {"7.5", "07.50"}, {"12.3456", "12.35"},
    };
    for (auto [in, out] : minutes) {
        Enter(7, in);
        EXPECT_EQ(s.Text1[7], out) << in;
    }
    Enter(9, "x");
    EXPECT_EQ(s.Text1[9], "0.00000");
    Enter(9, "91");
    EXPECT_EQ(s.Text1[9], "90.00000");

    // 90 degrees with 59.99 minutes pass as they are.
    Enter(8, "59.99");
    s.PickCombo1(11, 180);
    s.Ok();
    EXPECT_EQ(Rec().LonDeg, 180);
    EXPECT_EQ(Rec().LonMin, 59);
    EXPECT_EQ(Rec().LonMinFrac, 99);
    EXPECT_EQ(Rec().LatMin, 12);
    EXPECT_EQ(Rec().LatMinFrac, 35);
}

TEST_F(APRSTest, UploadNumberAndCallType) {
    Rec().DigitalCallType = 2;
    Rec().UploadNumber = 5;
    Open();
    EXPECT_EQ(s.Combo1[19].index, 2);
    EXPECT_TRUE(s.textEnabled[11]);  // the click rule stays quiet while loading
    s.LeaveText(11);
    EXPECT_EQ(s.Combo1[19].index, 1);

    Enter(11, "16776416");
    EXPECT_EQ(s.Text1[11], "16776415");
    Enter(11, "16777215");
    EXPECT_EQ(s.Combo1[19].index, 2);
    EXPECT_FALSE(s.textEnabled[11]);
    s.PickCombo1(19, 0);
    EXPECT_EQ(s.Text1[11], "");
    EXPECT_TRUE(s.textEnabled[11]);
    s.PickCombo1(19, 2);
    EXPECT_EQ(s.Text1[11], "16777215");
    s.PickCombo1(19, 1);
    EXPECT_EQ(s.Text1[11], "");

    // Left empty, the upload number stores 0.
    s.Ok();
    EXPECT_EQ(Rec().UploadNumber, 0);
    EXPECT_EQ(Rec().DigitalCallType, 1);
}

// The boxes filter what the user types, pastes or drops; the logic keeps a
// box's text whole, so a stored text the keys could not type survives a
// character typed and deleted again.
TEST_F(APRSTest, BoxesFilterKeysAndStoredTextsStayWhole) {
    platform::SetLocaleOverride(0x804);  // code page 936 holds the Chinese texts
    InitExtFlags[5] = 1;                 // without GPS OK fixes the beacon
    Rec().DestCall = QStringLiteral("\u4e2d\u6587\u53f0");
    Rec().BeaconText = QStringLiteral("\u00e9t\u00e9 ") + QString(57, QChar(0));
    const APRSSet before = Rec();
    Open();
    EXPECT_EQ(s.Text1[1], QStringLiteral("\u4e2d\u6587\u53f0"));
    s.SetText(1, s.Text1[1] + "x");
    EXPECT_EQ(s.Text1[1], QStringLiteral("\u4e2d\u6587\u53f0x"));
    s.SetText(1, QStringLiteral("\u4e2d\u6587\u53f0"));
    s.SetText(6, s.Text1[6] + "!");
    s.SetText(6, s.Text1[6].chopped(1));
    s.Ok();
    EXPECT_EQ(Rec(), before);

    EXPECT_TRUE(APRSSettings::TextFilter(7).clipboardKeys);
    EXPECT_EQ(FilterKey(APRSSettings::TextFilter(11), 22), KeyVerdict::Pass);  // Ctrl+V
    EXPECT_EQ(FilterKey(APRSSettings::TextFilter(11), 'a'), KeyVerdict::Discard);
    EXPECT_EQ(FilterKey(APRSSettings::TextFilter(6), 0xE9), KeyVerdict::Discard);
}

// Stored values the boxes would not let a user type and that no rule of OK
// corrects (NUL padding, a NUL inside a text, Chinese, full width, an upload
// number above the typing limit, negative minutes) pass OK unchanged.
TEST_F(APRSTest, OkKeepsStoredValuesNoRuleCorrects) {
    platform::SetLocaleOverride(0x804);
    InitExtFlags[5] = 1;
    const QChar nul(0);
    APRSSet& a = Rec();
    a.BeaconFreq = 438.5;
    a.DestCall = QStringLiteral("AB") + QString(4, nul);
    a.OwnCall = QStringLiteral("\u4e2d\u6587\u53f0");
    a.DigiPath = QString(20, QLatin1Char('W'));
    a.SymbolTable = QString(1, nul);
    a.BeaconText = QStringLiteral("A") + nul + QStringLiteral("B  ") + QString(50, nul);
    a.UploadNumber = 99999999;
    a.LatMin = -5;
    a.LonMin = 59;
    a.LonMinFrac = 99;
    const QByteArray before = setfix::DataFileBytes();
    Open();
    s.Ok();
    EXPECT_TRUE(setfix::DataFileBytes() == before);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(APRSTest, WithoutGpsTheBeaconIsFixed) {
    Rec().FixedBeacon = 0;
    Open();
    EXPECT_EQ(s.Combo1[8].index, 1);
    EXPECT_FALSE(s.Combo1[8].enabled);
    EXPECT_TRUE(s.tabEnabled);
    s.Ok();
    EXPECT_EQ(Rec().FixedBeacon, 1);
}

TEST_F(APRSTest, ReportsAndTextsAreStored) {
    Channel(3, "Dig", 1);
    Channel(4, "Ana", 0);
    Rec().ReportChannels[0] = 4;
    Rec().ReportChannels[1] = 5;  // an analog channel: not offered
    Rec().ReportSlots[2] = 2;
    Open();
    EXPECT_EQ(s.Combo2[0].text(), "Dig");
    EXPECT_EQ(s.Combo2[1].index, 0);
    EXPECT_EQ(s.Combo3[2].text(), T(29997));
    s.PickCombo2(3, s.Combo2[3].findData(4));
    s.SetText(2, "BH4XYZ");
    s.SetText(6, "  hello  ");
    s.Ok();
    EXPECT_EQ(Rec().ReportChannels[0], 4);
    EXPECT_EQ(Rec().ReportChannels[1], 0);
    EXPECT_EQ(Rec().ReportChannels[3], 4);
    EXPECT_EQ(Rec().ReportSlots[2], 2);
    EXPECT_EQ(Rec().OwnCall.raw(), "BH4XYZ");
    EXPECT_EQ(Rec().BeaconText.raw(), "  hello" + QString(53, QLatin1Char(' ')));
}

TEST_F(APRSTest, OutOfRangeValuesShowAndStoreTheFirstItem) {
    InitExtFlags[5] = 1;
    APRSSet& a = Rec();
    a.CtcssIndex = 51;
    a.DcsIndex = -3;
    a.LatDeg = 91;
    a.TxPower = 9;
    a.ReportSlots[0] = 200;
    a.DigitalCallType = 7;
    a.FixedBeacon = 4;
    a.LatMin = 75;
    Open();
    EXPECT_EQ(s.Combo1[3].index, 0);
    EXPECT_EQ(s.Combo1[4].index, 0);
    EXPECT_EQ(s.Combo1[9].index, 0);
    EXPECT_EQ(s.Combo3[0].index, 0);
    EXPECT_EQ(s.Combo1[8].index, 0);
    EXPECT_FALSE(s.tabEnabled);
    s.Ok();
    EXPECT_EQ(a.CtcssIndex, 0);
    EXPECT_EQ(a.DcsIndex, 0);
    EXPECT_EQ(a.LatDeg, 0);
    EXPECT_EQ(a.TxPower, 0);
    EXPECT_EQ(a.ReportSlots[0], 0);
    EXPECT_EQ(a.DigitalCallType, 0);
    EXPECT_EQ(a.FixedBeacon, 0);
    EXPECT_EQ(a.LatMin, 59);
    EXPECT_EQ(a.LatMinFrac, 99);
}

}  // namespace
