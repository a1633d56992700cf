#pragma once
// The tone tables of the fifteen built-in 5-tone standards and the description
// the 5-tone dialog shows for a standard: its name, the tone of every digit 0
// to F, its default tone time and the meaning of the digits A and E. The
// tables exist only for this description; codes and options store the
// standard's number (data/fivetonestd.h).
#include <QString>
#include <array>
#include <cstdint>

// The tone text of digit 0..15 of built-in standard 0..14 in Hz, as the
// standard writes it ("2400", "652.0", "825/885"); "" for a digit without
// tone or a number outside the tables.
QString FiveToneStandardTone(int standard, int digit);

// A tone of the user-defined standard (tenths of a hertz) in Hz, formatted
// "#.0": 8850 gives "885.0", 5 gives ".5", 0 gives ".0".
QString FormatUserTone(int tenthsHz);

// The description of the standard called name: 21 lines, each ending in CR LF.
// A name that is none of the fifteen (the empty text included) describes the
// user-defined standard with the tones of userStd.
QString FiveToneStandardDescription(const QString& name, const std::array<int16_t, 16>& userStd);
