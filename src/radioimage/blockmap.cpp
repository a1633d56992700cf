#include "radioimage/blockmap.h"

#include <algorithm>
#include <cstring>

#include "radioimage/image.h"
#include "radioimage/zeroarea.h"

int BlockMarkChanged = 0;
int BlockMarkAll = -1;
int EpmAreaFlags[18] = {};
int EpmAreaExtra = 0;

namespace {

ZeroArea g_map(kMapBlocks);
ZeroArea g_epm(kMapBlocks);

uint8_t ImageAt(uint32_t addr) { return addr < kImageSize ? ImageBuffer()[addr] : 0; }

uint32_t Le32(uint32_t addr) {
    return uint32_t(ImageAt(addr)) | uint32_t(ImageAt(addr + 1)) << 8 | uint32_t(ImageAt(addr + 2)) << 16 |
           uint32_t(ImageAt(addr + 3)) << 24;
}

bool BitSet(uint32_t bitmap, int n) { return (ImageAt(bitmap + uint32_t(n / 8)) >> (n % 8)) & 1; }

// Blocks [first, last] clipped to the map; false when nothing is left.
bool BlockRange(int64_t addr, int64_t len, int64_t& first, int64_t& last) {
    if (len <= 0) return false;
    first = addr / 16;
    last = (addr + len - 1) / 16;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, kMapBlocks - 1);
    return first <= last;
}

struct Area {
    uint32_t addr;
    uint32_t len;
};

// The fixed areas read in pass 2 of a read job.
constexpr Area kPass2Areas[] = {
    {0x1042000, 32},  {0x1042080, 8},   {0x24C0C80, 16},   {0x24C0D00, 512}, {0x24C1000, 128}, {0x24C1080, 16},
    {0x24C1090, 64},  {0x24C1280, 16},  {0x24C1290, 16},   {0x24C2600, 16},  {0x24C1300, 2},   {0x24C1320, 32},
    {0x24C1340, 2},   {0x24C1400, 32},  {0x24C1440, 48},   {0x24C1D00, 160}, {0x24C1700, 64},  {0x24C1800, 1280},
    {0x24C1500, 32},  {0x24C4000, 16384}, {0x2500000, 256}, {0x2501000, 96}, {0x2501080, 64},  {0x2500500, 256},
    {0x25C0000, 1568}, {0x25C0B00, 4},  {0x25C0B10, 32},
};

constexpr uint32_t kContactBitmap = 0x2640000;
constexpr uint32_t kContactSlots = 0x2600000;
constexpr int kContacts = 10000;

}  // namespace

uint8_t* CommBlockMap() { return g_map.Data(); }
uint8_t* EpmBlockMap() { return g_epm.Data(); }
void ClearCommBlockMap() { g_map.Clear(); }

void InitEpmAreaFlags() {
    for (int& f : EpmAreaFlags) f = 1;
    EpmAreaExtra = 0;
}

void MarkCommBlocks(int64_t addr, int64_t len, int pass) {
    int64_t first, last;
    if (!BlockRange(addr, len, first, last)) return;
    std::memset(CommBlockMap() + first, pass, size_t(last - first + 1));
}

void PlanPass3(long jobType) {
    MarkCommBlocks(0x2FA0020, 16, 3);
    if (jobType == 1 && CommScope[1] != 0) MarkCommBlocks(kContactBitmap, 1250, 3);
    if (jobType == 1 && CommScope[0] != 0) MarkCommBlocks(0x44C0000, 8, 3);
}

void PlanPass2(long jobType) {
    if (jobType == 1 && CommScope[1] != 0) {
        for (int n = 0; n < kContacts; ++n)
            if (!BitSet(kContactBitmap, n)) MarkCommBlocks(kContactSlots + 4 * n, 4, 2);
        for (const Area& a : kPass2Areas) MarkCommBlocks(a.addr, a.len, 2);
    } else if (jobType == 3) {
        MarkCommBlocks(0x2FA0000, 256, 1);
    }
}

