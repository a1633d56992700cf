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
    EXPECT_EQ(set.Codes[3].ToneB, 0);
    EXPECT_EQ(set.Codes[3].CodeNo, 4);
    EXPECT_EQ(ExportLines(10), (QStringList{"\"1\",\"288.0\",\"3106.0\",\"A\"", "\"2\",\"800.0\",\"0.0\",\"B\"",
                                            "\"4\",\"1000.0\",\"0.0\",\"\""}));
}

// A second tone below 1 Hz is none and is stored as 0, negative ones too; a
// first tone is always held to 288..3106 Hz. Every tone read fits the radio's
// 0.1 Hz word.
TEST_F(CodeLists, TwoToneTonesAreHeldToWhatTheRadioTakes) {
    const struct {
        const char* a;
        const char* b;
        int16_t used;
        double toneA;
        double toneB;
    } cases[] = {
        {"800", "-5", 1, 800, 0},         {"800", "-40000", 1, 800, 0},    {"800", "-0.06", 1, 800, 0},
        {"800", "0.5", 1, 800, 0},        {"800", "1e-300", 1, 800, 0},    {"800", "NaN", 1, 800, 0},
        {"800", "100", 1, 800, 288},      {"800", "1234.5", 1, 800, 1234.5}, {"-5", "1", 1, 288, 288},
        {"-1e300", "9e99", 1, 288, 3106}, {"1e-300", "", 1, 288, 0},       {"NaN", "800", 0, 0, 800},
    };
    QString text = "T60054,T60055\r\n";
    for (const auto& c : cases) text += QStringLiteral("%1,%2\r\n").arg(c.a, c.b);
    ASSERT_EQ(ImportText(10, text), FileImport::Read);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const TwoToneCode& code = Data.SettingsData.TwoToneSet.Codes[i];
        EXPECT_EQ(code.Used, cases[i].used) << i;
        EXPECT_EQ(code.ToneA, cases[i].toneA) << i;
        EXPECT_EQ(code.ToneB, cases[i].toneB) << i;
    }
}

TEST_F(CodeLists, DtmfCodes) {
    DTMFSet& set = Data.SettingsData.DTMFSet;
    set.Codes[5].Code = "123456";
    set.Codes[5].Length = 3;
    EXPECT_EQ(ExportLines(11), QStringList{"\"6\",\"123\""});
    ASSERT_EQ(ImportText(11, "T20030,T1602\r\n1,0123456789ABCDEF0123\r\n2,\r\n3,E*#\r\n4,abcdef\r\n"), FileImport::Read);
    EXPECT_EQ(set.Codes[0].Code.raw(), "0123456789ABCDEF");
    EXPECT_EQ(set.Codes[0].Length, 16);
    EXPECT_EQ(set.Codes[1].Length, 0);
    // The keys "*" and "#" are stored as the dialog stores them, lower case raised.
    EXPECT_EQ(RTrimNul(set.Codes[2].Code.raw()), "EEF");
    EXPECT_EQ(set.Codes[2].Length, 3);
    EXPECT_EQ(RTrimNul(set.Codes[3].Code.raw()), "ABCDEF");
    EXPECT_EQ(set.Codes[5].Length, 0);
}

// A code or name that the radio cannot take is not stored: the file is
// reported and its list keeps what it held. Lower-case tone digits are
// raised as the code boxes raise them.
TEST_F(CodeLists, CodesAndNamesTheRadioCannotTakeRefuseTheFile) {
    const char* five = "T60053,T60079,T60061,T60080,T60305\r\n1,123,ZVEI1,70,One\r\n";
    const char* two = "T60053,T60054,T60055,T60304\r\n1,800,900,One\r\n";
    const char* dtmf = "T20030,T1602\r\n1,123\r\n";
    const struct {
        int list;
        const char* head;
        QString line;
        int codePage;
    } cases[] = {
        {9, five, "2,12X45", 1252},
        {9, five, "2,12 45", 1252},
        {9, five, "2,E6SelfID", 1252},
        {9, five, "2,\"12\"\"45\"", 1252},
        {9, five, QString("2,12") + QChar(1) + "45", 1252},
        {9, five, QString("2,12") + QChar(0x81) + "45", 1252},
        {9, five, "2," + QString(40, '1') + "G", 1252},  // beyond the 40 that are kept
        {9, five, "2,12,ZVEI1,70," + QString::fromUtf8("中文"), 936},
        {9, five, "2,12,ZVEI1,70," + QString::fromUtf8("é"), 936},
        {10, two, "2,800,900," + QString::fromUtf8("名"), 936},
        {11, dtmf, "2,12X", 1252},
        {11, dtmf, "2,-1", 1252},
        {11, dtmf, "2,1.5", 1252},
        {11, dtmf, QString("2,") + QString(20, '1') + "G", 1252},
    };
    for (const auto& c : cases) {
        platform::SetLocaleOverride(c.codePage == 936 ? 0x804 : 0x409);
        Data = DataSet();
        ASSERT_EQ(ImportText(c.list, c.head), FileImport::Read);
        const DataSet before = Data;
        ui.shown.clear();
        home.write("bad.CSV", platform::EncodeCp(c.head + c.line + "\r\n", c.codePage));
        EXPECT_EQ(ImportOne(home.file("bad.CSV"), c.list), FileImport::NotRead) << c.line.toStdString();
        EXPECT_TRUE(Data == before) << c.line.toStdString();
        EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ImportFromFileErrorr---%1--%2").arg(c.list).arg(home.file("bad.CSV"))});
    }

    // What the radio takes is stored: tone digits raised to upper case, names
    // of one-byte characters (a Western letter under its own code page).
    platform::SetLocaleOverride(0x409);
    ASSERT_EQ(ImportText(9, QString(five) + "2,1a2b,ZVEI1,70," + QString::fromUtf8("Zoë") + "\r\n"), FileImport::Read);
    EXPECT_EQ(RTrimNul(Data.SettingsData.FiveToneSet.Codes[1].Code.raw()), "1A2B");
    EXPECT_EQ(RTrimNul(Data.SettingsData.FiveToneSet.Codes[1].CodeName.raw()), QString::fromUtf8("Zoë"));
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
