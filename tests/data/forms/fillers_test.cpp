/*
 * Checks the routines that fill combo boxes, and the available and member tree views of scan, zone
 * and roaming lists, from the global Data. The fixture adds a language file holding the None and
 * Off texts and gives both trees three columns. Items and Rows flatten a combo or tree into
 * strings, so a whole fill, including what a routine must clear first, is compared in one
 * expectation.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>

#include "../refs_fixture.h"
#include "common/forms/listctl.h"
#include "data/forms/fillers.h"

using namespace refsfix;

namespace {

class Fillers : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        home_.writeLanguage("english.ini", "[OTHER]\n20089=None\n29998=Off\n");
        for (QTreeWidget* lv : {&avail_, &members_}) lv->setColumnCount(3);
    }
    testenv::TempHome home_;
    QComboBox combo_;
    QTreeWidget avail_, members_;
};

QStringList Items(const QComboBox& c) {
    QStringList out;
    // Each item as its text, "=", and its data as a number.
    for (int i = 0; i < c.count(); ++i) out << c.itemText(i) + "=" + QString::number(c.itemData(i).toLongLong());
    return out;
}

QStringList Rows(const QTreeWidget& lv) {
    QStringList out;
    for (int i = 0; i < lv.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lv.topLevelItem(i);
        // Each row as key and text of its three columns, joined with "|".
        out << QStringList{it->data(0, kListKeyRole).toString(), it->text(0), it->data(1, kListKeyRole).toString(),
                           it->text(1), it->data(2, kListKeyRole).toString(), it->text(2)}
                   .join('|');
    }
    return out;
}

}  // namespace

TEST_F(Fillers, ComboBoxes) {
    Channel(3, "Three");
    Channel(8, "Eight");
    Channel(5, "Odd", 1);
    combo_.addItem("stale");
    FillChannelCombo(&combo_, -1, "Off");
    // The stale item is cleared; "Off" comes first with data 0, then the used channels in index
    // order with data index + 1 (channel 3 gives 4).
    EXPECT_EQ(Items(combo_), (QStringList{"Off=0", "Three=4", "Odd=6", "Eight=9"}));
    // Filter 0 leaves out the channel created with a last argument of 1, and ShowCBL_Channel with
    // 1 lists only that one.
    FillChannelCombo(&combo_, 0, "");
    EXPECT_EQ(Items(combo_), (QStringList{"Three=4", "Eight=9"}));
    ShowCBL_Channel(&combo_, 1, "");
    EXPECT_EQ(Items(combo_), (QStringList{"Odd=6"}));

    Contact(0, "K", 1, 1);
    GroupList(0, "Empty", {});
    GroupList(1, "Full", {0});
    ShowCBL_GroupList(&combo_);
    // The group list without members is not offered; "None" comes first.
    EXPECT_EQ(Items(combo_), (QStringList{"None=0", "Full=0"}));

    // The AddCBL_ routines append after the caller's own items.
    Data.SettingsData.DTMFSet.Codes[1].Length = 2;
    combo_.clear();
    combo_.addItem("Own");
    // The AddCBL_ call keeps "Own" at the top, while the ShowCBL_ call empties the combo before
    // filling.
    AddCBL_DtmfId(&combo_);
    EXPECT_EQ(Items(combo_), (QStringList{"Own=0", "2=0"}));
    ShowCBL_DtmfId(&combo_);
    EXPECT_EQ(Items(combo_), (QStringList{"2=0"}));
}

TEST_F(Fillers, ScanListViews) {
    Channel(7, "C7");
    Channel(2, "C2");
    Zone(2, "Z2", {7});
    Zone(0, "Z0", {7, 2});
    avail_.addTopLevelItem(new QTreeWidgetItem(QStringList{"stale"}));
    ScanMembers m;
    m.Count = 1;
    m.Channels[0] = 2;
    ShowLV_ScanMembers(&avail_, &members_, m);
    // Member rows take their numbers from the channel index plus one (channel 2 shows as 3, sort
    // key 0003); the available view lists the remaining used channel only.
    EXPECT_EQ(Rows(members_), (QStringList{"N3|3|C0|C2|S0|0003"}));
    EXPECT_EQ(Rows(avail_), (QStringList{"N8|8|C0|C7|S0|0008"}));

    // The match is exact on name and number: a different case or a leading zero counts as not in
    // the view, and an empty view contains nothing.
    EXPECT_FALSE(NotInListView(&avail_, "C7", "8"));
    EXPECT_TRUE(NotInListView(&avail_, "c7", "8"));
    EXPECT_TRUE(NotInListView(&avail_, "C7", "08"));
    QTreeWidget empty;
    EXPECT_TRUE(NotInListView(&empty, "", ""));
}

TEST_F(Fillers, ZoneAndRoamListViews) {
    for (int i : {0, 1, 2}) Channel(i, QStringLiteral("C%1").arg(i));
    Zone(0, "Z", {2, 0, 2});
    ShowLV_ZoneMembers(&avail_, &members_, Data.ZoneTable[0].Members);
    // Members keep their stored order, with the repeated channel 2 shown once; the available view
    // holds only the channel that is no member.
    EXPECT_EQ(Rows(members_), (QStringList{"N3|3|C3|C2|S3|0003", "N1|1|C1|C0|S1|0001"}));
    EXPECT_EQ(Rows(avail_), (QStringList{"N2|2|C2|C1|S2|0002"}));
    ShowLV_ZoneAvail(&avail_);
    EXPECT_EQ(avail_.topLevelItemCount(), 3);

    Data.WanderCHTable[1].Used = 1;
    Data.WanderCHTable[1].Name = "W";
    RomaZoneInfo& rz = Data.RomaZoneTable[0];
    rz.Members.Count = 2;
    rz.Members.Members[0] = 1;
    rz.Members.Members[1] = 5;  // not in use: not shown
    // Member 5 is not in use and is not shown; the only used roaming channel is already a member,
    // so nothing is left available.
    ShowLV_RoamMembers(&avail_, &members_, rz.Members.Count, rz.Members.Members);
    EXPECT_EQ(Rows(members_), (QStringList{"N2|2|C2|W|S2|0002"}));
    EXPECT_EQ(avail_.topLevelItemCount(), 0);
    ShowLV_RoamAvail(&avail_);
    EXPECT_EQ(avail_.topLevelItemCount(), 1);
}
