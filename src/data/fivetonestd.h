#pragma once
// The numbers and names of the 5-tone standards. A code or an option stores
// its standard as a number: 0..14 the fifteen built-in standards, 15 the
// user-defined one, whose tones are part of the 5-tone settings. The 5-tone
// dialog and the list files share this table of names.
#include <QString>
#include <QStringList>

inline constexpr int kFiveToneStandardCount = 15;  // the built-in ones
inline constexpr int kFiveToneUserStandard = 15;

// The fifteen names in number order ("ZVEI1" .. "EIA").
const QStringList& FiveToneStandardNames();

// A standard chosen by its name: the number of the name that equals text
// exactly (case and blanks count); any other text, the empty one included,
// stands for the user-defined standard (15).
int FiveToneStandardOfName(const QString& text);
// The default tone time in ms of a standard: 100 for CCIR1, PCCIR and EURO
// SIGNAL, 40 for EEA and MODAT, 33 for EIA, 70 for every other number.
int FiveToneDefaultToneTime(int number);

// The list files' texts: 0..14 the names, 15 text 3102 (section "OTHER"),
// anything else "".
QString GetFiveToneStandardName(int index);
// The reverse, on the text with trailing blanks and anything from a NUL
// removed: a name gives its number, text 3102 gives 15, anything else 0.
int GetFiveToneStandardIndex(const QString& text);
