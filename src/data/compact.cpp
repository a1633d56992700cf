/*
 * Removes duplicate and empty entries from the member lists of the zones and scan lists in the
 * global Data, and tests whether the person, contact and zone tables hold any record in use.
 * Compact checks the count, LayOut marks duplicates and works out the new order, and Apply moves
 * the values into that order, along with the zone slots of a scan list.
 */
#include "data/compact.h"

#include <stdexcept>
#include <vector>

#include "data/dataset.h"

namespace {

template <class T>
bool NoneUsed(const T& table) {
    for (const auto& r : table)
        if (r.Used > 0) return false;
    return true;
}

// Marks later duplicates of channel values empty; then returns the order in
// which the positions 0..count-1 are to be laid out: valid ones first, in
// their order, then the empty ones, in theirs.
std::vector<int> LayOut(int count, std::span<int16_t> values, std::span<int16_t> partner) {
    // Each later position is checked against every earlier one, so the first occurrence stays:
    // [3,5,3,-1,5] becomes [3,5,-1,-1,-1].
    for (int p = count - 1; p >= 1; --p) {
        for (int q = 0; q < p; ++q) {
            if (values[p] == values[q]) {
                values[p] = -1;
                if (!partner.empty()) partner[p] = -1;
                break;
            }
        }
    }
    std::vector<int> order;
    order.reserve(count);
    for (int i = 0; i < count; ++i)
        if (values[i] >= 0) order.push_back(i);
    for (int i = 0; i < count; ++i)
        if (values[i] < 0) order.push_back(i);
    return order;
}

// A copy is needed because order rearranges positions within the same array.
void Apply(const std::vector<int>& order, std::span<int16_t> values) {
    std::vector<int16_t> copy(order.size());
    for (size_t k = 0; k < order.size(); ++k) copy[k] = values[order[k]];
    for (size_t k = 0; k < order.size(); ++k) values[k] = copy[k];
}

void Compact(int16_t& count, std::span<int16_t> values, std::span<int16_t> partner) {
    // This check comes before anything is changed, so a throw leaves both lists as they were.
    if (count > static_cast<int>(values.size()) || (!partner.empty() && count > static_cast<int>(partner.size())))
        throw std::out_of_range("member count larger than the member list");
    if (count <= 0) return;
    const std::vector<int> order = LayOut(count, values, partner);
    Apply(order, values);
    if (!partner.empty()) Apply(order, partner);
    // After the layout the valid values form a prefix: [-1,4,4] becomes [4,-1,-1], and count
    // becomes 1.
    int valid = 0;
    while (valid < count && values[valid] >= 0) ++valid;
    count = static_cast<int16_t>(valid);
}

}  // namespace

bool IsPersonTableEmpty() { return NoneUsed(Data.PersonTable); }
bool IsContactTableEmpty() { return NoneUsed(Data.ContactTable); }
bool IsZoneTableEmpty() { return NoneUsed(Data.ZoneTable); }

void CompactIndexList(int16_t& count, std::span<int16_t> members) { Compact(count, members, {}); }

void CompactIndexPairs(int16_t& count, std::span<int16_t> channels, std::span<int16_t> zones) {
    Compact(count, channels, zones);
}

void CompactMemberLists() {
    for (ZoneInfo& z : Data.ZoneTable)
        if (z.Used > 0) CompactIndexList(z.Members.Count, z.Members.Members);
    for (ScanInfo& s : Data.ScanTable)
        if (s.Used > 0) CompactIndexPairs(s.Members.Count, s.Members.Channels, s.Members.Zones);
}
