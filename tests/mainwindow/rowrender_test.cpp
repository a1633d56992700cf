// The grid row renderer over the working data.
#include <gtest/gtest.h>

#include "common/codekey.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "mainwindow/rowrender.h"
#include "testenv.h"

namespace {

class RowRender : public ::testing::Test {
protected:
    void SetUp() override {
        // Data and the feature flags are reset, and the language file supplies only the texts the
        // renderer looks up.
        Data = DataSet();
        InitExtFlags.fill(0);
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini",
                           "[OTHER]\n2430=OFF\n2431=CARRIER\n10320=SEL\n10050=OFF\n10053=ANA\n10054=DIG\n"
                           "10057=LOW\n10059=HIGH\n10061=12.5\n10062=25\n10063=NONE\n10064=DTMF\n"
                           "10550=PRIV\n10551=GRP\n10553=RING0\n10555=RING2\n10950=A0\n10953=B1\n"
                           "11150=C0\n11151=C1\n11911=S2\n11912=ANY\n39006=NOID\n");
    }
    testenv::TempHome home;
};

TEST_F(RowRender, ChannelRow) {
    CHInfo& c = Data.CHTable[0];
    c.Used = 1;
    c.RxFreq = 145.5;
    c.OffsetDir = 2;
    c.Offset = 0.6;
    c.ChType = 1;
    c.TxPower = 2;
    c.Bandwidth = 1;
    c.RxToneType = 1;
    c.RxCtcss = 51;
    c.UserCtcss = 885;
    c.TxToneType = 2;
    c.TxDcs = 531;
    c.Name = "Ch One";
    c.Contact = 3;
    c.RadioId = 0;
    c.OptSignal = 1;
    c.DtmfCode = 4;
    Data.ContactTable[3].Used = 1;
    Data.ContactTable[3].Name = "Base";
    Data.PersonTable[0].Used = 0;  // a radio ID not in use shows nothing
    // Row 1 maps to CHTable[0]. Direction 2 with offset 0.6 gives the transmit frequency
    // "144.90000", receive index 51 uses the user tone 885 for "88.5", and DCS 531 gives "D023I".
    // Contact 3 shows "Base", radio ID 0 shows nothing because PersonTable[0] is not in use, and
    // signal 1 with code 4 gives "DTMF 5".
    EXPECT_EQ(RenderGridRow(0, 1), QStringList({"145.50000", "144.90000", "DIG", "HIGH", "25", "88.5", "D023I",
                                                "Ch One", "Base", "", "DTMF 5", ""}));
    // A record not in use is an empty row; row 0 and rows past the table are no-ops.
    EXPECT_EQ(RenderGridRow(0, 2), QStringList(QList<QString>(12)));
    EXPECT_TRUE(RenderGridRow(0, 0).isEmpty());
    EXPECT_TRUE(RenderGridRow(0, 257).isEmpty());
    EXPECT_TRUE(RenderGridRow(0, -1).isEmpty());
    // Kind 16 has no record for row 33, so the call returns an empty list.
    EXPECT_TRUE(RenderGridRow(16, 33).isEmpty());
}

TEST_F(RowRender, ContactRingFollowsVibrationFlag) {
    ContactInfo& k = Data.ContactTable[9999];
    k.Used = 1;
    k.Number = 1234567;
    k.Ring = 2;
    k.CallType = 1;
    k.Name = "Dispatch";
    k.City = "Town";
    // Grid row 10000 maps to ContactTable[9999], the last record. Ring 2 shows "RING0" until
    // InitExtFlags[8] is set, after which it shows "RING2".
    QStringList row = RenderGridRow(5, 10000);
    EXPECT_EQ(row.mid(0, 5), QStringList({"1234567", "RING0", "Dispatch", "Town", "GRP"}));
    InitExtFlags[8] = 1;
    EXPECT_EQ(RenderGridRow(5, 10000)[1], "RING2");
}

