#pragma once
// The radio link's calls into the communication log. Callers test CommLogOn
// first. The log itself lives elsewhere and installs its writers with
// SetCommLogWriters; until then every call does nothing.
#include <QByteArray>
#include <QString>
#include <functional>

struct CommLogWriters {
    std::function<void(const QString&)> text;                  // an event line
    std::function<void(bool transmit, const QByteArray&)> frame;  // a frame sent or bytes received
    std::function<void()> clear;                                // empty the log
};

void SetCommLogWriters(CommLogWriters w);  // an empty member stays a no-op
void CommLogText(const QString& text);
void CommLogFrame(bool transmit, const QByteArray& bytes);
void CommLogClear();
