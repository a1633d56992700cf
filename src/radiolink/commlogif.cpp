/*
 * Forwards the link's log calls to writers installed at run time. Each call tests its own member,
 * so an empty member, or no writers installed at all, makes that call do nothing.
 */
#include "radiolink/commlogif.h"

namespace {
CommLogWriters g_log;
}

void SetCommLogWriters(CommLogWriters w) { g_log = std::move(w); }

void CommLogText(const QString& text) {
    if (g_log.text) g_log.text(text);
}

void CommLogFrame(bool transmit, const QByteArray& bytes) {
    if (g_log.frame) g_log.frame(transmit, bytes);
}

void CommLogClear() {
    if (g_log.clear) g_log.clear();
}
