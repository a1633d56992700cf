/*
 * Checks the channel template. LoadChannelTemplate reads Default.ini from the temporary home, or
 * builds a built-in record, and then fits its frequencies to the current band. SaveChannelTemplate
 * writes kChannelTemplateSize bytes back, and StoreChannelFromTemplate and NewChannelFromTemplate
 * make channel records from it. The fixture resets the band, Data and ChannelTemplate around each
 * test, and TempHome keeps file access in a scratch directory.
 */
#include <gtest/gtest.h>

#include "data/band.h"
#include "data/chtemplate.h"
#include "data/dataset.h"
#include "common/formatters.h"
#include "data/serialize.h"
#include "testenv.h"

namespace {

class Template : public ::testing::Test {
protected:
    void SetUp() override {
        InitModelAndBand();
        Data = DataSet();
        ChannelTemplate = CHInfo();
    }
    void TearDown() override {
        InitModelAndBand();
        Data = DataSet();
    }
    testenv::TempHome home_;
};

// Name fields are NUL-padded, so the text is cut at the first NUL before spaces are trimmed.
QString Trimmed(const QString& s) {
    QString t = s;
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0) t.truncate(nul);
    return t.trimmed();
}

}  // namespace

TEST_F(Template, BuiltInWhenFileMissingOrShort) {
    // A null array means no file is written and ten bytes is shorter than one record; both fall
    // back to the built-in values.
    for (const QByteArray& file : {QByteArray(), QByteArray(10, 'x')}) {
        if (!file.isNull()) home_.write("Default.ini", file);
        ChannelTemplate = CHInfo();
        LoadChannelTemplate();
        const CHInfo& t = ChannelTemplate;
        EXPECT_EQ(FormatFreq(t.RxFreq), "440.00000");
        EXPECT_EQ(t.OffsetDir, 0);
        EXPECT_EQ(Trimmed(t.Name), "Channel 1");
        EXPECT_EQ(t.Used, 1);
        EXPECT_EQ(t.ChType, 1);
        EXPECT_EQ(t.TxPower, 2);
        EXPECT_EQ(t.RxDcs, 17);
        EXPECT_EQ(t.TxDcs, 17);
        EXPECT_EQ(t.UserCtcss, 2511);
        EXPECT_EQ(t.ColourCode, 1);
        // 255 in every scan-list slot means the template belongs to no scan list.
        for (uint8_t s : t.ScanLists) EXPECT_EQ(s, 255);
    }
}

TEST_F(Template, SavedTemplateIsFittedToTheCurrentBand) {
    BuildChannelTemplate();
    ChannelTemplate.RxFreq = 435.00012;
    ChannelTemplate.OffsetDir = 1;
    ChannelTemplate.Offset = 5;
    ChannelTemplate.TxPower = 0;
    ASSERT_TRUE(SaveChannelTemplate());
    // Saving to a missing file writes exactly one record.
    EXPECT_EQ(home_.read("Default.ini").size(), kChannelTemplateSize);

    LoadChannelTemplate();  // same band: snapped, offset kept
    EXPECT_EQ(FormatFreq(ChannelTemplate.RxFreq), "435.00010");
    EXPECT_EQ(ChannelTemplate.OffsetDir, 1);
    EXPECT_EQ(FormatFreq(ChannelTemplate.Offset), "5.00000");
    EXPECT_EQ(ChannelTemplate.TxPower, 0);

    // Read under a VHF band: receive moves to the middle of the band; transmit
    // (155 + 40 is outside) falls back to the receive frequency, so simplex.
    ChannelTemplate.RxFreq = 435;
    ChannelTemplate.Offset = 40;
    ASSERT_TRUE(SaveChannelTemplate());
    ASSERT_TRUE(SetBandCode(32));
    LoadChannelTemplate();
    // 155 is the middle of the 136 to 174 MHz band: (136 + 174) / 2.
    EXPECT_EQ(FormatFreq(ChannelTemplate.RxFreq), "155.00000");
    EXPECT_EQ(ChannelTemplate.OffsetDir, 0);
    EXPECT_EQ(ChannelTemplate.Offset, 0);

    // A transmit frequency below receive gives direction 2.
    ChannelTemplate.RxFreq = 150;
    ChannelTemplate.OffsetDir = 2;
    ChannelTemplate.Offset = 0.6;
    // CentreTemplateFreq refits without reading the file. 150 is inside the band and so is 150 -
    // 0.6 = 149.4, so the direction and offset stay.
    CentreTemplateFreq();
    EXPECT_EQ(ChannelTemplate.OffsetDir, 2);
    EXPECT_EQ(FormatFreq(ChannelTemplate.Offset), "0.60000");
}

