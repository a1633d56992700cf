#pragma once
// The 110 settings rows of the optional settings dialog: for each combo
// Combo1(k), the page it lies on, its list, the field of OptionSet it edits,
// how a value is shown and stored, and the report-ID box it governs. The
// dialog's logic (settings/optedit.h) walks this table; nothing else in the
// dialog knows a row by its number.
//
// Also the key functions of the programmable keys: the full list of 36
// functions and the 32 of them that a key's own list offers.
#include <array>
#include <span>

#include "data/picklists.h"
#include "data/records.h"

inline constexpr int kOptComboCount = 110;
inline constexpr int kOptPageCount = 11;
inline constexpr int kOptNoPage = -1;  // a row that lies on no page

// Pages of the dialog (tab j shows page j).
enum OptPage : int {
    kPageGps = 0,
    kPageVox = 1,
    kPageTail = 2,
    kPagePowerSave = 3,
    kPageKeys = 4,
    kPageDigital = 5,
    kPageOther = 6,
    kPagePromptTones = 7,
    kPageBluetooth = 8,
    kPageRoaming = 9,
    kPageAnnouncements = 10,
};

// How a row maps between its field and its list.
enum class OptRule {
    Index,     // shown: the item at value - offset (item 0 outside the list); stored: index + offset
    ItemData,  // shown: the first item carrying the value (item 0 when none does); stored: its data
    Key,       // shown: the key-list item of the function number (item 0 when the list lacks it);
               // stored: the function number of the picked item
    ShowOnly,  // shown as Index; a pick stores nothing (another dialog owns the field)
    Language,  // shown as Index; stored: 1 while NoCountryData is non-zero, else the index
};

struct OptRow {
    int page = kOptNoPage;
    bool hidden = false;  // hidden at design and never shown
    PickItems (*items)() = nullptr;
    int (*get)(const OptionSet&) = nullptr;
    void (*set)(OptionSet&, int) = nullptr;
    OptRule rule = OptRule::Index;
    int offset = 0;
    int listFrom = -1;   // the row whose list this row copies once the lists are built
    int reportBox = -1;  // the report-ID box Text1(i) this call-type row governs
};

// Row k describes Combo1(k); its label is text 30120 + k.
const std::array<OptRow, kOptComboCount>& OptRows();
inline constexpr long OptLabelTextId(int k) { return 30120 + k; }

// The report-ID boxes Text1(0..2): the page each lies on and its call-type row.
inline constexpr std::array<int, 3> kReportBoxPage{kPageGps, kPageDigital, kPageDigital};
inline constexpr std::array<int, 3> kReportTypeRow{39, 51, 55};

// ---- key functions ----
inline constexpr int kKeyFunctionCount = 36;
// The language text of key function i (1..35): 30049 + i up to 30, 39173 + i
// from 31 on. Function 0 (none) is text 39006.
long KeyFunctionTextId(int i);
// Every key function, item index = function number.
PickItems KeyFunctionList();
// The function number of each item of a programmable key's list: the full
// list without functions 28, 31, 32 and 33.
std::span<const int> KeyComboFunctions();
