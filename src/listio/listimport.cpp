#include "listio/listimport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <new>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/textnum.h"
#include "data/compact.h"
#include "data/dataset.h"
#include "data/progress.h"
#include "data/refs.h"
#include "listio/conflicts.h"
#include "listio/listindex.h"
#include "listio/listreader.h"
#include "listio/nameindex.h"
#include "listio/valuetexts.h"
#include "platform/ui.h"

int16_t ImportDone = 0;
std::array<bool, kListTypeCount> ImportedListFlags{};
std::function<void(bool running)> ListImportRunningHook;

namespace {

int g_running = 0;

// The path may come from an index file, so it is shown cut to a readable
// length.
QString FileMessage(const char* tag, int listType, const QString& path) {
    return QLatin1String(tag) + QString::number(listType) + QStringLiteral("--") + MessageExcerpt(path);
}
void ReportUnrecognised(int listType, const QString& path) {
    platform::MsgBox(FileMessage("ImportFromFileError---", listType, path));
}
void ReportReadFailure(int listType, const QString& path) {
    platform::MsgBox(FileMessage("ImportFromFileErrorr---", listType, path));
}

// A file that is not applied: its list's flag is cleared (an earlier file of
// the same list in this import is not applied either) and the failure
// reported.
FileImport NotApplied(int listType, const QString& path, bool readFailure) {
    // An index may name any number.
    if (listType >= 0 && listType < kListTypeCount) ImportedListFlags[listType] = false;
    if (readFailure)
        ReportReadFailure(listType, path);
    else
        ReportUnrecognised(listType, path);
    return FileImport::NotRead;
}

// A record holding a text the list cannot store: the message names the list
// and its file, shows the line (or the download record) and the text, and
// says why; the file is not applied.
FileImport Refused(int listType, const QString& path, const QString& line, const RefusedField& refused) {
    ImportedListFlags[listType] = false;
    const QString crlf = QStringLiteral("\r\n");
    platform::MsgBox(GetLangText(29110 + listType).remove(QLatin1Char('&')) + QStringLiteral(": ") +
                     MessageExcerpt(path) + crlf + MessageExcerpt(line) + crlf + QLatin1Char('"') +
                     MessageExcerpt(refused.text) + QStringLiteral("\": ") + GetLangText(refused.why));
    return FileImport::NotRead;
}

// The header was recognised: the working copy starts from its defaults.
void StartList(ListUnit& unit) {
    unit.ClearImportBuffer();
    ImportKeys(unit.Type()).Clear();
}

FileImport ReadCsv(ListUnit& unit, QFile& file, const QString& path) {
    const int listType = unit.Type();
    const int32_t capacity = GetListCapacity(listType);
    ListLineReader in(file);
    ColumnMap map;
    bool header = false;
    int32_t counter = 0;
    while (counter <= capacity) {
        const std::optional<QString> line = in.Next();
        if (!line) break;
        if (line->isEmpty()) continue;
        if (!header) {
            if (!CheckListHeader(unit, *line, map)) return NotApplied(listType, path, false);
            ImportedListFlags[listType] = true;
            StartList(unit);
            header = true;
            counter = 1;
            continue;
        }
        RefusedField refused;
        const RecordImport r = ImportListLine(unit, counter, *line, map, &refused);
        if (r == RecordImport::Stopped) return FileImport::Stopped;
        if (r == RecordImport::ReadFailure) return NotApplied(listType, path, true);
        if (r == RecordImport::Refused) return Refused(listType, path, *line, refused);
        ProgressTick();
        ++counter;
    }
    if (in.Failed()) return NotApplied(listType, path, true);
    if (!header) return NotApplied(listType, path, false);
    return FileImport::Read;
}

FileImport ReadDownload(ListUnit& unit, QFile& file, const QString& path) {
    const int listType = unit.Type();
    const int32_t capacity = GetListCapacity(listType);
    static const QRegularExpression kEnd(QStringLiteral("<br/>"), QRegularExpression::CaseInsensitiveOption);
    ListFieldReader in(file);
    ColumnMap map;
    bool header = false;
    int32_t counter = 0;
    ImportFields fields;
    while (counter <= capacity) {
        const std::optional<QString> field = in.Next();
        if (!field) break;
        if (!field->contains(QLatin1String("<br/>"))) {
            fields.push_back(*field);
            if (fields.size() >= kMaxImportFields) return NotApplied(listType, path, false);
            continue;
        }
        const QStringList pieces = field->split(kEnd);
        fields.push_back(pieces[0]);
        if (!header) {
            map = HeaderColumnMap(unit, fields.join(QLatin1Char(',')));
            if (!ReadListHeader(unit, fields, map)) return NotApplied(listType, path, false);
            ImportedListFlags[listType] = true;
            StartList(unit);
            header = true;
        } else {
            RefusedField refused;
            const RecordImport r = ImportListRecord(unit, counter, fields, map, &refused);
            if (r == RecordImport::Stopped) return FileImport::Stopped;
            if (r == RecordImport::ReadFailure) return NotApplied(listType, path, true);
            if (r == RecordImport::Refused) return Refused(listType, path, fields.join(QLatin1Char(',')), refused);
            ProgressTick();
        }
        fields = QStringList{pieces.value(1)};
        ++counter;
    }
    if (in.Failed()) return NotApplied(listType, path, true);
    if (!header) return NotApplied(listType, path, false);
    return FileImport::Read;
}

}  // namespace

