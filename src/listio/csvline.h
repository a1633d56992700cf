#pragma once
// The line format shared by every list file: framing a line on write,
// splitting one on read, the header line mapped to the list's fields
// (ColumnMap), item numbers, and the number and text rules of the fields.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// ---- Writing -------------------------------------------------------------------
// A line of quoted fields joined by commas, each a double quote, the text with
// every inner double quote doubled, and a double quote.
class ListLineBuilder {
public:
    ListLineBuilder& Add(QStringView text);
    ListLineBuilder& Add(const QString& text) { return Add(QStringView(text)); }
    // The number in decimal, as QString::number writes it.
    ListLineBuilder& Add(long number);
    // Appends a comma with nothing after it (an empty last field that some
    // lists write).
    ListLineBuilder& AddTrailingComma();
    QString Line() const { return QString(reinterpret_cast<const QChar*>(line_.data()), line_.size()); }

private:
    // The line so far; a line of a list file mostly fits without an
    // allocation.
    QVarLengthArray<char16_t, 256> line_;
    bool first_ = true;
};

// ---- Reading ---------------------------------------------------------------------
// The fields of the line or record being read (ImportFields, ImportFieldCount).
using ImportFields = QStringList;

// Cuts one CSV line into fields: a double quote opens and closes quoting, a
// doubled one inside quotes gives one quote, a comma outside quotes ends a
// field, blanks outside quotes stay part of the field, only the last field
// loses blanks at its right. More than 100 fields: the message "Data Error,"
// followed by the line (MessageExcerpt), and the first 100 fields are kept.
ImportFields SplitListLine(const QString& line);

// Text taken from a file as a message shows it: up to kMaxMessageExcerpt
// characters whole, a longer one as its start, " ... " and its end, so that a
// huge line or name neither freezes nor floods the message box.
constexpr qsizetype kMaxMessageExcerpt = 200;
QString MessageExcerpt(const QString& text);

// One entry per column of the file being read: the field the column fills
// (-1 ignored, 0 item number, above 0 the list's field number).
struct ColumnMapEntry {
    int16_t Column = 0;
    int16_t Field = -1;
};
using ColumnMap = std::vector<ColumnMapEntry>;

class ListUnit;

// The map of a list's plain layout: ColumnMapSize entries, each ignored.
ColumnMap InitColumnMap(int listType);
// Maps the header fields to the list's fields; columns beyond the map are
// dropped from `fields`. True when at least one column names a field above 0.
bool ReadListHeader(const ListUnit& unit, ImportFields& fields, ColumnMap& map);
// The map a header line starts from: the unit's own layout for this line
// (the numbered layout of group-list files), else InitColumnMap.
ColumnMap HeaderColumnMap(const ListUnit& unit, const QString& headerLine);
// HeaderColumnMap, the split and ReadListHeader in one. A line holding
// "<br/>" (a download file read as CSV) or more than 100 fields is not
// recognised, without the message of SplitListLine.
bool CheckListHeader(const ListUnit& unit, const QString& line, ColumnMap& map);

// The item number a text gives (TrimNul first): a number not above the
// capacity, rounded half to even, at least 1; else -1. List 14 matches the
// one-touch key names instead.
int32_t GetListItemIndex(int listType, const QString& text);

// ---- Field values -------------------------------------------------------------------
// The program's numeric test and half-to-even rounding into an integer field:
// nullopt when the text is not numeric; *outOfRange set when it is numeric
// but its rounded value does not fit [lo, hi].
std::optional<int64_t> ReadIntField(const QString& text, int64_t lo, int64_t hi, bool* outOfRange);
// The same for the text's value times `scale` (tenths of a hertz or of a
// second read from hertz or seconds).
std::optional<int64_t> ReadScaledIntField(const QString& text, double scale, int64_t lo, int64_t hi,
                                          bool* outOfRange);

template <class T>
std::optional<T> ReadInt(const QString& text, bool* outOfRange) {
    auto v = ReadIntField(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), outOfRange);
    if (!v) return std::nullopt;
    return static_cast<T>(*v);
}

// text cut to `bytes` bytes of the system ANSI code page, never inside a
// character (what an imported text of a fixed-width field keeps).
QString CutToAnsiBytes(const QString& text, int bytes);
// The stored form of an imported text: the text and a NUL, cut to the
// field's byte width.
QString ImportedText(const QString& text, int bytes);
