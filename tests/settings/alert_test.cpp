// The emergency alarm dialog's logic: loading, the dependency rules and OK.
#include <gtest/gtest.h>

#include "common/textnum.h"
#include "settings/alert.h"
#include "settings_fixture.h"

namespace {

using setfix::SettingsTest;
using namespace testdata;

class AlertTest : public SettingsTest {
protected:
    AlertSet& Rec() { return Data.SettingsData.AlertSet; }
    AlertSettings& Open() {
        s.Load();
        return s;
    }
    AlertSettings s;
};

TEST_F(AlertTest, IdCodesFollowTheIdType) {
    Rec().AnalogIdType = 0;
    Rec().AnalogIdCode = 6;
    Open();
    EXPECT_TRUE(s.Combo1[2].items.empty());
    EXPECT_EQ(s.Combo1[2].index, -1);
    s.Ok();
    EXPECT_EQ(Rec().AnalogIdCode, 0);

    // A DTMF code no longer defined: the first defined one is shown and stored.
    for (int n : {3, 9}) Data.SettingsData.DTMFSet.Codes[static_cast<size_t>(n - 1)].Length = 2;
    Rec().AnalogIdType = 1;
    Rec().AnalogIdCode = 4;  // code 5
    Open();
    EXPECT_EQ(Texts(s.Combo1[2]), (QStringList{"3", "9"}));
    EXPECT_EQ(s.Combo1[2].text(), "3");
    s.Ok();
    EXPECT_EQ(Rec().AnalogIdCode, 2);

    // Switching to 5-tone lists the 5-tone codes and keeps the stored code
    // when it is among them.
    Data.SettingsData.FiveToneSet.Codes[2].Used = 1;
    Data.SettingsData.FiveToneSet.Codes[40].Used = 1;
    Open();
    s.PickCombo1(1, 2);
    EXPECT_EQ(Texts(s.Combo1[2]), (QStringList{"3", "41"}));
    EXPECT_EQ(s.Combo1[2].text(), "3");
    s.PickCombo1(2, 1);
    s.Ok();
    EXPECT_EQ(Rec().AnalogIdType, 2);
    EXPECT_EQ(Rec().AnalogIdCode, 40);
}

TEST_F(AlertTest, ChannelsOfTheirTypeOnly) {
    Channel(0, "A1", 0);
    Channel(1, "D1", 1);
    Channel(5, "A2", 0);
    Rec().AnalogChannel = 1;   // a digital channel
    Rec().DigitalChannel = 1;  // D1
    Open();
    EXPECT_EQ(Texts(s.Combo1[7]), (QStringList{"A1", "A2"}));
    EXPECT_EQ(s.Combo1[7].index, 0);
    EXPECT_EQ(s.Combo2[1].text(), "D1");
    s.PickCombo1(7, 1);
    s.Ok();
    EXPECT_EQ(Rec().AnalogChannel, 5);
    EXPECT_EQ(Rec().DigitalChannel, 1);

    // No digital channel at all: the combo is empty and OK stores 0.
    Data.CHTable[1].Used = 0;
    Open();
    EXPECT_EQ(s.Combo2[1].index, -1);
    s.Ok();
    EXPECT_EQ(Rec().DigitalChannel, 0);
}

TEST_F(AlertTest, DependencyRules) {
    Rec().AnalogAlarmType = 0;
    Rec().AlarmContact.CallType = 1;
    Rec().AlarmContact.Ring = 3;
    Rec().AnalogChannelSelect = 1;
    Rec().DigitalChannelSelect = 0;
    Open();
    // Mode 0: only the alarm time of Combo1(1..5) is enabled.
    EXPECT_TRUE(s.Combo1[3].enabled);
    for (int i : {1, 2, 4, 5}) EXPECT_FALSE(s.Combo1[static_cast<size_t>(i)].enabled) << i;
    s.PickCombo1(0, 2);
    EXPECT_FALSE(s.Combo1[3].enabled);
    for (int i : {1, 2, 4, 5}) EXPECT_TRUE(s.Combo1[static_cast<size_t>(i)].enabled) << i;
    // A call type above 0 forces ring item 0 and disables it.
    EXPECT_EQ(s.Combo2[2].index, 0);
    EXPECT_FALSE(s.Combo2[2].enabled);
    EXPECT_FALSE(s.Combo2[2].visible);
    s.PickCombo2(3, 0);
    EXPECT_TRUE(s.Combo2[2].enabled);
    s.PickCombo2(2, 2);
    s.PickCombo2(3, 2);
    EXPECT_EQ(s.Combo2[2].index, 0);
    // Channel select 1 disables the channel combo.
    EXPECT_FALSE(s.Combo1[7].enabled);
    EXPECT_TRUE(s.Combo2[1].enabled);
    s.PickCombo2(7, 1);
    EXPECT_FALSE(s.Combo2[1].enabled);
    s.PickCombo1(6, 0);
    EXPECT_TRUE(s.Combo1[7].enabled);
    s.Ok();
    EXPECT_EQ(Rec().AlarmContact.Ring, 0);
    EXPECT_EQ(Rec().AlarmContact.CallType, 2);
}

TEST_F(AlertTest, OkStoresEveryControlKeepsTheTonesAndWritesTheManDownOptions) {
    AlertSet& a = Rec();
    a.AnalogAlarmTime = 7;
    a.DigitalRxTime = 255;
    a.AnalogCycles = 300;  // out of range: item 0
    a.DigitalCycles = 12;
    a.LoneWorkerResponseTime = 255;
    a.LoneWorkerPreAlarmTime = 256;  // out of range
    a.ReceiveAlarm = 1;
    a.AlarmContact.Number = 1234;
    a.AlarmContact.Name = QStringLiteral("Base") + QChar(0) + "x";
    a.AlarmText = "Help   ";
    a.WakeUpText = "Up";
    Data.SettingsData.OptionSet.ManDownAlarm = 1;
    Data.SettingsData.OptionSet.ManDownDelay = 30;
    Open();
    EXPECT_EQ(s.Combo1[3].text(), "7");
    EXPECT_EQ(s.Combo1[8].text(), T(2636));
    EXPECT_EQ(s.Combo3[0].text(), "256" + T(330230));
    EXPECT_EQ(s.Combo3[1].index, 0);
    EXPECT_EQ(s.Text1[0], "1234");
    EXPECT_EQ(s.Text1[1], "Base");
    EXPECT_EQ(s.Text1[3], "Help");
    EXPECT_TRUE(s.Check1);
    EXPECT_TRUE(s.Check2);
    EXPECT_EQ(s.Combo4.text(), "30");

    // The tone dialog stored new patterns meanwhile.
    Rec().AlertTones[2].Repeat = 9;
    const auto tones = Rec().AlertTones;
    s.Check1 = false;
    s.PickCombo4(200);
    s.Ok();
    EXPECT_EQ(Rec().AlertTones, tones);
    EXPECT_EQ(Data.SettingsData.OptionSet.ManDownAlarm, 0);
    EXPECT_EQ(Data.SettingsData.OptionSet.ManDownDelay, 200);
    EXPECT_EQ(Rec().AnalogAlarmTime, 7);
    EXPECT_EQ(Rec().DigitalRxTime, 255);
    EXPECT_EQ(Rec().AnalogCycles, 0);
    EXPECT_EQ(Rec().DigitalCycles, 12);
    EXPECT_EQ(Rec().LoneWorkerResponseTime, 255);
    EXPECT_EQ(Rec().LoneWorkerPreAlarmTime, 0);
    EXPECT_EQ(Rec().ReceiveAlarm, 1);
    EXPECT_EQ(Rec().AlarmContact.Name.raw(), "Base" + QString(12, QLatin1Char(' ')));
    EXPECT_EQ(Rec().AlarmText.raw(), "Help" + QString(246, QLatin1Char(' ')));
    EXPECT_EQ(RTrimNul(Rec().WakeUpText), "Up");
}

// Stored values that no rule of OK corrects pass OK untouched: check-box
// fields holding neither 0 nor 1, a negative number, Chinese texts at full
// width. A check box the user changes stores 0 or 1.
TEST_F(AlertTest, OkKeepsStoredValuesNoRuleCorrects) {
    platform::SetLocaleOverride(0x804);  // code page 936 holds the Chinese texts
    const std::pair<int16_t, int16_t> checks[] = {{2, -1}, {-1, 2}, {1, 0}, {0, 1}};
    for (auto [manDown, receive] : checks) {
        Data.SettingsData.OptionSet.ManDownAlarm = manDown;
        Rec().ReceiveAlarm = receive;
        Rec().AlarmContact.Number = -5;
        Rec().AlarmContact.Name = QString(8, QChar(0x4E2D));
        Rec().AlarmText = QString(125, QChar(0x6587));
        const QByteArray before = setfix::DataFileBytes();
        Open();
        s.Ok();
        EXPECT_TRUE(setfix::DataFileBytes() == before) << manDown << " " << receive;
    }
    Data.SettingsData.OptionSet.ManDownAlarm = 2;
    Rec().ReceiveAlarm = 1;
    Open();
    s.Check1 = true;
    s.Check2 = false;
    s.Ok();
    EXPECT_EQ(Data.SettingsData.OptionSet.ManDownAlarm, 1);
    EXPECT_EQ(Rec().ReceiveAlarm, 0);
}

TEST_F(AlertTest, ContactNumberThatIsNoThirtyTwoBitNumberStoresZero) {
    for (const char* text : {"abc", "99999999999", ""}) {
        Rec().AlarmContact.Number = 5;
        Open();
        s.Text1[0] = text;
        s.Ok();
        EXPECT_EQ(Rec().AlarmContact.Number, 0) << text;
    }
    Open();
    s.Text1[0] = "2147483647";
    s.Ok();
    EXPECT_EQ(Rec().AlarmContact.Number, 2147483647);
}

TEST_F(AlertTest, CancelStoresNothingAndTheToneButtonOpensThePatterns) {
    const DataSet before = Data;
    Open();
    s.PickCombo1(0, 3);
    s.Check1 = true;
    EXPECT_EQ(Data, before);  // nothing without OK
    AlertSettings::TonesClick();
    EXPECT_EQ(ui.formsShown, QStringList{"Frm_AlertVoice"});
}

}  // namespace
