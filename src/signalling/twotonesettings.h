#pragma once
// The 2-tone settings dialog without its window: working copies of the 2-tone
// settings and of the decode table, the timing lists, the single decode entry
// of the hidden page, the cells of the code grid (24 codes) and of the decode
// grid (16 entries), and the rules of their cell editors. OK copies both
// working copies back and repairs the references to codes and decode entries;
// Cancel drops them.
//
// Rows are numbered as the grids show them: code k (1..24) is row k, decode
// entry e (0..15) row e + 1. Column 0 shows the row number.
#include <QString>
#include <QStringList>
#include <array>

#include "common/boxfilter.h"
#include "data/freqrules.h"
#include "data/records.h"
#include "common/combostate.h"

class TwoToneSettings {
public:
    static constexpr int kCodeRows = 24;
    static constexpr int kDecodeRows = kTwoToneDecodeCount;
    static constexpr double kToneLow = kTwoToneLow;
    static constexpr double kToneHigh = kTwoToneHigh;
    static constexpr int kToneLength = 6;
    static constexpr int kCodeNameLength = 8;
    static constexpr int kEntryNameLength = 16;
    // Code grid columns.
    enum CodeCol { kCodeToneA = 1, kCodeToneB = 2, kCodeName = 3 };
    // Decode grid columns.
    enum DecodeCol { kDecToneA = 1, kDecToneB = 2, kDecResponse = 3, kDecName = 4 };
    // Timing lists (Combo1(i)).
    enum List { kFirstToneTime = 0, kSecondToneTime = 1, kLongToneTime = 2, kToneInterval = 3, kAutoReset = 4 };

    TwoToneSet TwoToneEdit;
    std::array<TwoToneDecodeInfo, kDecodeRows> TwoToneDecodeEdit;

    std::array<ComboState, 5> Combo1;
    bool Check1 = false;  // side tone
    // The hidden page: response list (Combo2(0)) and tone boxes (Text2(0), Text2(1)).
    ComboState Combo2;
    std::array<QString, 2> Text2;
    // The response items of the decode grid's list (texts 60057 to 60059).
    QStringList ResponseItems;

    // Tone editors: digits and ".", 6 characters.
    static BoxFilter ToneFilter();
    // Name editors: characters 32..126 except "\" and "~"; 8 characters for a
    // code name, 16 for a decode entry's name.
    static BoxFilter NameFilter(int maxLength);
    // A tone text as the editors take it: at least one digit, at most one ".".
    static bool IsToneNumber(const QString& text);

    // Copies the stored settings and decode table and fills the lists.
    void Load();

    // Cell texts drawn from the working copies.
    QString CodeCell(int row, int col) const;
    QString DecodeCell(int row, int col) const;

    // The code grid. Entering column 2 or 3 of a row without a first tone
    // goes to column 1 instead, unless that row's first tone is being typed
    // (the editor last opened at (editRow, 1) holds a number): then it is
    // stored first and the move goes on.
    bool MustEnterFirstTone(int row, int col, int editRow, int editCol, const QString& toneText) const;
    // Enter in an editor of the code grid: the cell to move to, and whether
    // the open cell is stored before the move.
    struct Move {
        int row = 0;
        int col = 0;
        bool storeFirst = false;
    };
    static Move EnterInCodeEditor(int row, int col, const QString& text);
    // Stores an editor's text into code `row`: a first tone clamped to
    // 288..3106 Hz (not a number: the code is deleted), a second tone
    // clamped likewise (not a number: none), or the name.
    void StoreCodeCell(int row, int col, const QString& text);

    // The decode grid: the column an editor opens on (column 1 for a row
    // without a first tone).
    int DecodeOpenColumn(int row, int col) const;
    // Stores a tone or name text, or a response item (responseIndex) into
    // entry row - 1.
    void StoreDecodeCell(int row, int col, const QString& text, int responseIndex = 0);

    // OK's check of a hidden-page tone text: not a number gives "2000", else
    // the value clamped to 280..3106 as plain decimal text.
    static QString CheckToneFrequencyText(const QString& text);
    // Leaving a hidden-page tone box: clamped to 288..3106 as plain decimal
    // text; a text that is not a number counts as 0.
    static QString HiddenToneLeft(const QString& text);

    // The settings into the working copy, then both working copies into the
    // data and the tone-reference upkeep. Open editors are committed first by
    // the dialog.
    void Save();

private:
    TwoToneCode& Code(int row) { return TwoToneEdit.Codes[static_cast<size_t>(row - 1)]; }
    const TwoToneCode& Code(int row) const { return TwoToneEdit.Codes[static_cast<size_t>(row - 1)]; }
    TwoToneDecodeInfo& Entry(int row) { return TwoToneDecodeEdit[static_cast<size_t>(row - 1)]; }
    const TwoToneDecodeInfo& Entry(int row) const { return TwoToneDecodeEdit[static_cast<size_t>(row - 1)]; }
};
