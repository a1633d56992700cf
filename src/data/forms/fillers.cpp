/*
 * Copies pick items and list rows, built from the data in data/picklists, into Qt widgets. The
 * Show routines clear the widget before filling it, while the Add routines append. Member editors
 * fill the member view first, because the scan editor works out its available list by reading back
 * what the member view holds.
 */
#include "data/forms/fillers.h"

#include <QComboBox>
#include <QTreeWidget>

#include "common/forms/listctl.h"
#include "data/picklists.h"

namespace {

void AddItems(QComboBox* combo, const PickItems& items) {
    // Each item's data is its number, stored as a qlonglong QVariant.
    for (const PickItem& i : items) combo->addItem(i.Text, QVariant::fromValue<qlonglong>(i.Data));
}

void SetItems(QComboBox* combo, const PickItems& items) {
    combo->clear();
    AddItems(combo, items);
}

void AddRows(QTreeWidget* lv, const ListRows& rows) {
    for (const ListRow& r : rows) {
        auto* item = new QTreeWidgetItem();
        item->setText(0, r.Text);
        // Each of the three columns keeps its own key under kListKeyRole beside its text; column 2
        // holds the sort text.
        item->setData(0, kListKeyRole, r.Key);
        item->setText(1, r.Name);
        item->setData(1, kListKeyRole, r.NameKey);
        item->setText(2, r.SortText);
        item->setData(2, kListKeyRole, r.SortKey);
        lv->addTopLevelItem(item);
    }
}

void SetRows(QTreeWidget* lv, const ListRows& rows) {
    lv->clear();
    AddRows(lv, rows);
}

// The rows a list view holds, as far as the fillers compare them.
ListRows RowsOf(QTreeWidget* lv) {
    // Only the first two texts are copied; keys and the sort column stay default, so comparisons
    // on these rows see only the text and the name.
    ListRows rows;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lv->topLevelItem(i);
        ListRow r;
        r.Text = it->text(0);
        r.Name = it->text(1);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

void ShowCBL_Channel(QComboBox* combo, int type, const QString& firstText) {
    SetItems(combo, ChannelPickItems(type, firstText));
}
void FillChannelCombo(QComboBox* combo, int type, const QString& firstText) {
    SetItems(combo, ChannelComboItems(type, firstText));
}
void ShowCBL_Zone(QComboBox* combo) { SetItems(combo, ZonePickItems()); }
void ShowCBL_GroupList(QComboBox* combo) { SetItems(combo, GroupListPickItems()); }
void ShowCBL_ScanList(QComboBox* combo) { SetItems(combo, ScanListPickItems()); }
void ShowCBL_RadioId(QComboBox* combo) { SetItems(combo, RadioIdPickItems()); }
void ShowCBL_DtmfId(QComboBox* combo) { SetItems(combo, DtmfIdItems()); }
void ShowCBL_2ToneId(QComboBox* combo) { SetItems(combo, TwoToneIdItems()); }
void ShowCBL_5ToneId(QComboBox* combo) { SetItems(combo, FiveToneIdItems()); }
void AddCBL_DtmfId(QComboBox* combo) { AddItems(combo, DtmfIdItems()); }
void AddCBL_2ToneId(QComboBox* combo) { AddItems(combo, TwoToneIdItems()); }
void AddCBL_5ToneId(QComboBox* combo) { AddItems(combo, FiveToneIdItems()); }
void ShowCBL_RoamZone(QComboBox* combo, const QString& firstText) {
    SetItems(combo, RoamZonePickItems(firstText));
}

void ShowLV_ZoneAvail(QTreeWidget* lv) { SetRows(lv, ZoneAvailRows()); }

void ShowLV_ZoneMembers(QTreeWidget* availLv, QTreeWidget* memberLv, const MemberList<kZoneMemberCount>& members) {
    // ZoneMemberRows returns both row sets in one result; each view is cleared and refilled from
    // its own part.
    const MemberRows rows = ZoneMemberRows(members);
    SetRows(memberLv, rows.Members);
    SetRows(availLv, rows.Avail);
}

void ShowLV_ScanAvail(QTreeWidget* availLv, QTreeWidget* memberLv) {
    // The available scan rows depend on the rows the member view holds now, so this must run after
    // that view is filled.
    SetRows(availLv, ScanAvailRows(RowsOf(memberLv)));
}

void ShowLV_ScanMembers(QTreeWidget* availLv, QTreeWidget* memberLv, const ScanMembers& members) {
    SetRows(memberLv, ScanMemberRows(members));
    // Order matters here: the member view is set first, so that ShowLV_ScanAvail reads the new
    // members and not the old ones.
    ShowLV_ScanAvail(availLv, memberLv);
}

void ShowLV_RoamAvail(QTreeWidget* lv) { SetRows(lv, RoamAvailRows()); }

void ShowLV_RoamMembers(QTreeWidget* availLv, QTreeWidget* memberLv, int count,
                        std::span<const int16_t> members) {
    const MemberRows rows = RoamMemberRows(count, members);
    SetRows(memberLv, rows.Members);
    SetRows(availLv, rows.Avail);
}

bool NotInListView(QTreeWidget* lv, const QString& name, const QString& text) {
    // Reads the view back through RowsOf, so only the texts shown in columns 0 and 1 take part.
    return NotInRows(RowsOf(lv), name, text);
}
