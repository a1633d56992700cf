#include "listio/listimport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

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

QString FileMessage(const char* tag, int listType, const QString& path) {
    return QLatin1String(tag) + QString::number(listType) + QStringLiteral("--") + path;
}
void ReportUnrecognised(int listType, const QString& path) {
    platform::MsgBox(FileMessage("ImportFromFileError---", listType, path));
}
void ReportReadFailure(int listType, const QString& path) {
    platform::MsgBox(FileMessage("ImportFromFileErrorr---", listType, path));
}

// A file that is not applied: its list's flag is cleared and the failure
// reported.
FileImport NotApplied(int listType, const QString& path, bool readFailure) {
    ImportedListFlags[listType] = false;
    if (readFailure)
        ReportReadFailure(listType, path);
    else
        ReportUnrecognised(listType, path);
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
        const RecordImport r = ImportListLine(unit, counter, *line, map);
        if (r == RecordImport::Stopped) return FileImport::Stopped;
        if (r == RecordImport::ReadFailure) return NotApplied(listType, path, true);
        ProgressTick();
        ++counter;
    }
    if (in.Failed()) return NotApplied(listType, path, true);
    if (!header) {
        ReportUnrecognised(listType, path);
        return FileImport::NotRead;
    }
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
            const RecordImport r = ImportListRecord(unit, counter, fields, map);
            if (r == RecordImport::Stopped) return FileImport::Stopped;
            if (r == RecordImport::ReadFailure) return NotApplied(listType, path, true);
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

void ClearImportFlags() {
    ImportedListFlags.fill(false);
    for (int t = 0; t < kListTypeCount; ++t) {
        if (ListUnit* unit = FindListUnit(t)) StartList(*unit);
    }
}

FileImport ImportFromFile(int listType, const QString& path) {
    if (IsListSkipped(listType)) return FileImport::Skipped;
    ListUnit* unit = FindListUnit(listType);
    if (GetListCapacity(listType) < 0 || !unit) {
        ReportUnrecognised(listType, path);
        return FileImport::NotRead;
    }
    ListTextScope texts;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ReportReadFailure(listType, path);
        return FileImport::NotRead;
    }
    if (path.endsWith(QLatin1String(".cgi"))) return ReadDownload(*unit, file, path);
    return ReadCsv(*unit, file, path);
}

RecordImport ImportListLine(ListUnit& unit, int32_t counter, const QString& line, const ColumnMap& map) {
    ImportFields fields = SplitListLine(line);
    for (const QString& f : fields)
        if (!f.isEmpty()) return ImportListRecord(unit, counter, std::move(fields), map);
    return RecordImport::Stored;
}

RecordImport ImportListRecord(ListUnit& unit, int32_t counter, ImportFields fields, const ColumnMap& map) {
    if (fields.size() > static_cast<qsizetype>(map.size())) fields.resize(static_cast<qsizetype>(map.size()));
    int32_t item = -1;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (map[i].Field == 0) {
            item = GetListItemIndex(unit.Type(), fields[i]);
            break;
        }
    if (item < 0) item = counter;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i] = TrimNul(fields[i]);
        if (map[i].Field > 0 && !HandleImportConflict(unit, item, map[i].Field, fields[i]))
            return RecordImport::Stopped;
    }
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
    for (const ListFileEntry& e : entries) {
        const int32_t step = ProgressStep;
        FileImport r;
        if (IsListSkipped(e.ListType)) {
            r = FileImport::Skipped;
        } else if (const std::optional<QString> path = ResolveIndexEntry(indexPath, e.FileName)) {
            r = ImportFromFile(e.ListType, *path);
        } else {
            ReportUnrecognised(e.ListType, e.FileName);
            r = FileImport::NotRead;
        }
        if (r == FileImport::Stopped) {
            ProgressClose();
            if (stopped) *stopped = true;
            return false;
        }
        tally.Add(r);
        if (GetListCapacity(e.ListType) > 0 && ProgressStep == step) ProgressNextStep();
    }
    ProgressClose();
    return true;
}

bool ListImportRunning() { return g_running > 0; }

ListImportScope::ListImportScope() {
    if (g_running++ == 0 && ListImportRunningHook) ListImportRunningHook(true);
}

ListImportScope::~ListImportScope() {
    if (--g_running == 0 && ListImportRunningHook) ListImportRunningHook(false);
}
