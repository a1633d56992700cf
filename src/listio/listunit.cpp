#include "listio/listunit.h"

#include <algorithm>
#include <array>

#include "listio/csvline.h"

namespace {

struct ListTypeInfo {
    int32_t capacity;
    int16_t columns;          // ColumnMap upper bound n, SameName <= 0
    int16_t columnsSameName;  // n with SameName > 0
    int16_t nameBytes;
};

// Per ListType 0..15: capacity, the ColumnMap bounds of the plain layout and
// the byte limit of a numbered name.
constexpr std::array<ListTypeInfo, kListTypeCount> kInfo{{
    {256, 32, 33, 16},    // 0 channels
    {250, 2, 2, 16},      // 1 radio IDs
    {16, 4, 10, 16},      // 2 zones
    {16, 11, 17, 16},     // 3 scan lists
    {-1, 2, 2, 0},        // 4 analog address book
    {10000, 9, 9, 16},    // 5 digital contacts
    {-1, 1, 1, 0},        // 6 preset messages
    {-1, 2, 2, 0},        // 7 FM radio
    {250, 2, 3, 0},       // 8 receive group lists
    {100, 4, 4, 0},       // 9 five-tone codes
    {24, 3, 3, 0},        // 10 two-tone codes
    {16, 1, 1, 0},        // 11 DTMF codes
    {4, 2, 2, 0},         // 12 quick calls
    {32, 1, 1, 0},        // 13 status texts
    {18, 6, 7, 0},        // 14 one-touch keys
    {-1, 0, 0, 16},       // 15 digital contacts, second layout
}};

bool InRange(int listType) { return listType >= 0 && listType < kListTypeCount; }

}  // namespace

int32_t GetListCapacity(int listType) { return InRange(listType) ? kInfo[listType].capacity : -1; }

bool IsListSkipped(int listType) {
    return listType == listtype::AddressBook || listType == listtype::PresetMessages ||
           listType == listtype::FmRadio || listType == listtype::ContactsSecondLayout;
}

int ColumnMapSize(int listType) {
    if (!InRange(listType)) return 0;
    return 1 + std::max(kInfo[listType].columnsSameName, kInfo[listType].columns);
}

int GetListNameLength(int listType) { return InRange(listType) ? kInfo[listType].nameBytes : 0; }

std::optional<int32_t> ListUnit::StoredId(int16_t field, const QString& text) const {
    (void)field;
    return ReadInt<int32_t>(text, nullptr);
}
