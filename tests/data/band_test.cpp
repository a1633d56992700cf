/*
 * Checks the band table and its parser: band texts per code, the two-line display form, parsing
 * BandText into receive and transmit ranges for two slots, SetBandCode, model names, and the
 * ModelChoice logic. The band state is global (BandCode, BandText and the BandRx/BandTx arrays),
 * so BandReset calls InitModelAndBand on entry and exit. As a result every test starts from band
 * code 0 with 400 to 480 MHz in the slots. ModelChoice reads the current band on Load, keeps a
 * band index per model while the model is switched, and on Accept asks for confirmation, sets the
 * band and starts new data.
 */
#include <gtest/gtest.h>

#include "data/band.h"
#include "data/dataset.h"
#include "testenv.h"

namespace {

// Resetting on both sides keeps each test independent of the band that earlier tests left behind.
struct BandReset {
    BandReset() { InitModelAndBand(); }
    ~BandReset() { InitModelAndBand(); }
};

}  // namespace

TEST(BandTable, TextsAndDisplayLines) {
    // The band codes are not contiguous: 12, -1 and 101 have no entry and give an empty text.
    EXPECT_EQ(GetBandText(99), "MHF{245 - 246.9875 MHz}");
    EXPECT_EQ(GetBandText(0), "UHF{400 - 480 MHz}");
    EXPECT_EQ(GetBandText(12), "");
    EXPECT_EQ(GetBandText(-1), "");
    EXPECT_EQ(GetBandText(101), "");
    // Bands whose Rx and Tx ranges differ give two lines joined by CRLF, while a single-range band
    // comes back unchanged.
    EXPECT_EQ(GetBandTextLines(34), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(GetBandTextLines(35), "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    EXPECT_EQ(GetBandTextLines(98), GetBandText(98));
    EXPECT_FALSE(GetBandTextLines(98).contains('\n'));
}

TEST(BandParse, SlotsFromBandTexts) {
    BandReset r;
    struct Case {
        QString text;
        double rx0[2], tx0[2], rx1[2], tx1[2];
    };
    // A single range fills both Rx and Tx of a slot, while "Rx(...) Tx(...)" sets them separately;
    // spaces around the numbers and a missing space before MHz are accepted.
    const Case cases[] = {
        {"MHF{245 - 246.9875 MHz}", {245, 246.9875}, {245, 246.9875}, {245, 246.9875}, {245, 246.9875}},
        {"VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}", {136, 174}, {144, 148}, {136, 174}, {144, 148}},
        {"UHF{400 - 480 MHz}VHF{136 - 174 MHz}", {400, 480}, {400, 480}, {136, 174}, {136, 174}},
        // A later family overwrites slot 1, and slot 0 takes that same range.
        {"VHF{136 - 174 MHz}MHF{220 - 260 MHz}", {220, 260}, {220, 260}, {220, 260}, {220, 260}},
        {"UHF{ 420-450MHz }", {420, 450}, {420, 450}, {420, 450}, {420, 450}},
    };
    for (const Case& c : cases) {
        BandText = c.text;
        ASSERT_TRUE(ParseBandText()) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandRxLow[0], c.rx0[0]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandRxHigh[0], c.rx0[1]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandTxLow[0], c.tx0[0]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandTxHigh[0], c.tx0[1]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandRxLow[1], c.rx1[0]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandRxHigh[1], c.rx1[1]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandTxLow[1], c.tx1[0]) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(BandTxHigh[1], c.tx1[1]) << c.text.toStdString();
    }
}

TEST(BandParse, BadTextIsReportedAndChangesNothing) {
    BandReset r;
    // The failures are: empty text, an unknown family, a missing brace, a missing dash, a
    // non-number, Rx without Tx, and a bad second family. Each leaves the slots at 400 to 480,
    // even when the first family in the text was valid.
    const char* bad[] = {"", "FM{88 - 108 MHz}", "UHF{400 - 480 MHz", "UHF{400 480 MHz}", "UHF{abc - 480 MHz}",
                         "VHF{Rx(136 - 174 MHz)}", "UHF{400 - 480 MHz}VHF{136 - x MHz}"};
    for (const char* t : bad) {
        BandText = QString::fromLatin1(t);
        EXPECT_FALSE(ParseBandText()) << t;
        EXPECT_DOUBLE_EQ(BandRxLow[0], 400) << t;
        EXPECT_DOUBLE_EQ(BandRxHigh[1], 480) << t;
    }
    // Only slots 0 and 1 exist, so slot 2 is refused.
    EXPECT_FALSE(ParseBandRange("400 - 480 MHz", 2));
}

TEST(BandParse, SetBandCodeKeepsCodeTextAndSlotsTogether) {
    BandReset r;
    EXPECT_TRUE(SetBandCode(34));
    EXPECT_EQ(BandCode, 34);
    EXPECT_EQ(BandText, GetBandText(34));
    EXPECT_DOUBLE_EQ(BandTxHigh[0], 148);
    // Code 130 has no text, so it is refused, and code 34 stays with its text.
    EXPECT_FALSE(SetBandCode(130));
    EXPECT_EQ(BandCode, 34);
    EXPECT_EQ(BandText, GetBandText(34));
}

TEST(ModelName, ByFamilyAndTrimmed) {
    // The model suffix follows the band family: 32 and 35 give VHF, 0 UHF, 64 LHF and 99 MHF, and
    // code 130 gives an empty name. Trailing NULs and spaces of the model field are ignored, and
    // an unknown model comes back trimmed.
    EXPECT_EQ(GetModelName("R204KV", 35), "TQ-58VHF");
    EXPECT_EQ(GetModelName("R204KV", 0), "TQ-58UHF");
    EXPECT_EQ(GetModelName("R204KV", 64), "TQ-58LHF");
    EXPECT_EQ(GetModelName("R204KV", 99), "TQ-58MHF");
    EXPECT_EQ(GetModelName("R204KV", 130), "");
    EXPECT_EQ(GetModelName(QString("R204KV") + QChar(0) + QChar(0), 32), "TQ-58VHF");
    EXPECT_EQ(GetModelName("R204KV    ", 0), "TQ-58UHF");
    EXPECT_EQ(GetModelName("X100  ", 0), "X100");
}

TEST(ModelChoiceLogic, LoadAndModelSwitchKeepBand) {
    BandReset r;
    ASSERT_TRUE(SetBandCode(7));
    ModelChoice m;
    m.Load();
    // Band code 7 maps to model 0 and band index 7 of model 0's twelve entries.
    EXPECT_EQ(m.modelIndex(), 0);
    EXPECT_EQ(m.bandIndex(), 7);
    EXPECT_EQ(m.bandTextShown(), "UHF{420 - 450 MHz}");
    m.SelectModel(1);  // VHF has five bands: Band 1, band 8 kept for later
    EXPECT_EQ(m.bandEntries().size(), 5);
    EXPECT_EQ(m.bandIndex(), 0);
    // Switching back restores index 7, so each model keeps its own band selection.
    m.SelectModel(0);
    EXPECT_EQ(m.bandEntries().size(), 12);
    EXPECT_EQ(m.bandIndex(), 7);
    m.SelectModel(2);
    EXPECT_EQ(m.bandEntries(), QStringList{"Band 1"});
}

TEST(ModelChoiceLogic, AcceptAsksAndStartsNewData) {
    BandReset r;
    testenv::TempHome home;
    home.writeLanguage("english.ini", "[OTHER]\n99117=Start new data?\n99118=Model\n");
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
    int newData = 0;
    NewDataHandler = [&] { ++newData; };

    ModelChoice m;
    m.Load();
    m.SelectModel(1);
    m.SelectBand(2);
    // ScriptedUi gives the answer for the next message box; Cancel makes Accept return false and
    // leaves BandCode and the handler untouched.
    ui.answer(platform::MsgAnswer::Cancel);
    EXPECT_FALSE(m.Accept());
    EXPECT_EQ(BandCode, 0);
    EXPECT_EQ(newData, 0);

    ui.answer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(m.Accept());
    // Model 1, band index 2 maps to code 34, whose receive range starts at 136.
    EXPECT_EQ(BandCode, 34);
    EXPECT_EQ(BandText, GetBandText(34));
    EXPECT_DOUBLE_EQ(BandRxLow[0], 136);
    EXPECT_EQ(newData, 1);
    // One box is shown per Accept; its text and title come from keys 99117 and 99118 under [OTHER]
    // in the language file.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Start new data?");
    EXPECT_EQ(ui.shown[0].title, "Model");

    // The current model and band still ask and start new data.
    m.Load();
    ui.answer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(m.Accept());
    EXPECT_EQ(newData, 2);
    NewDataHandler = nullptr;
}

TEST(ModelChoiceLogic, DefaultNewDataBuildsTheBandsChannelsAndRedraws) {
    BandReset r;
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
    NewDataHandler = nullptr;
    ASSERT_TRUE(SetBandCode(32));
    // Without a NewDataHandler, StartNewData does one full redraw and stores the current band code
    // in the settings.
    StartNewData();
    EXPECT_EQ(views.fullRedraws, 1);
    EXPECT_EQ(Data.SettingsData.BandCode, 32);
}
