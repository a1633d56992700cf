// The signalling code lists' files: five-tone, two-tone and DTMF codes, and
// the references to them that an import checks.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using CodeLists = ListTest;

TEST_F(CodeLists, FiveToneCodes) {
    FiveToneSet& set = Data.SettingsData.FiveToneSet;
    for (FiveToneCode& c : set.Codes) c.Used = 1;
    const QString header = "T60053,T60079,T60061,T60080,T60305\r\n";
    ASSERT_EQ(ImportText(9, header + "7,12E45,ZVEI3,25,Seven\r\n8,9,T3102,150\r\n9,1,zvei3,45.5\r\n"
                                     "10,2,,44.5\r\n11,3,,x\r\n12,,ZVEI1,50,Empty\r\n"),
              FileImport::Read);
    // Only the codes of the file are in use; the others have the defaults.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(set.Codes[i].Used, i >= 6 && i <= 10 ? 1 : 0) << i;
        EXPECT_EQ(set.Codes[i].Number, i + 1);
    }
    EXPECT_EQ(set.Codes[0].ToneTime, 70);
    const FiveToneCode& c = set.Codes[6];
    EXPECT_EQ(RTrimNul(c.Code.raw()), "12E45");
    EXPECT_EQ(c.CodeLength, 5);
    EXPECT_EQ(c.Standard, 2);
    EXPECT_EQ(RTrimNul(c.CodeName.raw()), "Seven");
    EXPECT_EQ(set.Codes[7].Standard, 15);
    EXPECT_EQ(set.Codes[8].Standard, 0);
    const int times[] = {30, 100, 46, 44, 70, 50};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(set.Codes[6 + i].ToneTime, times[i]) << i;
    EXPECT_EQ(ExportLines(9)[0], "\"7\",\"12E45\",\"ZVEI3\",\"30\",\"Seven\"");

    // A code longer than the field is cut to it, its length too; above 255
    // characters the file is not read.
    ASSERT_EQ(ImportText(9, header + "1," + QString(41, '1') + "\r\n"), FileImport::Read);
    EXPECT_EQ(set.Codes[0].Code.raw(), QString(40, '1'));
    EXPECT_EQ(set.Codes[0].CodeLength, 40);
    const DataSet before = Data;
    EXPECT_EQ(ImportText(9, header + "1," + QString(256, '1') + "\r\n"), FileImport::NotRead);
    EXPECT_EQ(Data, before);
}

TEST_F(CodeLists, TwoToneCodes) {
    TwoToneSet& set = Data.SettingsData.TwoToneSet;
    ASSERT_EQ(ImportText(10, "T60053,T60054,T60055,T60304\r\n1,100,5000,A\r\n2,800,,B\r\n3,x,900\r\n4,1000,0.0\r\n"),
              FileImport::Read);
    EXPECT_EQ(set.Codes[0].Used, 1);
    EXPECT_EQ(set.Codes[0].ToneA, 288.0);
    EXPECT_EQ(set.Codes[0].ToneB, 3106.0);
    EXPECT_EQ(set.Codes[1].ToneB, 0);
    EXPECT_EQ(set.Codes[2].Used, 0);
    // A second tone below 1 Hz stays none.
    EXPECT_EQ(set.Codes[3].ToneB, 0);
    EXPECT_EQ(set.Codes[3].CodeNo, 4);
    EXPECT_EQ(ExportLines(10), (QStringList{"\"1\",\"288.0\",\"3106.0\",\"A\"", "\"2\",\"800.0\",\"0.0\",\"B\"",
                                            "\"4\",\"1000.0\",\"0.0\",\"\""}));
}

TEST_F(CodeLists, DtmfCodes) {
    DTMFSet& set = Data.SettingsData.DTMFSet;
    set.Codes[5].Code = "123456";
    set.Codes[5].Length = 3;
    EXPECT_EQ(ExportLines(11), QStringList{"\"6\",\"123\""});
    ASSERT_EQ(ImportText(11, "T20030,T1602\r\n1,0123456789ABCDEF0123\r\n2,\r\n3,E*#\r\n"), FileImport::Read);
    EXPECT_EQ(set.Codes[0].Code.raw(), "0123456789ABCDEF");
    EXPECT_EQ(set.Codes[0].Length, 16);
    EXPECT_EQ(set.Codes[1].Length, 0);
    EXPECT_EQ(set.Codes[2].Length, 3);
    EXPECT_EQ(set.Codes[5].Length, 0);
}

// Quick calls, channels and the alarm name codes by number: an import that
// frees a code moves them as the signalling dialogs' upkeep does.
TEST_F(CodeLists, ReferencesToFreedCodes) {
    FiveToneSet& set = Data.SettingsData.FiveToneSet;
    for (int i : {2, 6}) set.Codes[i].Used = 1;
    OneKeySet& keys = Data.SettingsData.OneKeySet;
    keys.QuickCalls[0] = {3, 7};
    keys.QuickCalls[1] = {0, 5};
    Data.SettingsData.AlertSet.AnalogIdType = 2;
    Data.SettingsData.AlertSet.AnalogIdCode = 6;
    CHInfo& ch = Data.CHTable[0];
    ch.Used = 1;
    ch.Name = "C";
    ch.FiveToneCode = 6;
    ASSERT_EQ(ImportText(9, "T60053,T60079\r\n3,1\r\n5,2\r\n"), FileImport::Read);
    EXPECT_EQ(keys.QuickCalls[0].SignalType, 3);
    EXPECT_EQ(keys.QuickCalls[0].CodeNo, 0);
    EXPECT_EQ(keys.QuickCalls[1].CodeNo, 5);
    EXPECT_EQ(Data.SettingsData.AlertSet.AnalogIdCode, 2);  // the first code in use
    EXPECT_EQ(ch.FiveToneCode, 2);
}

}  // namespace
