#pragma once
// Value formatters of the main window: the texts that the grids, the editors
// and the list files show for tones, signalling, dates, durations, messages,
// roaming settings, repeater offsets and byte dumps. Every formatter is a pure
// function of its arguments, apart from the language texts it looks up
// (section "OTHER").
#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's CTCSS tone list: 51 tones from "62.5" to "254.1", then
// "Define" (index 51), which stands for the channel's own user tone.
const QStringList& CtcssToneList();
int CtcssToneCount();

// Tone text: type 0 text 10050, type 1 a CTCSS tone from the list (the user
// tone in tenths of a hertz for the last entry and above), type 2 the DCS code
// "D" + three octal digits + "N" or "I", any other type "".
QString GetToneText(int toneType, int ctcssIndex, int dcsCode, int userCtcss);

// Signalling text: text 10063 + type, followed for DTMF (1) by the 1-based
// DTMF ID, for 2-tone (2) and 5-tone (3) by the stored ID.
QString GetSignalText(int sigType, int dtmfId, int twoToneId, int fiveToneId);

// "yyyy-mm-dd hh:nn:ss".
QString FormatDateTime(int year, int month, int day, int hour, int minute, int second);

// "hh:mm:ss"; hours grow beyond two digits when needed.
QString FormatSeconds(long seconds);

// A message text for a grid cell: trimmed, each CR LF pair shown as "|".
QString SmsTextForGrid(const QString& text);

// Roaming channel colour code: text 11912 above 15, else the number.
QString RoamColorCodeText(int colorCode);
// Roaming channel time slot: text 11910 + slot, slots above 2 taken as 2.
QString RoamSlotText(int slot);

// Repeater offset: "" below 0.001, "x.xx KHz" below 1, "x.xxxxx MHz" from 1.
QString FormatOffsetMHz(double mhz);

// Up to lines x 16 bytes as upper-case hexadecimal, CR LF after every 16th.
QString BytesToHexDump(const QByteArray& bytes, double lines);
