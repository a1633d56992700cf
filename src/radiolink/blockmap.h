#pragma once
// The block map: for every 16-byte block of the 128 MiB radio address space,
// the pass (3, 2 or 1) in which a job transfers it, 0 when it is not
// transferred. A read job runs pass 3 (password block, contact bitmap), pass 2
// (the other bitmaps, the contact slots, the fixed settings areas) and pass 1
// (the records that those name as used); a write job reads pass 3, then builds
// the image and writes the blocks the packers marked as its pass 1.
// Also the marking of blocks to write and the export's own block map.
#include <cstdint>

constexpr int32_t kMapBlocks = 0x800000;  // 8,388,608 blocks

uint8_t* CommBlockMap();       // kMapBlocks entries
uint8_t* EpmBlockMap();        // kMapBlocks entries, 1 = touched by a selected area
extern int CommPass;           // the pass being transferred; below 1 when none is left
extern int32_t CommPassBlocks; // blocks of the current progress pass
extern int32_t CommPassDone;   // of those, sent so far
extern int CommPercent;        // percentage last shown

// Clears the map, plans pass 3 for the job, CommPass := 3, CommAddress := -16.
void InitCommBlockMap(long jobType);
// Moves to the next pass and plans it; false when none is left.
bool NextCommPass(long jobType);
// First block at or after addr whose mark equals CommPass; -16 when none.
int32_t NextMarkedBlock(int32_t addr);
bool IsProgressPass(long jobType);
void CommProgressTick();
void CountPassBlocks();
// Marks every block holding a byte of [addr, addr+len) with the pass; blocks
// outside the map are left alone.
void MarkCommBlocks(int64_t addr, int64_t len, int pass);
void PlanPass3(long jobType);
void PlanPass2(long jobType);
void PlanPass1();

// Marking by the packers: into CommBlockMap (pass 1) while BlockMarkAll is
// set, else into EpmBlockMap.
void MarkTouchedBlocks(int64_t addr, int64_t len);
bool ShouldMarkArea(int flag);
void ClearEpmBlockMap();
