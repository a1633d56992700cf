#pragma once
// The communication log: an in-memory list of the frames sent to and the bytes
// received from the radio, plus a few named events of a radio job. It is never
// written to a file. Callers test CommLogOn themselves before they log.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Highest line index the log holds (2^23); lines 0..kCommLogMaxIndex.
constexpr long kCommLogMaxIndex = 8388608;
// Lines shown on one page of the viewer.
constexpr long kCommLogPageLines = 1000;

// Number of lines stored; also the index of the next line.
extern long CommLogCount;

// Empties the log (older line texts are overwritten as new lines come).
void ClearCommLog();
// Appends an event line: the text, ":", then the time of day.
void CommLogText(const QString& text);
// Appends a byte line: "PC Tx:" (direction 0) or "PC Rx:" (direction 1), then
// every byte as two upper-case hex digits followed by one blank.
void CommLogBytes(const QByteArray& bytes, int direction);
// Line i of the log ("" outside 0..CommLogCount-1).
QString CommLogLine(long i);

// The text of a byte line, without storing it.
QString FormatCommLogBytes(const QByteArray& bytes, int direction);

// Paging of the viewer: the number of the last page (CommLogCount \ 1000), so
// the page list holds that many + 1 items; and the lines of page p, each as
// its line number, "--", then the line.
long CommLogLastPage();
QStringList CommLogPageLines(long page);

// Called at the end of a successful read job: while logging is on, asks
// whether to show the log and opens the viewer on Yes. Returns true when the
// viewer was opened.
bool AskShowCommLogAfterRead();