bool IsDownloadFile(const QString& path) { return path.endsWith(QLatin1String(".cgi"), Qt::CaseInsensitive); }

void ClearImportFlags() {
    ImportedListFlags.fill(false);
    for (int t = 0; t < kListTypeCount; ++t) {
        if (ListUnit* unit = FindListUnit(t)) StartList(*unit);
    }
}

FileImport ImportFromFile(int listType, const QString& path) {
    if (IsListSkipped(listType)) return FileImport::Skipped;
    ListUnit* unit = FindListUnit(listType);
    if (GetListCapacity(listType) < 0 || !unit) return NotApplied(listType, path, false);
    ListTextScope texts;
    QFile file(path);
    const QFileInfo info(path);
    // Only a regular file of a list file's size is read: a FIFO must not
    // block, a huge file must not be read to no end.
    if (!info.isFile() || info.size() > kMaxListFileBytes || !file.open(QIODevice::ReadOnly))
        return NotApplied(listType, path, true);
    if (IsDownloadFile(path)) return ReadDownload(*unit, file, path);
    return ReadCsv(*unit, file, path);
}

RecordImport ImportListLine(ListUnit& unit, int32_t counter, const QString& line, const ColumnMap& map,
                            RefusedField* refused) {
    ImportFields fields = SplitListLine(line);
    for (const QString& f : fields)
        if (!f.isEmpty()) return ImportListRecord(unit, counter, std::move(fields), map, refused);
    return RecordImport::Stored;
}

RecordImport ImportListRecord(ListUnit& unit, int32_t counter, ImportFields fields, const ColumnMap& map,
                              RefusedField* refused) {
    if (fields.size() > static_cast<qsizetype>(map.size())) fields.resize(static_cast<qsizetype>(map.size()));
    int32_t item = -1;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (map[i].Field == 0) {
            item = GetListItemIndex(unit.Type(), fields[i]);
            break;
        }
    if (item < 0) item = counter;
    // A record the list cannot store asks no duplicate question.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i] = TrimNul(fields[i]);
        if (map[i].Field <= 0) continue;
        if (const long why = unit.RefusedText(map[i].Field, fields[i])) {
            if (refused) *refused = RefusedField{fields[i], why};
            return RecordImport::Refused;
        }
    }
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (map[i].Field > 0 && !HandleImportConflict(unit, item, map[i].Field, fields[i]))
            return RecordImport::Stopped;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (map[i].Field > 0 && !unit.SetImportField(item, map[i].Field, fields[i])) return RecordImport::ReadFailure;
    unit.RecordStored(item);
    ImportKeys(unit.Type()).Update(unit, item - 1);
    return RecordImport::Stored;
}

