#pragma once
// Code texts of the DTMF and 5-tone settings.
//
// DTMF codes store the digits "*" and "#" as "E" and "F". 5-tone codes use "E"
// as the repeat tone: a digit equal to the tone sent just before it is sent as
// "E". Codes may carry the radio's own 5-tone ID (five digits, or the
// placeholder "SelfID").
#include <QString>

// "E" shown as "*", "F" as "#".
QString CodeToDisplay(const QString& code);
// "*" stored as "E", "#" as "F".
QString DisplayToCode(const QString& text);

// A digit equal to the one before it (in the result) becomes "E"; in a message
// code (starting "E1") the characters after position 8 stay as they are.
QString NormalizeFiveTone(const QString& code);
// As NormalizeFiveTone without the message rule, but positions 6 and 7 (the
// separator and the first own-ID digit) are always kept.
QString InsertRepeatTone(const QString& code);
// Repeat tones back to digits, then the rightmost n characters.
QString ExpandRepeatTone(const QString& code, int n);

// True when the code carries the own ID (as "SelfID", as the ID itself or in
// repeat-tone form); false when selfId is neither "SelfID" nor five characters.
bool IsSelfIdCode(const QString& code, const QString& selfId);
// The stored form of a 5-tone code.
QString EncodeFiveTone(const QString& code, const QString& selfId);
