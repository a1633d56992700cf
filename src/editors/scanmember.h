#pragma once
// The scan lists of the channel being edited, and the logic of the dialog
// that chooses and orders them (Frm_CH_ScanList).
//
// The work list carries a channel's scan-list memberships between the channel
// editor and the dialog: the editor loads it from its working copy when it
// shows a channel, the dialog's OK rewrites it, and the editor writes it back
// into its working copy. A channel keeps up to 8 scan lists as 0-based
// indexes into the scan-list table, 255 in an empty slot.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The work list: items 0..ScanWorkCount-1 are valid.
extern std::array<int16_t, 8> ScanWorkItems;
extern int16_t ScanWorkCount;
// 0 while the dialog is open; -1 after its OK.
extern int16_t ScanWorkOK;

constexpr int kChannelScanSlots = 8;

// True when index is one of the valid work items.
bool IsInScanWork(int index);
// Takes the chSlots that name a used scan list with a name, each once, in slot
// order; then writes the result straight back into the chSlots (used chSlots
// first, 255 for the rest).
void LoadScanWork(std::array<uint8_t, 8>& chSlots);
// Slot i := item i for the valid items, 255 for the others.
void StoreScanWork(std::array<uint8_t, 8>& chSlots);
// The names of the work items, in order (what the editor's list box shows).
QStringList ShowScanWork();

// One row of the dialog's lists: a scan list with 0-based index `index`.
struct ScanPickRow {
    int index = 0;
    QString text;     // index + 1 as three digits ("003")
    QString key;      // "N" + text
    QString name;     // the scan list's name
    QString nameKey;  // "C" + text
    QString upDown;   // order key written by Up and Down ("0001" ...)
};

// The logic of Frm_CH_ScanList. avail is ListView1(0), members ListView1(1);
// a selection is a 0-based row position, -1 for none.
class ScanMemberPicker {
public:
    static constexpr int kMaxMembers = 8;

    // Form_Load: ScanWorkOK := 0 and both lists filled from the work list.
    void Load();
    // The window caption: text 31000, "---" and the channel's row label.
    static QString Caption();

    // ">>" and "<<": a message (text 99130) when nothing is selected; ">>" does
    // nothing while 8 scan lists are chosen.
    void MoveIn();
    void MoveOut();
    // Ordering buttons 0..5 (sort members by number / name, up, down, sort
    // the available list by number / name); Up and Down without a selected
    // member show text 99131.
    void Order(int index);
    // OK: the work list := the members in the order shown; ScanWorkOK := -1.
    void Accept();

    std::vector<ScanPickRow> avail;
    std::vector<ScanPickRow> members;
    int availSel = -1;
    int memberSel = -1;
    // The available list keeps its rows in number order until a sort button
    // reorders it once.
    bool availSorted = true;

    static ScanPickRow MakeRow(int index);
};
