/*
 * Writes and reads the lines of list files. ListLineBuilder quotes every field it adds and doubles
 * any quote inside. SplitListLine and SplitFields undo that and stop at kMaxImportFields fields.
 * The column map says which field each column feeds: CheckListHeader first sets it from the unit's
 * HeaderLayout, then replaces it from the heading texts when the line is a header. Helpers read
 * the item index and ranged, scaled integers, and cut text to byte lengths in the system ANSI code
 * page.
 */
#include "listio/csvline.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/formatters.h"
#include "common/textnum.h"
#include "data/lookups.h"
#include "listio/listunit.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/ui.h"

ListLineBuilder& ListLineBuilder::Add(QStringView text) {
    // Every field but the first gets a comma in front.
    if (!first_) line_.append(u',');
    first_ = false;
    line_.append(u'"');
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    // Text with no quote is appended at once. Otherwise each quote is doubled: a"b is written as
    // "a""b".
    if (std::find(begin, end, u'"') == end) {
        if (begin != end) line_.append(begin, text.size());
    } else {
        for (const char16_t* c = begin; c != end; ++c) {
            line_.append(*c);
            if (*c == u'"') line_.append(u'"');
        }
    }
    line_.append(u'"');
    return *this;
}

ListLineBuilder& ListLineBuilder::Add(long number) {
    char16_t units[24];
    char16_t* const end = std::end(units);
    char16_t* p = end;
    // The magnitude is taken in unsigned arithmetic, so even the most negative long converts. 24
    // units hold the 20 digits and the sign of a 64-bit value.
    unsigned long rest = number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    do {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // For example, -42 produces "2", then "4", then "-", giving "-42".
    if (number < 0) *--p = u'-';
    return Add(QStringView(p, end - p));
}

ListLineBuilder& ListLineBuilder::AddTrailingComma() {
    // Appends a bare comma. No field is added and first_ is unchanged.
    line_.append(u',');
    return *this;
}

QString MessageExcerpt(const QString& text) {
    if (text.size() <= kMaxMessageExcerpt) return text;
    static const QString kGap = QStringLiteral(" ... ");
    // The start says what the text is, the end names the file of a path.
    qsizetype head = (kMaxMessageExcerpt - kGap.size()) * 2 / 3;
    qsizetype tail = kMaxMessageExcerpt - kGap.size() - head;
    // Never half of a character outside the basic plane.
    if (text[head - 1].isHighSurrogate()) --head;
    if (text[text.size() - tail].isLowSurrogate()) --tail;
    return text.left(head) + kGap + text.right(tail);
}

namespace {

// The fields of a line into `fields`; false (the first kMaxImportFields kept)
// when the line holds more.
bool SplitFields(const QString& line, ImportFields& fields) {
    // A quote outside a quoted run (even count) starts one, and a comma inside one (odd count) is
    // text. Quote 1, 2, 4, 6 and so on of a field are dropped, and quotes 3, 5 and so on are kept.
    // So "a""b" yields a"b, and "x,y" yields x,y.
    fields.clear();
    QString field;
    int quotes = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            ++quotes;
            if (quotes >= 3 && (quotes & 1)) field += c;
        } else if (c == QLatin1Char(',') && !(quotes & 1)) {
            // Stops at the first field past the limit; the fields already read stay in `fields`.
            if (fields.size() >= kMaxImportFields) return false;
            fields.push_back(field);
            field.clear();
            quotes = 0;
        } else {
            field += c;
        }
    }
    if (fields.size() >= kMaxImportFields) return false;
    // Only the last field of the line is trimmed of NULs here.
    fields.push_back(RTrimNul(field));
    return true;
}

}  // namespace

ImportFields SplitListLine(const QString& line) {
    ImportFields fields;
    // The fields read up to the limit are still returned, so the caller goes on with them after
    // the message.
    if (!SplitFields(line, fields)) platform::MsgBox(QStringLiteral("Data Error,") + MessageExcerpt(line));
    return fields;
}

ColumnMap InitColumnMap(int listType) {
    const int n = ColumnMapSize(listType);
    ColumnMap map(static_cast<size_t>(n));
    // Each entry holds its own position and field -1, meaning no known field yet.
    for (int i = 0; i < n; ++i) map[i] = {static_cast<int16_t>(i), -1};
    return map;
}

