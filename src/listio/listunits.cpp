// The registration of every list's unit: one line per list.
#include <array>

#include "listio/channellist.h"
#include "listio/codelists.h"
#include "listio/contactlist.h"
#include "listio/grouplist.h"
#include "listio/onetouchlists.h"
#include "listio/radioidlist.h"
#include "listio/scanlist.h"
#include "listio/zonelist.h"
#include "listio/listunit.h"

// The table is filled once, on the first call, at the position each unit's own Type() reports. A
// later unit with the same type replaces an earlier one, and a type that no unit claims stays
// null.
ListUnit* FindListUnit(int listType) {
    static const std::array<ListUnit*, kListTypeCount> units = [] {
        std::array<ListUnit*, kListTypeCount> u{};
        auto add = [&u](ListUnit& unit) { u[static_cast<size_t>(unit.Type())] = &unit; };
        add(ChannelListUnit());
        add(RadioIdListUnit());
        add(ZoneListUnit());
        add(ScanListUnit());
        add(ContactListUnit());
        add(GroupListUnit());
        add(FiveToneCodeListUnit());
        add(TwoToneCodeListUnit());
        add(DtmfCodeListUnit());
        add(QuickCallListUnit());
        add(StatusMessageListUnit());
        add(OneTouchKeyListUnit());
        return u;
    }();
    // A type outside 0..kListTypeCount-1 gives null before the array is indexed.
    if (listType < 0 || listType >= kListTypeCount) return nullptr;
    return units[static_cast<size_t>(listType)];
}
