#pragma once
// The main window's entry per list, beside the list registry's entry of the
// same list (data/listregistry.h): what only the window needs, the grid's
// design figures, header texts, row labels, row renderer, the editor form a
// double-click opens, the row-menu rules and the navigation-tree leaf. The
// grid layout, the row renderer, the row commands and the tree walk these
// entries instead of naming grids themselves.
#include <QStringList>
#include <cstdint>

#include "data/listregistry.h"
#include "mainwindow/gridlayout.h"

// Column 0 of a grid row.
enum class RowLabelRule : uint8_t {
    Number,     // the row number
    ListLabel,  // GetRowLabel(grid, row, 0): channel VFO rows; grid 13 has none
    Paged,      // EditSubIndex x 20000 + row
};

// When an item of the row menu is enabled.
enum class MenuRule : uint8_t {
    Off,
    On,
    IfUsed,       // the row's record is in use and its list does not keep it (keepOnDelete)
    IfClipboard,  // the clipboard holds a record for the list (ClipboardHoldsRecordFor)
};
struct RowMenuRules {
    MenuRule copy, cut, paste, del;
};

// Writes the texts of record `index` (0-based; in use, or in a table without
// used flag) of grid `grid` into out, out[0] being column 1.
using RowRenderer = void (*)(int grid, int index, QStringList& out);

struct GridDescriptor {
    ListKind kind;           // the list shown; its number is the grid's
    GridSpec spec;           // rows, columns and widths of the design
    bool featureColumns;     // widths follow the contact-column rule (ContactColumnWidths)
    int headerGrid;          // header cell (0, c) holds text 10000 + 100 x headerGrid + c
    RowLabelRule label;
    RowRenderer render;      // nullptr: the grid shows no record contents
    const char* editorForm;  // "Frm_X_CH"; nullptr: a double-click opens nothing
    RowMenuRules menu;
    // False: row menu commands and keys change nothing and redraw nothing.
    bool rowCommands;
    // Parent of the tree leaf "N<grid>": "NP" or "ND"; nullptr: no leaf.
    const char* treeParent;
};

const GridDescriptor& GridOf(ListKind kind);
// nullptr outside 0..19.
const GridDescriptor* FindGrid(int grid);
