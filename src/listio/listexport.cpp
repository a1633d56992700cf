#include "listio/listexport.h"

#include <QFileInfo>
#include <QSaveFile>

#include "data/dataset.h"
#include "listio/listindex.h"
#include "listio/listreader.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "platform/ui.h"

namespace {

constexpr qsizetype kFlushBytes = 256 * 1024;

void ReportExportFailure(int listType, const QString& path) {
    platform::MsgBox(QStringLiteral("ExportToFileError---") + QString::number(listType) + QStringLiteral("--") + path);
}

}  // namespace

bool IsListOffered(int listType) {
    return !IsListSkipped(listType) && GetListCapacity(listType) > 0 && FindListUnit(listType) != nullptr;
}

bool ExportToFile(int listType, const QString& path) {
    const int32_t capacity = GetListCapacity(listType);
    const ListUnit* unit = FindListUnit(listType);
    if (capacity < 0 || !unit) {
        ReportExportFailure(listType, path);
        return false;
    }
    ListTextScope texts;
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    QString text;
    auto flush = [&] {
        const QByteArray bytes = EncodeListText(text);
        if (ok && file.write(bytes) != bytes.size()) ok = false;
        text.clear();
    };
    const QString crlf = QStringLiteral("\r\n");
    if (ok) {
        text += unit->HeaderLine() + crlf;
        for (int32_t n = 1; n <= capacity && ok; ++n) {
            const QString line = unit->ItemLine(Data, n);
            if (line.isEmpty()) continue;
            text += line;
            text += crlf;
            if (text.size() >= kFlushBytes) flush();
        }
        flush();
    }
    if (!ok || !file.commit()) {
        file.cancelWriting();
        ReportExportFailure(listType, path);
        return false;
    }
    return true;
}

void ExportToFileList(const QString& indexPath, ExportTally& tally) {
    ListFileTable entries;
    for (const ListFileEntry& e : SetDefaultListFiles())
        if (IsListOffered(e.ListType)) entries.push_back(e);
    const QString folder = QFileInfo(indexPath).path();
    QSaveFile index(indexPath);
    const QByteArray indexBytes = ListIndexBytes(entries);
    if (!index.open(QIODevice::WriteOnly) || index.write(indexBytes) != indexBytes.size()) {
        // Nothing is written without its index.
        index.cancelWriting();
        platform::MsgBox(QStringLiteral("ExportToFileListError"));
        for (size_t i = 0; i < entries.size(); ++i) tally.Add(false);
        return;
    }
    for (const ListFileEntry& e : entries) tally.Add(ExportToFile(e.ListType, folder + QLatin1Char('/') + e.FileName));
    // The index counts as one more file when it cannot be completed.
    if (!index.commit()) {
        platform::MsgBox(QStringLiteral("ExportToFileListError"));
        tally.Add(false);
    }
}