TEST_F(RowRender, ListsWithMembersSlotsAndCodes) {
    // Group list: member names joined without separator; unused contacts add nothing.
    Data.ContactTable[0].Used = 1;
    Data.ContactTable[0].Name = "A";
    Data.ContactTable[1].Used = 1;
    Data.ContactTable[1].Name = "B";
    GCallInfo& g = Data.GCallTable[0];
    g.Used = 1;
    g.Name = "Ops";
    g.Count = 3;
    g.Members = {};
    g.Members[0] = 0;
    g.Members[1] = 5;
    g.Members[2] = 1;
    g.Members[3] = 1;  // beyond the count
    // Member 0 gives "A" and member 1 gives "B". Index 5 points to a contact not in use and adds
    // nothing, and Members[3] lies beyond Count and is ignored.
    EXPECT_EQ(RenderGridRow(15, 1), QStringList({"Ops", "3", "AB", ""}));

    // Scan list: priority slots and timings in tenths.
    ScanInfo& s = Data.ScanTable[0];
    s.Used = 1;
    s.Name = "Scan";
    s.Members.Count = 2;
    s.Options.ScanMode = 1;
    s.Options.Priority1 = 1;
    s.Options.Priority2 = 2;  // channel 0, not in use
    s.Options.Timing = {20, 31, 0, 5};
    // Scan mode 1 shows "CARRIER", priority 1 shows "SEL", and the timings 20, 31, 0 and 5 show as
    // 2.0, 3.1, 0.0 and 0.5.
    EXPECT_EQ(RenderGridRow(3, 1), QStringList({"Scan", "2", "CARRIER", "SEL", "", "2.0", "3.1", "0.0", "0.5", ""}));

    // Address book: digit count cuts the digits.
    CBInfo& b = Data.CBTable[0];
    b.Used = 1;
    b.Digits = "12345";
    b.DigitCount = 3;
    b.Name = "Home";
    // DigitCount 3 cuts "12345" to "123".
    EXPECT_EQ(RenderGridRow(4, 1), QStringList({"123", "Home", ""}));

    // Roaming channel not in use stays empty even with frequencies.
    Data.WanderCHTable[0].RxFreq = 440;
    EXPECT_EQ(RenderGridRow(7, 1), QStringList(QList<QString>(6)));
    Data.WanderCHTable[0].Used = 1;
    Data.WanderCHTable[0].ColourCode = 16;
    Data.WanderCHTable[0].TimeSlot = 1;
    // Colour code 16 shows "ANY" and time slot 1 shows "S2". The unset transmit frequency shows as
    // "0.00000".
    EXPECT_EQ(RenderGridRow(7, 1).mid(0, 4), QStringList({"440.00000", "0.00000", "ANY", "S2"}));

    // Message box 3 has no first-code column; CR LF shows as "|".
    SMSInfo& m = Data.SMSBox3Table[0];
    m.Used = 1;
    m.Number = 42;
    m.Code1 = 1;
    m.Code2 = 1;
    m.Text = "Hi\r\nthere";
    // Code2 of 1 shows "C1" in the second column, which is the only code column this box has.
    EXPECT_EQ(RenderGridRow(11, 1), QStringList({"42", "", "C1", "Hi|there", ""}));
}

TEST_F(RowRender, TablesWithoutUsedFlag) {
    Data.EMGCode1Table[0].Code = 0xAB;
    Data.EMGCode1Table[0].Key = 65535;
    const QStringList code = RenderGridRow(16, 1);
    // These tables have no used flag, so the rows are always rendered. The code is shown as four
    // upper-case hex digits.
    EXPECT_EQ(code[0], "00AB");
    EXPECT_EQ(code[1], GetCodeKeyText(65535));
    Data.AutoRepFreqTable[0] = 0.0005;
    Data.AutoRepFreqTable[1] = 5;
    // An offset below 0.001 MHz shows as empty, following FormatOffsetMHz.
    EXPECT_EQ(RenderGridRow(18, 1)[0], "");
    EXPECT_EQ(RenderGridRow(18, 2)[0], "5.00000 MHz");
    Data.EMGCodeTable[0].KeyId = 0;
    Data.EMGCodeTable[0].Key = "ABCD";
    const QStringList key = RenderGridRow(19, 1);
    // KeyId 0 shows the 39006 text, and any other id shows as its number.
    EXPECT_EQ(key[0], "NOID");
    EXPECT_EQ(key[1].size(), 64);  // stored text, fill included
    EXPECT_TRUE(key[1].startsWith("ABCD "));
    Data.EMGCodeTable[1].KeyId = 7;
    EXPECT_EQ(RenderGridRow(19, 2)[0], "7");
    // Kinds 13, 14 and 17 render only empty cells.
    for (int kind : {13, 14, 17}) EXPECT_EQ(RenderGridRow(kind, 1).join(""), "") << kind;
}

TEST_F(RowRender, RedrawRequestsIgnoreRowsOutsideTheGrid) {
    // RecordingViews captures the redraw requests that pass the range checks. Row 0, row 257 of
    // the channel grid, grid 20 and grid -1 are dropped, leaving one row, one grid and one full
    // redraw.
    testenv::RecordingViews views;
    ShowGridRow(0, 0);
    ShowGridRow(0, 257);
    ShowGridRow(20, 1);
    ShowGridRow(5, 10000);
    ReShow_GridData(19);
    ReShow_GridData(-1);
    ShowListByData();
    EXPECT_EQ(views.rows, (std::vector<std::pair<int, int>>{{5, 10000}}));
    EXPECT_EQ(views.grids, std::vector<int>{19});
    EXPECT_EQ(views.fullRedraws, 1);
}

}  // namespace
