#pragma once
// The main window's grid state, shared with the list editors, and the row
// clipboard's per-list flags.
#include <QString>
#include <array>
#include <cstdint>

// GridListIndex of the grid shown (0..19).
extern int16_t EditListIndex;
// Page of row labels (label = page x 20000 + row); 0, nothing changes it.
extern int16_t EditSubIndex;
// Per grid: the 1-based record its editor works on.
extern std::array<int32_t, 20> EditRecordNo;
// Per grid: the column of the last double-click.
extern std::array<int32_t, 20> EditColumnNo;

// Sets all of the above to 0; run once at start-up.
void ResetGridState();

// The label of record n (1-based) of grid kind: channels above 256 are the
// VFOs ("VFO A", "VFO B"); list 13 has no labels; every other list shows
// page x 20000 + n.
QString GetRowLabel(int kind, long n, int page = 0);

// Per GridListIndex 0..18: true when the row clipboard holds a record copied
// from that list (at most one of the four SMS lists 9..12 is set).
extern std::array<bool, 19> ClipboardKind;

// Clears every clipboard flag (new data).
void ClearClipboardKinds();
