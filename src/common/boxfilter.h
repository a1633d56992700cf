#pragma once
// The rules every text box of the program shares, without any window: the key
// filter (Enter moves on; Ctrl+C, Ctrl+V, Ctrl+X and characters above 127 are
// refused; each box lets through only its alphabet), the reduction of a
// pasted or dropped text to that alphabet, and the byte limit of name boxes.
// The widget side is common/forms/boxes.h.
#include <QString>
#include <optional>

// What a typed key does in a box.
enum class KeyVerdict { Pass, Discard, NextField };

// The alphabet of one box and what it does with the text it takes.
struct BoxFilter {
    // The printable characters (32..126) the box takes; empty: all of them.
    QString alphabet;
    // Letters are folded to upper case: a typed lower-case letter passes when
    // its upper-case form is in the alphabet, and the box shows it upper-case.
    bool upperCase = false;
    // The most characters the box holds; 0: no limit.
    int maxLength = 0;
    // Ctrl+C, Ctrl+V and Ctrl+X pass as any other control code (a box whose
    // clipboard keys work); a paste is then reduced to the alphabet as well.
    bool clipboardKeys = false;
};

// The alphabets of the program's boxes: digits; digits and "."; hexadecimal
// digits, upper-cased; DTMF digits "0".."9", "A".."D", "*" and "#",
// upper-cased; names, every printable character except "\" and "~".
BoxFilter DigitsFilter(int maxLength = 0);
BoxFilter DecimalFilter(int maxLength = 0);
BoxFilter HexFilter(int maxLength = 0);
BoxFilter DtmfFilter(int maxLength = 0);
BoxFilter NameTextFilter(int maxLength = 0);

// The key filter for one typed character code: Ctrl+X (24), Ctrl+V (22) and
// Ctrl+C (3) are discarded unless the filter lets the clipboard keys pass; Enter (13) is discarded and the focus moves on;
// codes below 0 or above 127 are discarded; a printable code (32..126) passes
// only when the alphabet takes it; other control codes and 127 pass.
KeyVerdict FilterKey(const BoxFilter& filter, int code);

// The characters of text that the key filter lets through as printable,
// upper-cased when the filter asks, cut to maxLength characters (a box applies
// this only to what the user inserts: see KeepUserEdit).
QString FilterText(const BoxFilter& filter, const QString& text);

// What a box takes of the characters the user puts into it (typed, pasted,
// dropped or committed by an input method). What the program showed in the
// box, and every character the user did not touch, stays as it is.
struct InsertRule {
    // The box's alphabet, case folding and length limit in characters; unset
    // where the box takes any character.
    std::optional<BoxFilter> filter;
    // The most characters the box holds, beside the filter's limit; 0: none.
    int maxChars = 0;
    // The byte limit of a name box, measured as ApplyByteLimit measures it;
    // 0: none.
    int maxBytes = 0;
    // Line breaks count as the two bytes CR LF they are stored as.
    bool crlfBreaks = false;
    // Characters the box never takes.
    QString refused;
};

// A box's text after an edit, with the cursor.
struct KeptEdit {
    QString text;
    int cursor = 0;
};

// The text a box keeps when the user's edit turned `before` into `after`;
// cursor is where the edit left the cursor (-1: unknown), which places the
// inserted text where the texts leave a choice. The inserted characters are
// those of `after` between the longest start and end the two texts share; a
// character that the same edit removed (text moved within the box) counts as
// kept, not inserted. Of the others the box takes only those the system code
// page can store (never a stand-in for an undecodable byte), that are not
// refused and that the filter takes (upper-cased when it asks), and of these
// only as many as fit: the result holds no more characters than maxChars and
// the filter's length limit allow and no more bytes than maxBytes, or than `before` held where
// that was more. Deleting is always kept. The cursor of the result stands
// after the inserted characters kept.
KeptEdit KeepUserEdit(const InsertRule& rule, const QString& before, const QString& after, int cursor = -1);

// The byte limit of a name or text box: with maxLength > 0, the text with
// leading and trailing blanks removed is measured in bytes of the system ANSI
// code page; when it is longer than maxLength bytes the result is its first
// maxLength bytes (never half a double-byte character). A text within the
// limit is returned as typed, blanks included.
QString ApplyByteLimit(const QString& text, int maxLength);
