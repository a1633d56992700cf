/*
 * These tests check how the radio-information block is decoded into RadioInfo, and how the
 * embedded-message view is built from model, band code, firmware and language. They also check how
 * the general-information texts come from the current band. Each text field has its own end rule,
 * so the block is filled field by field at fixed offsets. The decoded values are then fed to
 * BuildEmgView and BuildNormalTexts.
 */
#include <gtest/gtest.h>

#include "platform/locale.h"
#include "radiolink/radioinfo.h"

namespace {
// The block is all zeros, so any field left unwritten decodes as empty.
QByteArray Block() { return QByteArray(kRadioInfoBytes, '\0'); }
// Put overwrites bytes in place and keeps the block's size.
void Put(QByteArray& b, int at, const QByteArray& bytes) { b.replace(at, bytes.size(), bytes); }
}  // namespace

TEST(RadioInfo, DecodesTextFieldsByTheirOwnRules) {
    // The locale is fixed so the decoded text does not depend on the machine; it is cleared again
    // at the end.
    platform::SetLocaleOverride(0x409);
    QByteArray b = Block();
    Put(b, 0x10, QByteArray(7, '\xFF'));
    Put(b, 0x2C, QByteArray("12\x00\xFF", 4));
    Put(b, 0x30, "ABCDEFGHIJKLMNOP");          // no terminator: all 16 bytes
    Put(b, 0x40, QByteArray("\x00XYZ", 4));    // starts with NUL: empty
    // The batch field is 8 bytes long, so the full neighbouring field at 0x58 does not run into
    // it.
    Put(b, 0x50, "MC-12345");                  // 8 bytes, neighbour full
    Put(b, 0x58, "NEIGHBOUR");
    // Here 0xFF is kept as a character. The raw value holds 16 characters, while FieldForDisplay
    // cuts it back to the text.
    Put(b, 0x60, QByteArray("20\xFF" "1  ", 6));  // 0xFF is an ordinary byte here
    Put(b, 0xB0, QByteArray(80, 'r'));
    RadioInfo info;
    info.BandCode = 34;
    DecodeRadioInfoBlock(b, info);
    EXPECT_EQ(info.Model, "");
    EXPECT_EQ(info.SalesArea, "12");
    EXPECT_EQ(FieldForDisplay(info.SerialNo), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(FieldForDisplay(info.FactoryDate), "");
    EXPECT_EQ(FieldForDisplay(info.BatchNo), "MC-12345");
    EXPECT_EQ(FieldForDisplay(info.RepairDate), QString::fromLatin1("20\xFF" "1"));
    EXPECT_EQ(info.RepairDate.raw(), QString::fromLatin1("20\xFF" "1") + QChar(0) + QString(11, ' '));
    EXPECT_EQ(FieldForDisplay(info.RepairReason), QString(80, 'r'));
    // Decoding leaves BandCode untouched.
    EXPECT_EQ(info.BandCode, 34);

    // A sales area of four 0xFF bytes decodes empty, while a terminated model name is read up to
    // its NUL.
    Put(b, 0x2C, QByteArray(4, '\xFF'));
    Put(b, 0x10, "R204KV\0");
    DecodeRadioInfoBlock(b, info);
    EXPECT_EQ(info.SalesArea, "");
    EXPECT_EQ(info.Model, "R204KV");
    platform::SetLocaleOverride(std::nullopt);
}

TEST(RadioInfo, WindowSelectsModelAndBand) {
    RadioInfo info;
    info.Model = "";
    info.BandCode = 34;
    EmgView v = BuildEmgView(info, "1.03", 1);
    EXPECT_EQ(v.modelItems, QStringList({"TQ-58UHF", "TQ-58VHF", "TQ-58LHF", "TQ-58MHF"}));
    // An empty or unknown model falls back to item 0, and R204KV selects item 1.
    EXPECT_EQ(v.modelIndex, 0);  // empty identifier: item 0
    info.Model = "OTHER";
    EXPECT_EQ(BuildEmgView(info, "", 1).modelIndex, 0);

    info.Model = "R204KV";
    v = BuildEmgView(info, "1.03", 1);
    EXPECT_EQ(v.modelIndex, 1);
    // Band code 34 offers five band items and picks "Band 3".
    EXPECT_EQ(v.bandItems.size(), 5);
    EXPECT_EQ(v.bandItems[v.bandIndex], "Band 3");
    EXPECT_EQ(v.bandText, "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(v.text[14], "1.03");
    EXPECT_EQ(v.labels[kEmgRepair2], "Description");
    EXPECT_EQ(v.caption, "Embedded Message");

    // Language 2 gives the Chinese caption and an empty second repair label.
    v = BuildEmgView(info, "", 2);
    EXPECT_EQ(v.labels[kEmgRepair2], "");
    EXPECT_EQ(v.caption, QString::fromUtf8("嵌入信息"));

    // The band list depends on the group: group 2 has one item, group 0 has twelve, and group 4
    // has none.
    EXPECT_EQ(EmgBandItems(2), QStringList({"Band 1"}));
    EXPECT_EQ(EmgBandItems(0).size(), 12);
    EXPECT_TRUE(EmgBandItems(4).isEmpty());
}

TEST(RadioInfo, GeneralInformationComesFromCurrentBand) {
    NormalInfoSource s;
    s.bandCode = 96;
    s.firmware = "2.0";
    s.reply3 = "A";
    s.reply4 = "B";
    // Band code 96 gives the MHF model and its range text, followed by the firmware and the two
    // reply texts in order.
    EXPECT_EQ(BuildNormalTexts(s), QStringList({"TQ-58MHF", "MHF{220 - 280 MHz}", "2.0", "A", "B"}));
}