void PlanPass1() {
    if (CommScope[0] != 0) {
        // The radio's own contact list: pages of 0x40000 up to its end address.
        uint32_t end = Le32(0x44C0004);
        if (end >= 0x80000000u) end = 0;
        end = std::min<uint32_t>(end, kImageSize - 1);
        for (uint32_t p = 0x4500000; p <= end; p += 0x40000) {
            const uint32_t len = p + 100000 >= end ? end - p + 1 : 100000;
            MarkCommBlocks(p, len, 1);
        }
    }
    if (CommScope[1] == 0) return;
    // Every used contact whose slot names a record 0..9999 (the radio may hold
    // gaps, so the walk does not stop at the first free contact).
    for (int n = 0; n < kContacts; ++n) {
        if (BitSet(kContactBitmap, n)) continue;
        const uint32_t v = Le32(kContactSlots + 4 * uint32_t(n));
        if (v >= uint32_t(kContacts)) continue;
        MarkCommBlocks(0x2680000 + (v / 1000) * 0x40000 + (v % 1000) * 100, 100, 1);
    }
    for (int j = 0; j < 100; ++j)
        if (BitSet(0x24C0C80, j)) MarkCommBlocks(0x24C0000 + 32 * j, 32, 1);
    for (int k = 0; k < 24; ++k)
        if (BitSet(0x24C1280, k)) MarkCommBlocks(0x24C1100 + 16 * k, 16, 1);
    for (int l = 0; l < 16; ++l)
        if (BitSet(0x24C2600, l)) MarkCommBlocks(0x24C2400 + 32 * l, 32, 1);
    for (int z = 0; z < 16; ++z)
        if (BitSet(0x24C1300, z)) {
            MarkCommBlocks(0x1000000 + 512 * z, 32, 1);
            MarkCommBlocks(0x2540000 + 32 * z, 32, 1);
        }
    for (int i = 0; i < 250; ++i)
        if (BitSet(0x24C1320, i)) MarkCommBlocks(0x2580000 + 32 * i, 32, 1);
    for (int s = 0; s < 16; ++s)
        if (BitSet(0x24C1340, s)) {
            const uint32_t a = 0x1080000 + (s / 16) * 0x40000 + (s % 16) * 512;
            MarkCommBlocks(a, 96, 1);
            MarkCommBlocks(a + 132, 32, 1);
        }
    for (int c = 0; c < 256; ++c)
        if (BitSet(0x24C1500, c)) MarkCommBlocks(0x800000 + (c / 128) * 0x40000 + (c % 128) * 64, 64, 1);
    for (int g = 0; g < 250; ++g)
        if (BitSet(0x25C0B10, g)) MarkCommBlocks(0x2980000 + 512 * g, 292, 1);
    for (int w = 0; w < 250; ++w)
        if (BitSet(0x1042000, w)) MarkCommBlocks(0x1040000 + 32 * w, 32, 1);
    for (int r = 0; r < 64; ++r)
        if (BitSet(0x1042080, r)) MarkCommBlocks(0x1043000 + 128 * r, 128, 1);
}

int32_t NextMarkedBlock(int32_t addr, int pass) {
    if (addr < 0) addr = 0;
    const int64_t start = addr / 16;
    if (start >= kMapBlocks) return -16;
    const uint8_t* map = CommBlockMap();
    const void* hit = std::memchr(map + start, pass, size_t(kMapBlocks - start));
    if (!hit) return -16;
    return int32_t((static_cast<const uint8_t*>(hit) - map) * 16);
}

int32_t CountMarkedBlocks(int pass) {
    const uint8_t* map = CommBlockMap();
    return int32_t(std::count(map, map + kMapBlocks, uint8_t(pass)));
}

bool ShouldMarkArea(int flag) { return BlockMarkAll != 0 || (flag > 0 && BlockMarkChanged != 0); }

void MarkTouchedBlocks(int64_t addr, int64_t len) {
    int64_t first, last;
    if (!BlockRange(addr, len, first, last)) return;
    for (int64_t b = first; b <= last; ++b) {
        if (BlockMarkAll != 0)
            CommBlockMap()[b] = 1;
        else
            EpmBlockMap()[b] = 1;
    }
}

void ClearEpmBlockMap() { g_epm.Clear(); }
