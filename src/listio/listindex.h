#pragma once
// The list index file (".LST"): a count line, then one line per list with its
// ListType and the name of its file; the export writes bare names of files
// beside the index, a hand-written index may name files anywhere.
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
// empty index), then as many entries. Failed when the path names no regular
// file of at most kMaxIndexFileBytes, the file cannot be opened or read, a
// field is longer than kMaxListLineBytes, or the file ends before its count
// of entries.
IndexRead ReadListIndex(const QString& indexPath, ListFileTable& entries);

// The path of an index entry, the name as stored ("\" counts as "/"): an
// absolute name as it is, any other in the index file's folder (sub-folders
// and ".." included); nullopt for an empty name.
std::optional<QString> ResolveIndexEntry(const QString& indexPath, const QString& fileName);
