#pragma once
// Stored data that no box of the program would let a user type: every text at
// its full byte width with mixed content (Chinese where the active code page
// holds it), or short with leading and trailing blanks and NUL padding;
// reserved fields with odd bytes; members and references pointing at unused
// entries; numbers a box could not produce. Each value is one that the data
// file keeps as it is, so that a change is the doing of whoever touched it.
namespace odddata {

enum class TextStyle {
    Full,   // every text fills its field's bytes: Chinese, letters, digits, signs, an inner blank
    Short,  // a short text with a leading blank, trailing blanks, then NULs to the end
};

// Entries 1 to 3 of every list in use with odd contents, entry 4 unused and
// pointed at; the settings records likewise. Works on the working data of a
// fresh start (the default data set of the current band).
void FillOddData(TextStyle style);

// The first entry of the recording list read from the radio (no part of the
// data set) in use, with odd numbers and a few audio bytes.
void FillOddRecordings();

}  // namespace odddata
