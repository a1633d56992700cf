#pragma once
// The list index file (".LST"): a count line, then one line per list with its
// ListType and the name of its file, the files lying beside the index.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct ListFileEntry {
    int16_t ListType = 0;
    QString FileName;
};
using ListFileTable = std::vector<ListFileEntry>;

// The default names of the index export, one per ListType 0..14: the list's
// button caption (text 29110 + ListType) without "&", blanks and the
// characters a file name cannot hold (/ \ : * ? " < > |), then ".CSV".
ListFileTable SetDefaultListFiles();

// The index file's bytes: the count, then `<type>,"<name>"` per entry, each
// line ending in CR LF.
QByteArray ListIndexBytes(const ListFileTable& entries);

enum class IndexRead { Ok, Empty, Failed };
// Reads an index file: the count (not a number reads as 0; 0 or less is an
// empty index), then as many entries. Failed when the file cannot be opened
// or ends before its count of entries.
IndexRead ReadListIndex(const QString& indexPath, ListFileTable& entries);

// The path of an index entry: the name taken in the index file's folder
// ("\" counts as "/"); sub-folders are allowed, an absolute name or one that
// climbs out with ".." is not (nullopt).
std::optional<QString> ResolveIndexEntry(const QString& indexPath, const QString& fileName);
