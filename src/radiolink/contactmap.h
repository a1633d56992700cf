#pragma once
// Re-linking of contact references after a read from the radio. The radio
// names contacts by their slot; after every contact is placed in the table,
// one map from radio slot to table position is applied once to the channels,
// the one-touch contact calls and the receive group lists.
#include <cstdint>
#include <vector>

// map[r] is the table position of radio contact r, -1 when r names no contact
// that was read. Channels whose radio contact to re-link is r take contact
// map[r] and have nothing left to re-link; one-touch keys of call type 2 whose
// contact number is r + 1 take map[r] + 1; members of used group lists equal
// to r become map[r]. References to an r without an entry stay as they are.
void MapAllRadioContactRefs(const std::vector<int32_t>& map);
