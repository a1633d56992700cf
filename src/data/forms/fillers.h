#pragma once
// Fill the dialogs' combo boxes and list views from the working data. What
// is offered comes from data/picklists.h; these routines only put it into
// the widgets. Combo item data is a 32-bit integer; a list view is a
// QTreeWidget whose item key is the Qt::UserRole data of column 0 and whose
// sub-item keys are that of columns 1 and 2 (common/forms/listctl.h).
#include <QString>
#include <cstdint>
#include <span>

#include "data/records.h"

class QComboBox;
class QTreeWidget;

// Combo boxes; every ShowCBL_ routine and FillChannelCombo clear the box
// first, the AddCBL_ routines append.
void ShowCBL_Channel(QComboBox* combo, int type, const QString& firstText);
void FillChannelCombo(QComboBox* combo, int type, const QString& firstText);
void ShowCBL_Zone(QComboBox* combo);
void ShowCBL_GroupList(QComboBox* combo);
void ShowCBL_ScanList(QComboBox* combo);
void ShowCBL_RadioId(QComboBox* combo);
void ShowCBL_DtmfId(QComboBox* combo);
void ShowCBL_2ToneId(QComboBox* combo);
void ShowCBL_5ToneId(QComboBox* combo);
void AddCBL_DtmfId(QComboBox* combo);
void AddCBL_2ToneId(QComboBox* combo);
void AddCBL_5ToneId(QComboBox* combo);
void ShowCBL_RoamZone(QComboBox* combo, const QString& firstText);

// List views of the member editors.
void ShowLV_ZoneAvail(QTreeWidget* lv);
void ShowLV_ZoneMembers(QTreeWidget* availLv, QTreeWidget* memberLv, const MemberList<kZoneMemberCount>& members);
// Clears availLv only; offers the channels of the zones in use that memberLv
// does not hold.
void ShowLV_ScanAvail(QTreeWidget* availLv, QTreeWidget* memberLv);
void ShowLV_ScanMembers(QTreeWidget* availLv, QTreeWidget* memberLv, const ScanMembers& members);
void ShowLV_RoamAvail(QTreeWidget* lv);
void ShowLV_RoamMembers(QTreeWidget* availLv, QTreeWidget* memberLv, int count,
                        std::span<const int16_t> members);

// True when no item of lv has this text and this name (its first sub-item).
bool NotInListView(QTreeWidget* lv, const QString& name, const QString& text);