TEST_F(Template, SaveKeepsBytesAfterTheRecordAndGarbageDoesNotCrash) {
    home_.write("Default.ini", QByteArray(300, '\x7f'));
    BuildChannelTemplate();
    ASSERT_TRUE(SaveChannelTemplate());
    const QByteArray f = home_.read("Default.ini");
    ASSERT_EQ(f.size(), 300);
    // Only the first kChannelTemplateSize bytes are rewritten; the rest of the 300-byte file keeps
    // its 0x7F bytes.
    EXPECT_EQ(f.mid(kChannelTemplateSize), QByteArray(300 - kChannelTemplateSize, '\x7f'));

    // Every byte 0xFF: the frequencies read as NaN and fall back to the band.
    home_.write("Default.ini", QByteArray(kChannelTemplateSize, '\xff'));
    LoadChannelTemplate();
    // 440 is the middle of the starting 400 to 480 MHz band.
    EXPECT_EQ(FormatFreq(ChannelTemplate.RxFreq), "440.00000");
    EXPECT_EQ(ChannelTemplate.OffsetDir, 0);
}

TEST_F(Template, ChannelsFromTheTemplate) {
    LoadChannelTemplate();
    ChannelTemplate.TxPower = 1;  // as stored by the template editor
    // Entry 2 lands in CHTable[1] and is named "CH 2"; with direction 1 the transmit frequency is
    // 446.1 + 0.6 = 446.7.
    StoreChannelFromTemplate(2, 446.1, 1, 0.6);
    const CHInfo& c = Data.CHTable[1];
    EXPECT_EQ(c.EntryNo, 2);
    EXPECT_EQ(c.Used, 1);
    EXPECT_EQ(Trimmed(c.Name), "CH 2");
    EXPECT_DOUBLE_EQ(c.RxFreq, 446.1);
    EXPECT_EQ(c.OffsetDir, 1);
    EXPECT_EQ(c.TxPower, 1);
    EXPECT_EQ(GetTxFreqVar(c), "446.70000");

    StoreChannelFromTemplate(1, 440, 0, 0);
    // The record is returned without being stored; its name takes the first free "CH n" number,
    // not the entry number.
    const CHInfo n = NewChannelFromTemplate(5);
    EXPECT_EQ(n.EntryNo, 5);
    EXPECT_EQ(n.Used, 0);
    EXPECT_EQ(Trimmed(n.Name), "CH 3");  // "CH 1" and "CH 2" are taken
    EXPECT_EQ(FormatFreq(n.RxFreq), "440.00000");
    EXPECT_EQ(Data.CHTable[4].Used, 0);  // nothing stored
}

TEST_F(Template, VersionText) {
    // The match against the comma list under key 11515 is case-sensitive; an empty name matches
    // only while that key exists.
    home_.writeLanguage("english.ini", "[OTHER]\n11515=V100,V101\n");
    EXPECT_TRUE(IsInVersionText("V101"));
    EXPECT_FALSE(IsInVersionText("v101"));
    EXPECT_TRUE(IsInVersionText(""));
    home_.writeLanguage("english.ini", "[OTHER]\n1=x\n");
    EXPECT_FALSE(IsInVersionText(""));
}
