#pragma once
// The lists of import and export, numbered by ListType 0..15, and what each
// list supplies to the list files: one ListUnit per list, registered once in
// listunits.cpp. The frame (line format, header, index file, export, import,
// conflicts) is written once and asks the unit of a list for everything that
// differs per list: its header and item lines, its columns, how one field is
// parsed into its working copy (the import buffer, owned by the unit), how the
// working copy replaces the data and how references are found again by name.
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

struct DataSet;
class ApplyIndexes;

namespace listtype {
constexpr int16_t Channels = 0;
constexpr int16_t RadioIds = 1;
constexpr int16_t Zones = 2;
constexpr int16_t ScanLists = 3;
constexpr int16_t AddressBook = 4;
constexpr int16_t Contacts = 5;
constexpr int16_t PresetMessages = 6;
constexpr int16_t FmRadio = 7;
constexpr int16_t GroupLists = 8;
constexpr int16_t FiveToneCodes = 9;
constexpr int16_t TwoToneCodes = 10;
constexpr int16_t DtmfCodes = 11;
constexpr int16_t QuickCalls = 12;
constexpr int16_t StatusTexts = 13;
constexpr int16_t OneTouchKeys = 14;
constexpr int16_t ContactsSecondLayout = 15;
}  // namespace listtype

constexpr int kListTypeCount = 16;
// The dialogs have one button and one file box per ListType 0..14.
constexpr int kListBoxCount = 15;
// Fields of one line or record that are read (ImportFields).
constexpr int kMaxImportFields = 100;

// The capacity of a list: its number of entries; -1 for lists that are never
// read or written (4, 6, 7, 15) and for any number outside 0..15.
int32_t GetListCapacity(int listType);
// Lists 4, 6, 7 and 15: hidden on both dialogs and skipped, without a message,
// when an index file names them.
bool IsListSkipped(int listType);
// Entries of ColumnMap (its upper bound n + 1) for the plain layout of a list:
// the larger of its two sizes (with and without the duplicate-name mode's
// extra columns), so a file written in either mode is read to its last
// column; 0 for a number outside 0..15.
int ColumnMapSize(int listType);
// The byte limit of a numbered name: 16 for lists 0, 1, 2, 3, 5 and 15, else 0.
int GetListNameLength(int listType);

// Which duplicate a field of a list is tested for while a file is read.
enum class ConflictKind : int16_t { None = 0, Id = 1, Name = 2 };

struct ConflictField {
    int16_t field;            // the field number of the column
    ConflictKind kind;
    bool onlyWithoutSameName;  // tested only while SameName <= 0
};

// What the duplicate checks read of one entry of a working copy.
struct BufferKeys {
    bool inUse = false;
    QString name;                // RTrimNul of the stored name
    std::optional<int32_t> id;   // the ID of a list that has one
};

// The per-list case of every list-file operation.
class ListUnit {
public:
    virtual ~ListUnit() = default;

    virtual int16_t Type() const = 0;

    // ---- Export ----------------------------------------------------------
    // The framed header line.
    virtual QString HeaderLine() const = 0;
    // The framed line of item (1-based), or "" for an entry left out.
    virtual QString ItemLine(const DataSet& d, int32_t item) const = 0;
    // A member name of item that holds the "|" joining the member names of
    // its cell, so that the file could not give that member back; nullopt
    // when there is none (always for a list without member cells).
    virtual std::optional<QString> SplitMemberName(const DataSet& d, int32_t item) const {
        (void)d;
        (void)item;
        return std::nullopt;
    }

    // ---- Header --------------------------------------------------------------
    // The field number a header text stands for: 0 the item number, above 0 a
    // field, -1 not a column of this list. The text arrives untrimmed.
    virtual int16_t ColumnIndex(const QString& headerText) const = 0;
    // A different ColumnMap for this header line (the numbered-member layout
    // of group-list files): its number of entries and the Field every entry
    // starts with. nullopt keeps the plain layout.
    struct MapLayout {
        int entries;
        int16_t field;
    };
    virtual std::optional<MapLayout> HeaderLayout(const QString& headerLine) const {
        (void)headerLine;
        return std::nullopt;
    }

    // ---- Reading into the working copy ----------------------------------------
    // Resets the working copy and its link names to the list's defaults.
    virtual void ClearImportBuffer() = 0;
    // Parses one field text (already through TrimNul) into entry item - 1 of
    // the working copy. False when the text cannot be converted (a number
    // outside its field's range): the file is not read on.
    virtual bool SetImportField(int32_t item, int16_t field, const QString& text) = 0;
    // Called once a whole record is stored into entry item - 1.
    virtual void RecordStored(int32_t item) { (void)item; }

    // The fields tested for duplicates, and the keys of a working-copy entry.
    virtual std::span<const ConflictField> ConflictFields() const { return {}; }
    virtual BufferKeys KeysOf(int32_t index) const {
        (void)index;
        return {};
    }
    // The stored form of a name text of field `field`: cut to its byte width as
    // the field parser stores it, then trimmed as the duplicate test reads it.
    virtual QString StoredName(int16_t field, const QString& text) const {
        (void)field;
        return text;
    }
    // The stored form of an ID text of field `field`, as the duplicate test
    // compares it: the number the field parser stores, nullopt when it
    // stores none. By default the text's number as a 32-bit integer.
    virtual std::optional<int32_t> StoredId(int16_t field, const QString& text) const;

    // ---- Apply ---------------------------------------------------------------
    // A list that was not imported: copy the data into the working copy and
    // its references as names, so they can be found again.
    virtual void CopyListToImportBuffer(const DataSet& d) { (void)d; }
    // An imported list: the working copy replaces the data.
    virtual void CopyImportBufferToList(DataSet& d) = 0;
    // After the imported lists were copied in: repair contact members.
    virtual void FixCallListLinks(DataSet& d, ApplyIndexes& ix) {
        (void)d;
        (void)ix;
    }
    // Every list: names back to indexes in the data, for every entry in use.
    virtual void ResolveListLinks(DataSet& d, ApplyIndexes& ix) {
        (void)d;
        (void)ix;
    }
};

// The unit of a list; nullptr for a list without a case (yet).
ListUnit* FindListUnit(int listType);
