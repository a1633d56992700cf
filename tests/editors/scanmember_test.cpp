// The scan-list picker of the channel editor: the working copy of a
// channel's scan lists, choosing, order, limit and messages.
#include <gtest/gtest.h>

#include "chedit_fixture.h"
#include "editors/scanmember.h"

using chfix::ChEditTest;
using namespace testdata;

namespace {

std::array<uint8_t, 8> Slots(std::initializer_list<int> v) {
    std::array<uint8_t, 8> s;
    s.fill(255);
    int i = 0;
    for (int x : v) s[i++] = static_cast<uint8_t>(x);
    return s;
}

QStringList Texts(const std::vector<ScanPickRow>& rows) {
    QStringList l;
    for (const auto& r : rows) l << r.text;
    return l;
}

void SelectAvail(ScanMemberPicker& p, const QString& text) {
    p.availSel = -1;
    for (int i = 0; i < static_cast<int>(p.avail.size()); ++i)
        if (p.avail[i].text == text) p.availSel = i;
}

}  // namespace

TEST_F(ChEditTest, ScanWorkDropsRepeatsAndUnusedLists) {
    ScanList(3, "Four");
    ScanList(7, "Eight");
    ScanList(5, "");  // used but unnamed: does not count
    auto s = Slots({3, 3, 255, 7, 5, 20, 9, 255});
    LoadScanWork(s);
    EXPECT_EQ(ScanWorkCount, 2);
    EXPECT_EQ(s, Slots({3, 7}));
    EXPECT_EQ(ShowScanWork(), (QStringList{"Four", "Eight"}));

    // The channel editor compacts its working copy as soon as it shows it.
    Channel(0, "A").ScanLists = Slots({7, 12, 3});
    ChannelEditor ed = Open(1);
    EXPECT_EQ(ed.edit.ScanLists, Slots({7, 3}));
    EXPECT_EQ(ed.list1, (QStringList{"Eight", "Four"}));
}

TEST_F(ChEditTest, ScanPickerChoosesInOrder) {
    for (int k = 0; k < 10; ++k) ScanList(k, QStringLiteral("S%1").arg(k + 1));
    Channel(0, "A");
    ChannelEditor ed = Open(1);
    ui_.onForm("Frm_CH_ScanList", [] {
        ScanMemberPicker p;
        p.Load();
        EXPECT_TRUE(p.members.empty());
        EXPECT_EQ(p.avail.size(), 10u);
        SelectAvail(p, "003");
        p.MoveIn();
        SelectAvail(p, "001");
        p.MoveIn();
        p.Accept();
        return 1;
    });
    ed.ScanEditClick();
    EXPECT_EQ(ed.edit.ScanLists, Slots({2, 0}));
    EXPECT_EQ(ed.list1, (QStringList{"S3", "S1"}));
    // The stored channel changes only with the editor's own OK.
    EXPECT_EQ(Data.CHTable[0].ScanLists, Slots({}));
    ed.RequestMove(0);
    ed.Commit();
    EXPECT_EQ(Data.CHTable[0].ScanLists, Slots({2, 0}));

    // Cancel in the picker changes nothing.
    ui_.onForm("Frm_CH_ScanList", [] {
        ScanMemberPicker p;
        p.Load();
        p.members.clear();
        return 0;
    });
    ed = Open(1);
    ed.ScanEditClick();
    EXPECT_EQ(ed.edit.ScanLists, Slots({2, 0}));
    EXPECT_EQ(ed.list1.size(), 2);
}

TEST_F(ChEditTest, ScanPickerLimitOrderAndMessages) {
    for (int k = 0; k < 10; ++k) ScanList(k, QStringLiteral("S%1").arg(9 - k));
    ScanWorkCount = 0;
    ScanMemberPicker p;
    p.Load();
    p.MoveIn();
    p.Order(2);
    EXPECT_EQ(ui_.texts(), (QStringList{"Select a scan list", "Select a member"}));
    ui_.shown.clear();

    p.availSel = 0;
    for (int i = 0; i < 8; ++i) p.MoveIn();
    EXPECT_EQ(Texts(p.members), (QStringList{"001", "002", "003", "004", "005", "006", "007", "008"}));
    EXPECT_EQ(p.availSel, 0);
    p.MoveIn();  // full: nothing, no message
    EXPECT_EQ(p.members.size(), 8u);
    EXPECT_EQ(p.avail.size(), 2u);
    EXPECT_TRUE(ui_.shown.empty());

    // Up and Down swap with the neighbour; the selection follows.
    p.memberSel = 2;
    p.Order(2);
    EXPECT_EQ(Texts(p.members).mid(0, 3), (QStringList{"001", "003", "002"}));
    EXPECT_EQ(p.memberSel, 1);
    p.memberSel = 0;
    p.Order(2);  // first: nothing
    EXPECT_EQ(p.members[0].text, "001");
    p.memberSel = 7;
    p.Order(3);  // last: nothing
    EXPECT_EQ(p.members[7].text, "008");
    p.Order(1);  // by name: S9 (001) last
    EXPECT_EQ(p.members.back().text, "001");
    p.Order(0);
    EXPECT_EQ(p.members.front().text, "001");

    // A member given back takes its number place in the available list.
    p.memberSel = 4;
    p.MoveOut();
    EXPECT_EQ(Texts(p.avail), (QStringList{"005", "009", "010"}));
    EXPECT_EQ(p.memberSel, 4);
    p.Order(5);  // sorted once by name; later rows are appended
    EXPECT_EQ(Texts(p.avail), (QStringList{"010", "009", "005"}));
    p.memberSel = 0;
    p.MoveOut();
    EXPECT_EQ(Texts(p.avail).back(), "001");

    p.Accept();
    EXPECT_EQ(ScanWorkOK, -1);
    EXPECT_EQ(ScanWorkCount, 6);
    EXPECT_EQ(ScanWorkItems[0], 1);
}

TEST_F(ChEditTest, ScanPickerSortsNamesInTheListOrder) {
    const char* names[] = {"bravo", "Alpha", "charlie", "Bravo"};
    for (int k = 0; k < 4; ++k) ScanList(k, names[k]);
    ScanWorkCount = 0;
    ScanMemberPicker p;
    p.Load();
    p.Order(5);  // the available list by name: case ignored, equal names keep their order
    EXPECT_EQ(Texts(p.avail), (QStringList{"002", "001", "004", "003"}));
    for (const char* text : {"003", "001", "004", "002"}) {
        SelectAvail(p, text);
        p.MoveIn();
    }
    p.memberSel = 2;
    p.Order(1);  // the members by name; the selection follows its row
    EXPECT_EQ(Texts(p.members), (QStringList{"002", "001", "004", "003"}));
    EXPECT_EQ(p.members[static_cast<size_t>(p.memberSel)].text, "004");
}
