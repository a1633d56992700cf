#pragma once
// The numbers and names of the 5-tone standards. A code or an option stores
// its standard as a number: 0..14 the fifteen built-in standards, 15 the
// user-defined one. The 5-tone dialogs and the list files share this table
// of names.
#include <QString>
#include <QStringList>

inline constexpr int kFiveToneStandardCount = 15;  // the built-in ones
inline constexpr int kFiveToneUserStandard = 15;

// The fifteen names in number order ("ZVEI1" .. "EIA").
const QStringList& FiveToneStandardNames();

// The name of a standard: 0..14 the names, 15 text 3102 (section "OTHER"),
// anything else "".
QString GetFiveToneStandardName(int index);
// The reverse, on the text with trailing blanks and anything from a NUL
// removed: a name gives its number (compared exactly), text 3102 gives 15,
// anything else 0.
int GetFiveToneStandardIndex(const QString& text);
