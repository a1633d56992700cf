/*
 * Keeps the communication log as a growing vector of line texts. CommLogCount alone marks how many
 * of them are live, so clearing the log only resets the count. Event lines and byte lines both go
 * through AppendLine, and the viewer reads them back by index or in numbered pages of
 * kCommLogPageLines.
 */
#include "radiolink/commlog.h"

#include <QTime>
#include <vector>

#include "platform/ui.h"
#include "radiolink/commstate.h"

long CommLogCount = 0;

namespace {
// Grows as lines come; its size never shrinks, so an emptied log reuses it.
std::vector<QString>& LogStore() {
    static std::vector<QString> store;
    return store;
}

void AppendLine(const QString& line) {
    // Once kCommLogMaxIndex + 1 lines are stored, each further append shows the message and drops
    // its line, leaving the count unchanged.
    if (CommLogCount > kCommLogMaxIndex) {
        platform::MsgBox(QStringLiteral("Out Log!"), platform::MsgButtons::Ok);
        return;
    }
    auto& store = LogStore();
    // A negative count is treated as 0, so the next line lands at index 0.
    const auto index = static_cast<std::size_t>(CommLogCount < 0 ? 0 : CommLogCount);
    // The store grows by just the slot needed; texts left over from before a clear are overwritten
    // in place.
    if (index >= store.size()) store.resize(index + 1);
    store[index] = line;
    CommLogCount = static_cast<long>(index) + 1;
}
}  // namespace

void ClearCommLog() { CommLogCount = 0; }

void CommLogText(const QString& text) {
    AppendLine(text + QLatin1Char(':') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

QString FormatCommLogBytes(const QByteArray& bytes, int direction) {
    QString line = direction == 0 ? QStringLiteral("PC Tx:") : QStringLiteral("PC Rx:");
    line.reserve(line.size() + bytes.size() * 3);
    static const char kHex[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        line += QLatin1Char(kHex[b >> 4]);
        line += QLatin1Char(kHex[b & 15]);
        line += QLatin1Char(' ');
    }
    return line;
}

void CommLogBytes(const QByteArray& bytes, int direction) { AppendLine(FormatCommLogBytes(bytes, direction)); }

QString CommLogLine(long i) {
    const auto& store = LogStore();
    if (i < 0 || i >= CommLogCount || static_cast<std::size_t>(i) >= store.size()) return QString();
    return store[static_cast<std::size_t>(i)];
}

// This is integer division: 2500 lines give page 2, and exactly 2000 lines also give page 2, which
// holds no lines.
long CommLogLastPage() { return (CommLogCount < 0 ? 0 : CommLogCount) / kCommLogPageLines; }

QStringList CommLogPageLines(long page) {
    QStringList lines;
    if (page < 0) return lines;
    const long first = page * kCommLogPageLines;
    long last = (page + 1) * kCommLogPageLines - 1;
    // Clamping the last index to the count makes a page past the end come back empty, because
    // first then exceeds last.
    if (last >= CommLogCount) last = CommLogCount - 1;
    for (long i = first; i <= last; ++i)
        lines << QString::number(i) + QStringLiteral("--") + CommLogLine(i);
    return lines;
}

bool AskShowCommLogAfterRead() {
    if (!CommLogOn) return false;
    const auto a = platform::MsgBox(QString::fromUtf8("显示通信数据"), platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Question);
    if (a != platform::MsgAnswer::Yes) return false;
    platform::Ui().ShowForm(QStringLiteral("Frm_ShowLog"));
    return true;
}
