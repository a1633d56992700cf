#pragma once
// How the 5-tone dialog reads and rewrites code texts (see data/codetexts.h
// for the repeat-tone rules themselves): the called ID of an ANI or message
// code, the message a message code carries, the forms in which the code list
// shows an entry, the length field, and the own ID inside the codes.
//
// Code shapes: a message code is "E1", the called ID, "E" and the message as
// hexadecimal pairs; a PTT-ID code is "E6" (or "E2") and the own ID; an ANI
// code is the called ID, an optional separator digit and the own ID. Inside
// the dialog's working copy "SelfID" stands for the own ID until it is saved.
#include <QString>

// The special-call kinds shown in the code list (fixed texts).
inline constexpr char kAniText[] = "ANI";
inline constexpr char kPttIdText[] = "PTTID";
inline constexpr char kSelfIdText[] = "SelfID";

// The characters of code at the 1-based positions start .. start + count - 1,
// each repeat digit "E" replaced by the character just before it in code
// (which may be "E" itself); an "E" at the very first position stays "E", and
// positions past the end add nothing. When start + count exceeds the code's
// length, *count (when given) becomes that length minus start.
QString Mid5ToneNoE(const QString& code, int start, int* count = nullptr);
inline QString Mid5ToneNoE(const QString& code, int start, int count) { return Mid5ToneNoE(code, start, &count); }

// The message of a message code: each pair of characters after the eighth,
// read as a hexadecimal character code (a pair that is not one gives nothing).
QString DecodeFiveToneMessage(const QString& code);
// The message text as upper-case hexadecimal pairs ("A7" gives "4137").
QString FiveToneMessageHex(const QString& message);

// A code as its length field shows it: cut to length characters, or padded
// with "E" up to them.
QString FitFiveToneLength(const QString& code, int length);

// Columns 1 (special call) and 2 (code) of a used code-list entry, judged by
// its own code text against the own ID in the dialog's own-ID box.
struct FiveToneGridText {
    QString special;
    QString code;
};
FiveToneGridText FiveToneGridForm(const QString& code, int length, const QString& ownId);

// The dialog's save of one list code: "E2" and "E6" codes take the own-ID
// field (6 characters, pad included), an own-ID code has its own-ID part (or
// "SelfID") replaced by it, and the result gets its repeat digits. Codes of at
// most 2 characters come back as they are.
QString SaveFiveToneCode(const QString& code, const QString& ownIdField, const QString& ownIdBox);
// The rewrite of one code when the own ID changes from oldOwnId to newOwnId:
// "E2" and "E6" codes take the new own ID; a code carrying the old own ID
// becomes its called ID (repeat digits expanded), its separator digit when it
// has one, and the new own ID. Codes of at most 1 character stay.
QString ReplaceOwnIdInCode(const QString& code, const QString& oldOwnId, const QString& newOwnId);
