#pragma once
// Member-list compaction and the write checks on the global tables.
#include <cstdint>
#include <span>

// True when no record of the table is in use (used flag above 0).
bool IsPersonTableEmpty();
bool IsContactTableEmpty();
bool IsZoneTableEmpty();

// Compacts the first count members in place: of equal values the earliest
// stays and the later ones become -1, then the valid values (0 or more) move
// to the front in their original order and the empty slots go behind them;
// count becomes the number of valid values. Values beyond count are neither
// read nor changed. A count larger than the array throws std::out_of_range.
void CompactIndexList(int16_t& count, std::span<int16_t> members);

// The same over the parallel channel and zone slots of a scan list: a
// channel that occurs earlier clears both slots of its later occurrence, and
// pairs move together.
void CompactIndexPairs(int16_t& count, std::span<int16_t> channels, std::span<int16_t> zones);

// Compacts the member lists of every zone and scan list in use in Data.
void CompactMemberLists();
