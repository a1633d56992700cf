#pragma once
// The passes of a radio job over the block map (radioimage/blockmap.h): the
// pass being transferred, the next block of it, and the progress shown while
// the counted passes run.
#include <cstdint>

extern int CommPass;           // the pass being transferred; below 1 when none is left
extern int32_t CommPassBlocks; // blocks of the current progress pass
extern int32_t CommPassDone;   // of those, sent so far
extern int CommPercent;        // percentage last shown

// Clears the map, plans pass 3 for the job, CommPass := 3, CommAddress := -16.
void InitCommBlockMap(long jobType);
// Moves to the next pass and plans it (a write builds its image before pass
// 1); false when none is left.
bool NextCommPass(long jobType);
// First block at or after addr marked with CommPass; -16 when none.
int32_t NextMarkedBlock(int32_t addr);
// The passes whose blocks move the progress bar: pass 1 of a read or a write,
// pass 2 of a read.
bool IsProgressPass(long jobType);
void CommProgressTick();
void CountPassBlocks();