void ApplyImportedLists() {
    if (std::none_of(ImportedListFlags.begin(), ImportedListFlags.end(), [](bool f) { return f; })) return;
    auto each = [](auto step) {
        for (int t = 0; t < kListTypeCount; ++t)
            if (ListUnit* unit = FindListUnit(t)) step(*unit, ImportedListFlags[t]);
    };
    each([](ListUnit& u, bool imported) {
        if (!imported) u.CopyListToImportBuffer(Data);
    });
    each([](ListUnit& u, bool imported) {
        if (imported) u.CopyImportBufferToList(Data);
    });
    // The names of every table are final from here on.
    ApplyIndexes ix(Data);
    each([&ix](ListUnit& u, bool imported) {
        if (imported) u.FixCallListLinks(Data, ix);
    });
    ix.Reset();
    each([&ix](ListUnit& u, bool) {
        u.ResolveListLinks(Data, ix);
        ix.ZonesResolved();
    });
    CompactMemberLists();
    // Imported codes: the channels', the alarm's and the quick calls' code
    // references are checked against them.
    if (ImportedListFlags[listtype::FiveToneCodes] || ImportedListFlags[listtype::TwoToneCodes] ||
        ImportedListFlags[listtype::DtmfCodes])
        UpdateToneRefs();
}

bool ImportFromFileList(const QString& indexPath, ImportTally& tally, bool* stopped) {
    if (stopped) *stopped = false;
    ListFileTable entries;
    const IndexRead read = ReadListIndex(indexPath, entries);
    if (read == IndexRead::Failed) {
        platform::MsgBox(QStringLiteral("ImportFromFileListError"));
        return false;
    }
    if (read == IndexRead::Empty) return false;
    ProgressReset();
    for (const ListFileEntry& e : entries) ProgressAddStep(GetListCapacity(e.ListType));
    ProgressShow(GetLangText(30603));
    // The lists whose last file was read whole: a later file of the same list
    // that is not applied takes that one with it, and the tally says so.
    std::array<bool, kListTypeCount> counted{};
    for (const ListFileEntry& e : entries) {
        const int32_t step = ProgressStep;
        FileImport r;
        if (IsListSkipped(e.ListType)) {
            r = FileImport::Skipped;
        } else if (const std::optional<QString> path = ResolveIndexEntry(indexPath, e.FileName)) {
            r = ImportFromFile(e.ListType, *path);
        } else {
            r = NotApplied(e.ListType, e.FileName, true);
        }
        if (r == FileImport::Stopped) {
            ProgressClose();
            if (stopped) *stopped = true;
            return false;
        }
        tally.Add(r);
        if (e.ListType >= 0 && e.ListType < kListTypeCount && r != FileImport::Skipped) {
            if (r == FileImport::NotRead && counted[e.ListType]) ++tally.notApplied;
            counted[e.ListType] = r == FileImport::Read;
        }
        if (GetListCapacity(e.ListType) > 0 && ProgressStep == step) ProgressNextStep();
    }
    ProgressClose();
    return true;
}

bool RunGuardedImport(const std::function<bool()>& command) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        // The reading and the working copies unwound with the command; the
        // window it opened is still up.
        ProgressClose();
        platform::MsgBox(GetLangText(29136));  // the import stopped: not enough memory
        return false;
    }
}

bool ListImportRunning() { return g_running > 0; }

ListImportScope::ListImportScope() {
    if (g_running++ == 0 && ListImportRunningHook) ListImportRunningHook(true);
}

ListImportScope::~ListImportScope() {
    if (--g_running == 0 && ListImportRunningHook) ListImportRunningHook(false);
}
