#pragma once
// The channel template: every new channel (new data, the channel editor on an
// empty row, the list import) starts as a copy of it. It is kept in
// "Default.ini" in the program folder: one channel record in its data-file
// layout, nothing else.
#include <QString>

#include "data/records.h"

extern CHInfo ChannelTemplate;

// The template file's size: one channel record.
constexpr int kChannelTemplateSize = 223;

// Reads "Default.ini" into the template and fits it to the current band; a
// missing, short or unreadable file gives the built-in template. No message.
void LoadChannelTemplate();

// Writes the template to the first 223 bytes of "Default.ini". Returns false
// when the file cannot be written (nothing is reported to the user).
bool SaveChannelTemplate();

// The built-in template: the middle of band slot 0, simplex, "Channel 1",
// the channel defaults, in use.
void BuildChannelTemplate();

// Fits a stored template to the current band: its receive frequency goes
// through the frequency rule (the middle of slot 0 when outside the bands),
// its transmit frequency through the rule against the new receive frequency,
// and direction and offset follow from the two.
void CentreTemplateFreq();

// The built-in option values of a channel (type, power, tones, colour code,
// no scan list ...); other fields are left as they are.
void SetChannelDefaults(CHInfo& ch);

// Channel n (1-based) of the working data := the template with the given
// receive frequency, direction and offset, named "CH n", in use.
void StoreChannelFromTemplate(long n, double rxMHz, int direction, double offsetMHz);

// A new channel n (1-based) from the template, not in use, at the middle of
// band slot 0, with a name unique among the channels. Stores nothing.
CHInfo NewChannelFromTemplate(long n);

// True when text occurs in language text 11515 (case-sensitive); false when
// that text is empty.
bool IsInVersionText(const QString& text);

// The transmit frequency text of a channel: direction 0 receive, 1 receive +
// offset, 2 receive - offset, anything else "0.00000".
QString GetTxFreqVar(const CHInfo& ch);
