#pragma once
// The twenty list grids of the main window: which list each shows, its row and
// column counts, column widths (twips, 15 to a pixel), header texts and row
// labels, read from each grid's entry in the grid registry. No widgets here;
// the window builds its views from these figures.
#include <QString>
#include <vector>

constexpr int kGridCount = 20;
constexpr int kTwipsPerPixel = 15;
constexpr int kLabelColumnWidth = 800;  // column 0 of every grid
constexpr int kHeaderRowHeight = 500;

struct GridSpec {
    int rows;                 // header row included
    int cols;                 // label column and last (filler) column included
    std::vector<int> widths;  // columns 1 .. cols - 2, twips
};

// The design of grid k (0..19), from its entry in the grid registry
// (mainwindow/gridregistry.h); {0, 0, {}} outside.
GridSpec GetGridSpec(int grid);
// The widths of columns 1 .. Cols - 2 of grid k as shown: the design, or for
// the contact grid the contact-column rule for these feature bytes.
std::vector<int> GridColumnWidths(int grid, const unsigned char* extFlags);

// Widths of contact-grid columns 1 .. 9 for the given feature bytes 0 .. 4
// (columns 4, 6, 7, 8 and 9 are hidden when their byte is zero).
std::vector<int> ContactColumnWidths(const unsigned char* extFlags);

// The language text id of header cell (0, col) of grid k.
long HeaderTextId(int grid, int col);

// Column-0 text of row r of grid `kind` as the grid shows it.
QString GridNumberLabel(int kind, long r, int editSubIndex);

// Width of the last column: grid width - sum of the others - 350, and 0 when
// the grid is narrower than the others together or the rest is negative.
int LastColumnWidth(int gridWidth, int sumOfOtherColumns);

// The window caption for a band text, text 2012 and the data file path.
QString MainCaption(const QString& bandText, const QString& fileText, const QString& dataFilePath);