bool ReadListHeader(const ListUnit& unit, ImportFields& fields, ColumnMap& map) {
    // Headings past the map's size are dropped.
    if (fields.size() > static_cast<qsizetype>(map.size())) fields.resize(static_cast<qsizetype>(map.size()));
    bool known = false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        map[i].Field = unit.ColumnIndex(fields[i]);
        // Only a field above 0 counts, so a line naming just the item column is no header.
        if (map[i].Field > 0) known = true;
    }
    return known;
}

ColumnMap HeaderColumnMap(const ListUnit& unit, const QString& headerLine) {
    const auto layout = unit.HeaderLayout(headerLine);
    // With no layout, every column starts unmapped; with one, all entries map to the layout's
    // field.
    if (!layout) return InitColumnMap(unit.Type());
    ColumnMap map(static_cast<size_t>(layout->entries));
    for (int i = 0; i < layout->entries; ++i) map[i] = {static_cast<int16_t>(i), layout->field};
    return map;
}

bool CheckListHeader(const ListUnit& unit, const QString& line, ColumnMap& map) {
    // The map is set before the tests, so a line that is not a header leaves this map in place.
    map = HeaderColumnMap(unit, line);
    // A download file read as CSV is one long line of records: a record end,
    // or more fields than a line may hold, is no header whatever it names.
    if (line.contains(QLatin1String("<br/>"), Qt::CaseInsensitive)) return false;
    ImportFields fields;
    if (!SplitFields(line, fields)) return false;
    return ReadListHeader(unit, fields, map);
}

int32_t GetListItemIndex(int listType, const QString& text) {
    const QString t = TrimNul(text);
    // One-touch keys are found by key name, from 1 to the list's capacity. A name that matches
    // none gives -1.
    if (listType == listtype::OneTouchKeys) {
        for (int k = 1; k <= GetListCapacity(listType); ++k)
            if (GetKeyName(k) == t) return k;
        return -1;
    }
    if (!IsNumeric(t)) return -1;
    const double v = ToDouble(t);
    // The test runs before rounding. With capacity 16, 16.4 gives -1, not 16.
    if (v > GetListCapacity(listType)) return -1;
    const double r = RoundHalfEven(v);
    // Rounded half to even: 2.5 gives 2 and 3.5 gives 4. 0.5 rounds to 0 and gives -1.
    return r >= 1 ? static_cast<int32_t>(r) : -1;
}

std::optional<int64_t> ReadIntField(const QString& text, int64_t lo, int64_t hi, bool* outOfRange) {
    return ReadScaledIntField(text, 1, lo, hi, outOfRange);
}

std::optional<int64_t> ReadScaledIntField(const QString& text, double scale, int64_t lo, int64_t hi,
                                          bool* outOfRange) {
    // A text that is not a number returns nullopt with outOfRange false. Only a value that is out
    // of range or not finite sets it.
    if (outOfRange) *outOfRange = false;
    if (!IsNumeric(text)) return std::nullopt;
    bool finite = false;
    // With scale 10, "1.25" becomes 12.5 and rounds to 12.
    const double r = RoundHalfEven(ToDouble(text, &finite) * scale);
    if (!finite || r < static_cast<double>(lo) || r > static_cast<double>(hi)) {
        if (outOfRange) *outOfRange = true;
        return std::nullopt;
    }
    return static_cast<int64_t>(r);
}

QString CutToAnsiBytes(const QString& text, int bytes) {
    // Every character of these code pages takes one or two bytes.
    if (text.size() * 2 <= bytes) return text;
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    // ASCII text takes one byte per character, so the first `bytes` characters are kept.
    if (ascii) return text.left(bytes);
    return platform::CpLeftChars(text, bytes, platform::SystemAnsiCodePage());
}

// When the text fits, the appended NUL stays as its terminator. When it is cut, the NUL goes
// first: with 4 bytes, "Base" gives "Base" and "Ab" gives "Ab" followed by NUL.
QString ImportedText(const QString& text, int bytes) { return CutToAnsiBytes(text + QChar(0), bytes); }
