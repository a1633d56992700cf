// The registration of every list's unit: one line per list.
#include <array>

#include "listio/contactlist.h"
#include "listio/listunit.h"

ListUnit* FindListUnit(int listType) {
    static const std::array<ListUnit*, kListTypeCount> units = [] {
        std::array<ListUnit*, kListTypeCount> u{};
        auto add = [&u](ListUnit& unit) { u[static_cast<size_t>(unit.Type())] = &unit; };
        add(ContactListUnit());
        return u;
    }();
    if (listType < 0 || listType >= kListTypeCount) return nullptr;
    return units[static_cast<size_t>(listType)];
}
