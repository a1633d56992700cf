/*
 * Keeps two per-block byte maps over the radio address space: the pass marks the radio link walks,
 * and the export's map of touched blocks. A job calls PlanPass3, PlanPass2 and PlanPass1 in that
 * order, and each later plan reads from the image bitmaps and addresses that the earlier passes
 * brought in. Each plan marks ranges through MarkCommBlocks, and the link finds them with
 * NextMarkedBlock and CountMarkedBlocks. Packers mark what they write through MarkTouchedBlocks,
 * which picks one of the two maps by BlockMarkAll.
 */
#include "radioimage/blockmap.h"

#include <algorithm>
#include <cstring>

#include "radioimage/image.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"
#include "radioimage/passwordblock.h"
#include "radioimage/zeroarea.h"

int BlockMarkChanged = 0;
int BlockMarkAll = -1;
int EpmAreaFlags[18] = {};
int EpmAreaExtra = 0;

namespace {

// One byte per 16-byte block.
ZeroArea g_map(kMapBlocks);
ZeroArea g_epm(kMapBlocks);

uint32_t Le32(uint32_t addr) { return pack::ImageRecord(addr, 4).Le32(0); }

// Blocks [first, last] clipped to the map; false when nothing is left.
bool BlockRange(int64_t addr, int64_t len, int64_t& first, int64_t& last) {
    if (len <= 0) return false;
    // For addr 0x1F and len 2 the bytes 0x1F and 0x20 fall in blocks 1 and 2; a range that lies
    // wholly past the map leaves first above last and returns false.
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

// The fixed areas read in pass 2 of a read job: the bitmaps and the settings.
constexpr Area kPass2Areas[] = {
    {imap::kRoamChannelBitmap, 32}, {imap::kRoamZoneBitmap, 8},
    {imap::kFiveToneBitmap, 16},    {imap::FiveToneInfoAddr(0), 512},
    {imap::kFiveToneUserStd, 128},  // user standard, options, PTT-ID codes
    {imap::kDtmfOptions, 16},       {imap::DtmfSpecialAddr(0), 64},
    {imap::kTwoToneBitmap, 16},     {imap::kTwoToneOptions, 16},
    {imap::kTwoToneDecodeBitmap, 16}, {imap::kZoneBitmap, 2},
    {imap::kPersonBitmap, 32},      {imap::kScanBitmap, 2},
    {imap::kAlarmSettings, 32},     {imap::kAlarmContact, 48},
    {imap::kAlarmTones, 160},       {imap::kEmgCodes, 64},
    {imap::kEmgCodeKeys, 1280},     {imap::kChannelBitmap, 32},
    {imap::kEmgKeys, imap::kEmgKeysLen}, {imap::kOptions, 256},
    {imap::kAprs, 96},              {imap::kAprsBeacon, 64},
    {imap::DtmfCodeAddr(0), 256},   {imap::kOneKey, 1568},
    {imap::kStatusBitmap, 4},       {imap::kGCallBitmap, 32},
};

// The lists read in pass 1: the records of the entries whose bitmap bit is
// set (len bytes at addrOf(entry)).
struct UsedList {
    uint32_t bitmap;
    int count;
    uint32_t (*addrOf)(int);
    uint32_t len;
};
constexpr UsedList kPass1Lists[] = {
    {imap::kFiveToneBitmap, 100, imap::FiveToneCodeAddr, 32},
    {imap::kTwoToneBitmap, 24, imap::TwoToneCodeAddr, 16},
    {imap::kTwoToneDecodeBitmap, kTwoToneDecodeCount, imap::TwoToneDecodeAddr, 32},
    {imap::kZoneBitmap, kZoneCount, imap::ZoneMembersAddr, 32},
    {imap::kZoneBitmap, kZoneCount, imap::ZoneNameAddr, 32},
    {imap::kPersonBitmap, kPersonCount, imap::PersonAddr, 32},
    {imap::kScanBitmap, kScanCount, imap::ScanAddr, 96},
    {imap::kScanBitmap, kScanCount, [](int s) { return imap::ScanAddr(s) + 132; }, 32},  // member zones
    {imap::kChannelBitmap, kChannelCount, imap::ChannelAddr, 64},
    {imap::kGCallBitmap, kGCallCount, imap::GCallAddr, 292},
    {imap::kRoamChannelBitmap, kWanderCHCount, imap::RoamChannelAddr, 32},
    {imap::kRoamZoneBitmap, kRomaZoneCount, imap::RoamZoneAddr, 128},
};

// The radio's own contact list: a header with its end address, and pages of
// 0x40000 from kOwnContactPages.
constexpr uint32_t kOwnContactHeader = 0x44C0000;
constexpr uint32_t kOwnContactPages = 0x4500000;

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
    // Each byte is set to the pass, so a later mark of a block replaces an earlier one.
    std::memset(CommBlockMap() + first, pass, size_t(last - first + 1));
}

void PlanPass3(long jobType) {
    MarkCommBlocks(kPasswordBlock, 16, 3);
    // The contact bitmap and the contact-list header are read in pass 3 only for a read job, and
    // each only when its part of CommScope is set.
    if (jobType == 1 && CommScope[1] != 0) MarkCommBlocks(imap::kContactBitmap, 1250, 3);
    if (jobType == 1 && CommScope[0] != 0) MarkCommBlocks(kOwnContactHeader, 8, 3);
}

void PlanPass2(long jobType) {
    if (jobType == 1 && CommScope[1] != 0) {
        for (int n = 0; n < kContactCount; ++n)
            if (!pack::BitOf(imap::kContactBitmap, n)) MarkCommBlocks(imap::kContactSlots + 4 * n, 4, 2);
        for (const Area& a : kPass2Areas) MarkCommBlocks(a.addr, a.len, 2);
    } else if (jobType == 3) {
        // For a radio-information job the information area is marked as pass 1 here.
        MarkCommBlocks(imap::kRadioInfo, imap::kRadioInfoBytes, 1);
    }
}

void PlanPass1() {
    if (CommScope[0] != 0) {
        // The radio's own contact list: pages of 0x40000 up to its end address.
        uint32_t end = Le32(kOwnContactHeader + 4);
        // An end at or above 0x80000000 counts as 0, and any end below kOwnContactPages marks no
        // page at all.
        if (end >= 0x80000000u) end = 0;
        end = std::min<uint32_t>(end, kImageSize - 1);
        for (uint32_t p = kOwnContactPages; p <= end; p += 0x40000) {
            // Each page is marked for at most 100000 bytes from its start; with end 0x4540010 the
            // page at 0x4500000 gets 100000 and the page at 0x4540000 gets 0x11 bytes.
            const uint32_t len = p + 100000 >= end ? end - p + 1 : 100000;
            MarkCommBlocks(p, len, 1);
        }
    }
    if (CommScope[1] == 0) return;
    // Every used contact whose slot names a record 0..9999 (the radio may hold
    // gaps, so the walk does not stop at the first free contact).
    for (int n = 0; n < kContactCount; ++n) {
        if (pack::BitOf(imap::kContactBitmap, n)) continue;
        const uint32_t v = Le32(imap::kContactSlots + 4 * uint32_t(n));
        // A slot value of kContactCount or more names no record and is skipped.
        if (v >= uint32_t(kContactCount)) continue;
        MarkCommBlocks(imap::ContactAddr(v), 100, 1);
    }
    // Unlike the contact bitmap, a set bit in these lists selects the entry.
    for (const UsedList& l : kPass1Lists)
        for (int i = 0; i < l.count; ++i)
            if (pack::BitOf(l.bitmap, i)) MarkCommBlocks(l.addrOf(i), l.len, 1);
}

int32_t NextMarkedBlock(int32_t addr, int pass) {
    if (addr < 0) addr = 0;
    const int64_t start = addr / 16;
    // -16 means none; every hit is a block number times 16 and so never negative.
    if (start >= kMapBlocks) return -16;
    const uint8_t* map = CommBlockMap();
    // The block holding addr is searched too, so addr 0x25 returns 0x20 when block 2 carries the
    // pass.
    const void* hit = std::memchr(map + start, pass, size_t(kMapBlocks - start));
    if (!hit) return -16;
    return int32_t((static_cast<const uint8_t*>(hit) - map) * 16);
}

int32_t CountMarkedBlocks(int pass) {
    const uint8_t* map = CommBlockMap();
    return int32_t(std::count(map, map + kMapBlocks, uint8_t(pass)));
}

// With BlockMarkAll set every area is marked whatever its flag; otherwise only a selected area
// while the export marks.
bool ShouldMarkArea(int flag) { return BlockMarkAll != 0 || (flag > 0 && BlockMarkChanged != 0); }

void MarkTouchedBlocks(int64_t addr, int64_t len) {
    int64_t first, last;
    if (!BlockRange(addr, len, first, last)) return;
    for (int64_t b = first; b <= last; ++b) {
        // The choice is made block by block, so flipping BlockMarkAll mid-range would split the
        // marks between the two maps.
        if (BlockMarkAll != 0)
            CommBlockMap()[b] = 1;
        else
            EpmBlockMap()[b] = 1;
    }
}

void ClearEpmBlockMap() { g_epm.Clear(); }
