#pragma once
// The block map: for every 16-byte block of the 128 MiB radio address space,
// the pass (3, 2 or 1) in which a job transfers it, 0 when it is not
// transferred. A read job runs pass 3 (password block, contact bitmap), pass 2
// (the other bitmaps, the contact slots, the fixed settings areas) and pass 1
// (the records that those name as used); a write job reads pass 3, then builds
// the image and writes the blocks the packers marked as its pass 1. The plans
// below know where the image keeps what; the radio link walks the passes.
// Also the marking of blocks to write and the export's own block map.
#include <cstdint>

constexpr int32_t kMapBlocks = 0x800000;  // 8,388,608 blocks

uint8_t* CommBlockMap();  // kMapBlocks entries
uint8_t* EpmBlockMap();   // kMapBlocks entries, 1 = touched by a selected area
// Every block of the map back to 0 (not transferred).
void ClearCommBlockMap();

// Marks every block holding a byte of [addr, addr+len) with the pass; blocks
// outside the map are left alone.
void MarkCommBlocks(int64_t addr, int64_t len, int pass);
// First block at or after addr whose mark equals pass; -16 when none.
int32_t NextMarkedBlock(int32_t addr, int pass);
// Blocks marked with pass.
int32_t CountMarkedBlocks(int pass);

// The plans of the passes of a job (1 read, 2 write, 3 radio information):
// pass 3 the password block (and for a read the contact bitmap and the
// radio's contact-list header), pass 2 what the bitmaps read in pass 3 and
// the fixed areas name, pass 1 the records the bitmaps read before name.
void PlanPass3(long jobType);
void PlanPass2(long jobType);
void PlanPass1();

// The write marking mode: BlockMarkAll set, a write job marks every block the
// packers touch into CommBlockMap (pass 1); while the export window is open
// (BlockMarkAll 0, BlockMarkChanged set) the packers mark into EpmBlockMap
// only for the area groups whose entry of EpmAreaFlags is above 0.
extern int BlockMarkChanged;
extern int BlockMarkAll;
extern int EpmAreaFlags[18];  // area selections of the production-frequency export
extern int EpmAreaExtra;      // the value kept beside them
// Switches every area selection of the production-frequency export on.
void InitEpmAreaFlags();

// Marking by the packers: into CommBlockMap (pass 1) while BlockMarkAll is
// set, else into EpmBlockMap.
void MarkTouchedBlocks(int64_t addr, int64_t len);
bool ShouldMarkArea(int flag);
void ClearEpmBlockMap();
