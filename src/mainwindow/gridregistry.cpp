/*
 * Holds one fixed descriptor per grid, stored in grid-number order, and hands them out by list
 * kind (GridOf) or by raw grid number (FindGrid); callers only read the entries. Row counts
 * include header row 0, so the Channels entry's 257 rows show records 0..255 as rows 1..256. The
 * ContactsSecondView entry sits at grid 17 but takes its header texts from grid 5 (headerGrid 5,
 * texts 10500 + c), sharing the contacts' columns. The static_assert keeps the grid count equal to
 * the count of list kinds, so each kind has a slot.
 */
#include "mainwindow/gridregistry.h"

#include "mainwindow/rowrender.h"

namespace {

using K = ListKind;
using L = RowLabelRule;
using M = MenuRule;

// Every row-menu item disabled; for grids whose rows are never copied, cut, pasted or deleted from
// the menu.
constexpr RowMenuRules kNoMenu{M::Off, M::Off, M::Off, M::Off};
// Only Delete can be enabled, and only for a row whose record is in use.
constexpr RowMenuRules kDeleteOnly{M::Off, M::Off, M::Off, M::IfUsed};
// Copy is always enabled; Cut and Delete need a record in use, Paste needs a record of the list on
// the clipboard.
constexpr RowMenuRules kCopyCutPaste{M::On, M::IfUsed, M::IfClipboard, M::IfUsed};
// Grids without a list keep their menu items on; the commands change nothing.
constexpr RowMenuRules kNoListMenu{M::On, M::On, M::IfClipboard, M::On};

// clang-format off
const GridDescriptor kGrids[kGridCount] = {
    // kind, {rows, cols, widths of columns 1 .. cols - 2}, feature columns, header grid,
    // row label, renderer, editor form, row menu, row commands, tree parent
    // The radio ID column holds a radio ID's whole name (16 characters).
    {K::Channels, {257, 13, {1200, 1200, 1200, 800, 800, 1000, 1000, 0, 3600, 2400, 1200}}, false, 0,
     L::ListLabel, RenderChannelRow, "Frm_X_CH", kCopyCutPaste, true, "NP"},
    {K::RadioIds, {251, 5, {1200, 0, 3500}}, false, 1,
     L::Number, RenderRadioIdRow, "Frm_X_Person", kDeleteOnly, true, "ND"},
    {K::Zones, {17, 8, {0, 0, 3500, 1200, 0, 0}}, false, 2,
     L::Number, RenderZoneRow, "Frm_X_Zone", kCopyCutPaste, true, "NP"},
    {K::ScanLists, {17, 11, {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200}}, false, 3,
     L::Number, RenderScanListRow, "Frm_X_Scan", kCopyCutPaste, true, "NP"},
    {K::AddressBook, {129, 4, {1200, 1500}}, false, 4,
     L::Number, RenderAddressBookRow, nullptr, kDeleteOnly, true, nullptr},
    {K::Contacts, {10001, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}}, true, 5,
     L::Number, RenderContactRow, "Frm_X_Contact", kDeleteOnly, true, "ND"},
    {K::RoamZones, {65, 4, {3500, 2000}}, false, 6,
     L::Number, RenderRoamZoneRow, "Frm_X_RomaZone", kNoMenu, true, "NP"},
    {K::RoamChannels, {251, 7, {1200, 1200, 1200, 1200, 3500}}, false, 7,
     L::Number, RenderRoamChannelRow, "Frm_X_WanderCH", kNoMenu, true, "NP"},
    {K::CallRecords, {257, 5, {1200, 2000, 1500}}, false, 8,
     L::Number, RenderCallRecordRow, nullptr, kDeleteOnly, true, nullptr},
    {K::MessageBox1, {101, 6, {1200, 1000, 1000, 5500}}, false, 9,
     L::Number, RenderMessageRow, nullptr, kDeleteOnly, true, nullptr},
    {K::MessageBox2, {101, 6, {1200, 1000, 1000, 5500}}, false, 10,
     L::Number, RenderMessageRow, nullptr, {M::Off, M::IfUsed, M::Off, M::IfUsed}, true, nullptr},
    {K::MessageBox3, {101, 6, {1200, 0, 1000, 5500}}, false, 11,
     L::Number, RenderMessageRow, nullptr, kDeleteOnly, true, nullptr},
    {K::PresetMessages, {101, 6, {0, 0, 0, 10500}}, false, 12,
     L::Number, RenderMessageRow, nullptr, kCopyCutPaste, true, nullptr},
    {K::NoList13, {2, 4, {2200, 1000}}, false, 13,
     L::ListLabel, nullptr, nullptr, kNoListMenu, true, nullptr},
    {K::Recordings, {2, 10, {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}}, false, 14,
     L::Number, nullptr, "Frm_X_Record", kDeleteOnly, true, nullptr},
    {K::GroupLists, {251, 5, {7680, 1200, 16500}}, false, 15,
     L::Number, RenderGroupListRow, "Frm_X_GCall", kCopyCutPaste, true, "ND"},
    {K::EncryptionCodes, {33, 4, {1200, 5000}}, false, 16,
     L::Number, RenderEncryptionCodeRow, "Frm_X_EMG_Code1", kNoMenu, true, "ND"},
    {K::ContactsSecondView, {2, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}}, false, 5,
     L::Paged, nullptr, nullptr, kNoListMenu, true, nullptr},
    {K::RepeaterOffsets, {251, 3, {2200}}, false, 18,
     L::Number, RenderRepeaterOffsetRow, nullptr, kNoMenu, true, nullptr},
    // The encryption keys have no clipboard: their row commands change nothing.
    // Their tree leaf is "N30".
    {K::EncryptionKeys, {256, 4, {1200, 7000}}, false, 19,
     L::Number, RenderEncryptionKeyRow, "Frm_X_EMG_Code", kNoMenu, false, nullptr},
};
// clang-format on

static_assert(kGridCount == kListKindCount);

}  // namespace

// Indexes the table by GridNumber(kind) without a range check, so it relies on each ListKind
// mapping into 0..kGridCount - 1.
const GridDescriptor& GridOf(ListKind kind) { return kGrids[GridNumber(kind)]; }

const GridDescriptor* FindGrid(int grid) {
    // FindGrid(19) gives the EncryptionKeys entry; FindGrid(20) or FindGrid(-1) gives nullptr.
    if (grid < 0 || grid >= kGridCount) return nullptr;
    return &kGrids[grid];
}
