/*
 * Builds, writes and reads the list index file. SetDefaultListFiles gives the table the export
 * starts from, and ListIndexBytes turns a table into the encoded index text. ReadListIndex parses
 * that text back through a ListFieldReader, which takes apart the quoted names and CR LF lines the
 * writer produces. ResolveIndexEntry turns a stored name into a path.
 */
#include "listio/listindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/langtext.h"
#include "listio/listreader.h"
#include "listio/listunit.h"

ListFileTable SetDefaultListFiles() {
    ListFileTable table;
    for (int i = 0; i < kListBoxCount; ++i) {
        QString name = GetLangText(29110 + i);
        static const QString kDropped = QStringLiteral("& /\\:*?\"<>|");
        // Strips every character of kDropped, blanks and "&" included; a caption "&Zone List"
        // would give "ZoneList.CSV".
        name.removeIf([](QChar c) { return kDropped.contains(c); });
        table.push_back({static_cast<int16_t>(i), name + QStringLiteral(".CSV")});
    }
    return table;
}

QByteArray ListIndexBytes(const ListFileTable& entries) {
    QString text = QString::number(entries.size()) + QStringLiteral("\r\n");
    for (const ListFileEntry& e : entries)
        text += QString::number(e.ListType) + QStringLiteral(",\"") + e.FileName + QStringLiteral("\"\r\n");
    return EncodeListText(text);
}

IndexRead ReadListIndex(const QString& indexPath, ListFileTable& entries) {
    entries.clear();
    QFile f(indexPath);
    const QFileInfo info(indexPath);
    // Only a regular file of an index's size is read: a FIFO must not block,
    // a huge file must not be read for minutes to no end.
    if (!info.isFile() || info.size() > kMaxIndexFileBytes || !f.open(QIODevice::ReadOnly)) return IndexRead::Failed;
    ListFieldReader in(f, kMaxIndexFileBytes);
    bool over = false;
    const std::optional<int16_t> count = in.NextInt16(&over);
    // NextInt16 gives 0 for a non-numeric text, so nullopt here means the file holds nothing, is
    // out of range or unreadable; only the plain end counts as Empty.
    if (!count) return over || in.Failed() ? IndexRead::Failed : IndexRead::Empty;
    if (*count <= 0) return IndexRead::Empty;
    for (int i = 0; i < *count; ++i) {
        const std::optional<int16_t> type = in.NextInt16(&over);
        if (!type) return IndexRead::Failed;
        const std::optional<QString> name = in.Next();
        if (!name) return IndexRead::Failed;
        entries.push_back({*type, *name});
    }
    // A read error after the last entry still fails the whole index.
    return in.Failed() ? IndexRead::Failed : IndexRead::Ok;
}

std::optional<QString> ResolveIndexEntry(const QString& indexPath, const QString& fileName) {
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty()) return std::nullopt;
    if (QDir::isAbsolutePath(name)) return name;
    // An index "/d/x.LST" with the name "sub\a.CSV" resolves to "/d/sub/a.CSV".
    return QFileInfo(indexPath).absolutePath() + QLatin1Char('/') + name;
}
