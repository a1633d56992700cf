#pragma once
// The channels' list file (ListType 0). A channel's references to contacts,
// radio IDs, scan lists and receive group lists, and the alarm settings' two
// channels, travel as names and are found again after every import.
#include <cstdint>
#include <optional>

#include "listio/listunit.h"

// The registered unit of the channel list.
ListUnit& ChannelListUnit();

// A tone cell read back: a number is a CTCSS tone (a tone of the list, else
// the user tone, which is then set); "D" and up to three octal digits a DCS
// code, inverted when the text ends in "I"; anything else no tone.
struct ToneCell {
    int16_t type = 0;
    int16_t ctcss = 0;
    int16_t dcs = 0;
    std::optional<int16_t> userTone;
};
// nullopt when the user tone in tenths of a hertz does not fit 16 bits.
std::optional<ToneCell> ReadToneText(const QString& text);
