/*
 * Applies one radio-slot-to-table map to the channels, one-touch keys and group lists, one pass
 * over each table. Lookup returns -1 for a slot outside the map, so such references are skipped
 * just like unmapped ones.
 */
#include "radiolink/contactmap.h"

#include "data/dataset.h"

namespace {

int32_t Lookup(const std::vector<int32_t>& map, int64_t r) {
    if (r < 0 || r >= int64_t(map.size())) return -1;
    return map[size_t(r)];
}

}  // namespace

void MapAllRadioContactRefs(const std::vector<int32_t>& map) {
    for (CHInfo& c : Data.CHTable) {
        if (c.Used <= 0 || c.RelinkContact < 0) continue;
        const int32_t pos = Lookup(map, c.RelinkContact);
        if (pos < 0) continue;
        c.Contact = pos;
        c.RelinkContact = -1;
    }
    for (OneKeyInfo& k : Data.SettingsData.OneKeySet.Keys) {
        if (k.Kind != 2) continue;
        // One-touch targets are 1-based: target 5 looks up slot 4, and if map[4] is 9 the key
        // stores 10.
        const int32_t pos = Lookup(map, int64_t(k.Target) - 1);
        if (pos >= 0) k.Target = pos + 1;
    }
    for (GCallInfo& g : Data.GCallTable) {
        if (g.Used <= 0) continue;
        // The count is capped at kGCallMemberCount, so a larger stored count never reads past
        // Members.
        const int count = std::min<int>(g.Count, kGCallMemberCount);
        for (int i = 0; i < count; ++i) {
            const int32_t pos = Lookup(map, g.Members[size_t(i)]);
            if (pos >= 0) g.Members[size_t(i)] = pos;
        }
    }
}
