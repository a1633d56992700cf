#pragma once
// The production-frequency export: the radio image that a write would send,
// built without a radio, with the blocks that the chosen area groups touched
// and ten labelled text lines per used channel, written to an ".EPM" file.
//
// While the export window is open the packers mark into EpmBlockMap (see
// blockmap.h) for the area groups whose entry of EpmAreaFlags is above 0.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "data/records.h"

constexpr int kEpmAreaCount = 18;
constexpr int kEpmLineCapacity = 32768;
constexpr int kEpmLinesPerChannel = 10;

// The channel lines: line k of the c-th listed channel is EpmLines[c * 10 + k].
extern std::vector<QString> EpmLines;
extern int EpmChannelCount;

// Line k of the channel being added: label, "|", value.
void SetEpmLine(int k, const QString& label, const QString& value);
// Adds the ten lines of a channel (display number = entry number + d,
// communication number = entry number + c). Nothing outside the export
// window (BlockMarkAll set), and nothing once the line table is full.
void AddEpmChannelLines(const CHInfo& channel, int d, int c);

// The area-group check boxes of the export window into EpmAreaFlags.
void ReadEpmAreaFlags(const std::array<bool, kEpmAreaCount>& boxes);

// Opening and closing of the export window: the packers' marks go to the
// export map while it is open and to the write map again afterwards.
void OpenEpmExport();
void CloseEpmExport();

// Builds the image from the data as a write does, with the export map and the
// channel lines. False when a packer failed (it has reported why).
bool BuildEpmImage();

// Writes the file: the header line, the channel lines in double quotes, one
// line per export-map byte and one per image byte, CR LF after each, in the
// system ANSI code page. The file is written beside its final name and
// renamed over it only when complete; on failure nothing is left and the
// message "错误！文件无法操作！" is shown.
bool WriteEpmFile(const QString& path);

// The export button: area flags, save dialog, build, write. A cancelled
// dialog builds nothing and shows nothing; a failed packer writes no file.
// True when the window should close (the file was written or its writing
// failed and was reported).
bool EpmExportCommand(const std::array<bool, kEpmAreaCount>& boxes);

// The fixed box captions of the export window and which boxes it shows,
// enables and ticks: all disabled, only the channels ticked, boxes 11 and 14
// hidden.
const char* EpmAreaCaption(int k);
bool EpmAreaBoxVisible(int k);
bool EpmAreaBoxTicked(int k);
