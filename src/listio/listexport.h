#pragma once
// Writing lists of the working data to list files: one list to one file, or
// every exportable list beside an index file. A file is written beside its
// target and renamed over it when complete, so a failure leaves the old file.
#include <QString>

// Writes the list's header line and the line of every item that has one.
// False, after the message "ExportToFileError---<type>--<path>", when the
// list has no capacity or the file cannot be written.
bool ExportToFile(int listType, const QString& path);

// The tally of an export: the lists attempted and those that failed.
struct ExportTally {
    int attempted = 0;
    int failed = 0;
    void Add(bool ok) {
        ++attempted;
        if (!ok) ++failed;
    }
    bool Complete() const { return failed == 0; }
};

// Writes the index file and, beside it, the file of every list that has a
// case, named by SetDefaultListFiles. A failure of the index itself is
// reported as "ExportToFileListError": before the lists, none is written and
// each counts as failed; after them, the index counts as one more failure.
void ExportToFileList(const QString& indexPath, ExportTally& tally);

// The lists the dialogs offer: those with a case.
bool IsListOffered(int listType);
