#include "listio/listexport.h"

#include <QFileInfo>
#include <QSaveFile>

#include "common/langtext.h"
#include "data/dataset.h"
#include "listio/listindex.h"
#include "listio/listunit.h"
#include "listio/valuetexts.h"
#include "platform/codepage.h"
#include "platform/filebytes.h"
#include "platform/locale.h"
#include "platform/ui.h"

namespace {

constexpr qsizetype kFlushBytes = 256 * 1024;

// Why a text was not written: the code page cannot hold it; a member name
// holds the "|" that joins the names of its cell.
constexpr long kCodePageCannotHold = 29133;
constexpr long kMemberNameHoldsBar = 29134;

void ReportExportFailure(int listType, const QString& path) {
    platform::MsgBox(QStringLiteral("ExportToFileError---") + QString::number(listType) + QStringLiteral("--") + path);
}

// A text that the file being written cannot carry as it is: the message
// names the file (a list's caption, or the index's), the text and why.
void ReportUnwritable(const QString& what, const QString& path, const QString& text, long why) {
    QString reason = GetLangText(why);
    if (why == kCodePageCannotHold)
        reason += QStringLiteral(" (") + QString::number(platform::SystemAnsiCodePage()) + QLatin1Char(')');
    const QString crlf = QStringLiteral("\r\n");
    platform::MsgBox(QString(what).remove(QLatin1Char('&')) + QStringLiteral(": ") + path + crlf + QLatin1Char('"') +
                     text + QLatin1Char('"') + crlf + reason);
}

QString ListCaption(int listType) { return GetLangText(29110 + listType); }

// The first field of text (whole lines framed as ListLineBuilder frames them:
// every field quoted, inner quotes doubled) that the code page cannot hold;
// failing that, the first character it cannot hold.
QString FirstUnwritableField(const QString& text, int codePage) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i] != QLatin1Char('"')) {
            ++i;  // a comma or a line end between fields
            continue;
        }
        QString field;
        for (++i; i < n; ++i) {
            if (text[i] == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            field += text[i];
        }
        if (!platform::CanEncodeCp(field, codePage)) return field;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < n ? 2 : 1;
        const QStringView c = QStringView(text).mid(i, len);
        if (!platform::CanEncodeCp(c, codePage)) return c.toString();
        i += len - 1;
    }
    return {};
}

}  // namespace

bool IsListOffered(int listType) {
    return !IsListSkipped(listType) && GetListCapacity(listType) > 0 && FindListUnit(listType) != nullptr;
}

bool ExportToFile(int listType, const QString& path) {
    const int32_t capacity = GetListCapacity(listType);
    const ListUnit* unit = FindListUnit(listType);
    // A FIFO or a device would be replaced by the file: it is left alone.
    if (capacity < 0 || !unit || !platform::IsReplaceableFile(path)) {
        ReportExportFailure(listType, path);
        return false;
    }
    ListTextScope texts;
    const int codePage = platform::SystemAnsiCodePage();
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    // Set when a text cannot be written as it is: no file is left.
    bool unwritable = false;
    QString text;
    QByteArray bytes;
    auto flush = [&] {
        bytes.clear();
        platform::AppendEncodedCp(bytes, text, codePage);
        // Each character the code page lacks is written as one '?': the
        // count of '?' grows exactly when a text was not held whole.
        if (bytes.count('?') != text.count(QLatin1Char('?'))) {
            ReportUnwritable(ListCaption(listType), path, FirstUnwritableField(text, codePage), kCodePageCannotHold);
            unwritable = true;
            ok = false;
        } else if (ok && file.write(bytes) != bytes.size()) {
            ok = false;
        }
        text.clear();
    };
    const QString crlf = QStringLiteral("\r\n");
    if (ok) {
        text += unit->HeaderLine() + crlf;
        for (int32_t n = 1; n <= capacity && ok; ++n) {
            const QString line = unit->ItemLine(Data, n);
            if (line.isEmpty()) continue;
            if (const std::optional<QString> name = unit->SplitMemberName(Data, n)) {
                ReportUnwritable(ListCaption(listType), path, *name, kMemberNameHoldsBar);
                unwritable = true;
                ok = false;
                break;
            }
            text += line;
            text += crlf;
            if (text.size() >= kFlushBytes) flush();
        }
        if (ok) flush();
    }
    if (!ok || !file.commit()) {
        file.cancelWriting();
        if (!unwritable) ReportExportFailure(listType, path);
        return false;
    }
    return true;
}

void ExportToFileList(const QString& indexPath, ExportTally& tally) {
    ListFileTable entries;
    for (const ListFileEntry& e : SetDefaultListFiles())
        if (IsListOffered(e.ListType)) entries.push_back(e);
    auto failEvery = [&] {
        for (size_t i = 0; i < entries.size(); ++i) tally.Add(false);
    };
    // Nothing is written without its index: not when the index would name a
    // file in a text the code page cannot hold ...
    const int codePage = platform::SystemAnsiCodePage();
    for (const ListFileEntry& e : entries)
        if (!platform::CanEncodeCp(e.FileName, codePage)) {
            ReportUnwritable(GetLangText(29104), indexPath, e.FileName, kCodePageCannotHold);
            failEvery();
            return;
        }
    const QString folder = QFileInfo(indexPath).path();
    QSaveFile index(indexPath);
    const QByteArray indexBytes = ListIndexBytes(entries);
    // ... nor when the index cannot be written, or its path names a FIFO or a
    // device that the index would replace.
    if (!platform::IsReplaceableFile(indexPath) || !index.open(QIODevice::WriteOnly) ||
        index.write(indexBytes) != indexBytes.size()) {
        index.cancelWriting();
        platform::MsgBox(QStringLiteral("ExportToFileListError"));
        failEvery();
        return;
    }
    for (const ListFileEntry& e : entries) tally.Add(ExportToFile(e.ListType, folder + QLatin1Char('/') + e.FileName));
    // The index counts as one more file when it cannot be completed.
    if (!index.commit()) {
        platform::MsgBox(QStringLiteral("ExportToFileListError"));
        tally.Add(false);
    }
}
