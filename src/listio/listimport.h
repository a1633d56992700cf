#pragma once
// The import of list files in two phases. Reading puts every file into its
// list's working copy (the unit's import buffer) with the duplicate checks;
// the data is not touched, and a stop leaves it as it was. Applying copies
// the lists that were read whole into the data and finds every reference
// between lists again by name.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "listio/csvline.h"
#include "listio/listunit.h"

// Set (-1) after an import was applied; the import window clears it when it
// loads. The main window reads it right after showing that window.
extern int16_t ImportDone;
// Per ListType: the list's file was read whole in the current import, so the
// list is applied.
extern std::array<bool, kListTypeCount> ImportedListFlags;

// Clears every flag and resets every working copy.
void ClearImportFlags();

// How reading one file ended.
enum class FileImport {
    Read,      // header recognised and read whole: the list is applied
    NotRead,   // reported (unrecognised, unreadable, a field that did not convert): not applied
    Skipped,   // lists 4, 6, 7 and 15: nothing read, no message
    Stopped,   // a duplicate ID, or No to the duplicate-name question
};

// A path ending in ".cgi", in any letter case: a download file.
bool IsDownloadFile(const QString& path);
// Reads one list file into its working copy; a download file (IsDownloadFile)
// in the download format, anything else as CSV. A path that names no regular
// file of at most kMaxListFileBytes is a read failure before anything is
// read. Whatever is not applied clears the list's flag.
FileImport ImportFromFile(int listType, const QString& path);

// How a line or record was taken.
enum class RecordImport { Stored, Stopped, ReadFailure };
// One CSV line: split, then stored when any field holds text.
RecordImport ImportListLine(ListUnit& unit, int32_t counter, const QString& line, const ColumnMap& map);
// One record: its item number (the item-number column, else counter), the
// duplicate checks of every field, then every mapped field stored.
RecordImport ImportListRecord(ListUnit& unit, int32_t counter, ImportFields fields, const ColumnMap& map);

// The second phase over the working data (Data).
void ApplyImportedLists();

// The tally of one import: the lists attempted and those not applied; lists
// that are skipped count in neither.
struct ImportTally {
    int attempted = 0;
    int notApplied = 0;
    void Add(FileImport r) {
        if (r == FileImport::Skipped || r == FileImport::Stopped) return;
        ++attempted;
        if (r != FileImport::Read) ++notApplied;
    }
};

// Every list named by an index file, in file order, each entry resolved in the
// index file's folder. False when the index is empty, unreadable (reported as
// "ImportFromFileListError") or the import was stopped (*stopped set).
bool ImportFromFileList(const QString& indexPath, ImportTally& tally, bool* stopped);

// Told when an import starts and ends reading and applying; the main window
// makes its commands wait in between.
extern std::function<void(bool running)> ListImportRunningHook;
// Runs an import command of the import window. A failed allocation anywhere
// in it ends it: the progress window closes, a message says so, and the
// result is false (the window stays open).
bool RunGuardedImport(const std::function<bool()>& command);

// True while an import runs.
bool ListImportRunning();
class ListImportScope {
public:
    ListImportScope();
    ~ListImportScope();
    ListImportScope(const ListImportScope&) = delete;
    ListImportScope& operator=(const ListImportScope&) = delete;
};
