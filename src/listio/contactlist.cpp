/*
 * Holds the contact list unit (list 5) over the data set's contact table. The header line uses
 * language texts for the item, call type and ring columns, and English names for the text columns;
 * some text columns appear only when their feature flag byte is set. On import, ColumnIndex maps
 * each heading to a field and SetImportField fills the contact buffer. A contact's number is its
 * ID for duplicate tests, and its name is tested too. Contact numbers pass through
 * ReadContactNumber, which caps them as the contact editor does.
 */
#include "listio/contactlist.h"

#include "common/featureflags.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/fileimage.h"
#include "listio/csvline.h"
#include "listio/tablelist.h"
#include "listio/valuetexts.h"

namespace {

// Field numbers of the columns.
enum Field : int16_t {
    kItem = 0,
    kNumber = 1,
    kCallsign = 2,
    kName = 3,
    kCity = 4,
    kState = 5,
    kCountry = 6,
    kRemarks = 7,
    kCallType = 8,
    kRing = 9,
};

// Fields 1..7: the language text that names the column, its English name
// (written, and accepted in every language) and, for the optional texts, the
// feature flag byte that writes it.
struct Column {
    Field field;
    long textId;
    const char* english;
    // Index into InitExtFlags; -1 means the column is always written.
    int flag;  // -1 always written
};
// Number and Name are always written; the other five depend on flag bytes 0 to 4.
constexpr Column kTextColumns[] = {
    {kNumber, 10501, "Radio ID", -1}, {kCallsign, 10506, "Callsign", 1}, {kName, 10503, "Name", -1},
    {kCity, 10504, "City", 0},        {kState, 10507, "State", 2},       {kCountry, 10508, "Country", 3},
    {kRemarks, 10509, "Remarks", 4},
};

// A column is written when it has no flag or its flag byte is nonzero.
bool Written(const Column& c) { return c.flag < 0 || InitExtFlags[static_cast<size_t>(c.flag)] != 0; }

// The text field of a contact (ContactInfo or const ContactInfo).
template <class C, class Fn>
auto WithText(C& c, int16_t field, Fn fn) {
    // The callback gets the field object itself, so the same switch serves reading and writing.
    // Any field not listed, kRemarks among them, goes to Remarks.
    switch (field) {
        case kCallsign: return fn(c.Callsign);
        case kName: return fn(c.Name);
        case kCity: return fn(c.City);
        case kState: return fn(c.State);
        case kCountry: return fn(c.Country);
        default: return fn(c.Remarks);
    }
}

// The text as written to a list file: trailing spaces removed, then cut
// before the first NUL; a view into the record.
QStringView TextOf(const ContactInfo& c, int16_t field) {
    return WithText(c, field, [](const auto& t) { return FieldTextView(t); });
}

// The columns are matched by their own rules: language texts, then the
// English names.
class ContactList final : public TableListUnit<ContactInfo, kContactCount, &DataSet::ContactTable> {
public:
    ContactList() : TableListUnit({}) {}

    int16_t Type() const override { return listtype::Contacts; }

    // The text columns are written by their English names, which ColumnIndex accepts in every
    // language. The line ends with the call type and ring columns, always written.
    QString HeaderLine() const override {
        ListLineBuilder line;
        line.Add(ListText(10500));
        for (const Column& c : kTextColumns)
            if (Written(c)) line.Add(QLatin1String(c.english));
        line.Add(ListText(10505)).Add(ListText(10502));
        return line.Line();
    }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        // A contact not in use, or an item outside the table, yields an empty line.
        const ContactInfo* contact = UsedRecord(d, item);
        if (!contact) return {};
        const ContactInfo& c = *contact;
        ListLineBuilder line;
        line.Add(item);
        for (const Column& col : kTextColumns) {
            if (!Written(col)) continue;
            // The number is written as a number; the other columns as their stored text.
            if (col.field == kNumber)
                line.Add(c.Number);
            else
                line.Add(TextOf(c, col.field));
        }
        line.Add(GetListFieldText(listtype::Contacts, kCallType, c.CallType));
        line.Add(GetListFieldText(listtype::Contacts, kRing, c.Ring));
        return line.Line();
    }

    int16_t ColumnIndex(const QString& headerText) const override {
        const QString t = TrimNul(headerText);
        // Language texts first, in this order, then the English names.
        static constexpr std::pair<long, Field> kTexts[] = {
            {10500, kItem},  {10501, kNumber},  {10506, kCallsign}, {10503, kName},     {10504, kCity},
            {10507, kState}, {10508, kCountry}, {10509, kRemarks},  {10505, kCallType}, {10502, kRing},
        };
        // A heading that matches a language text wins over one that matches an English name.
        for (const auto& [id, field] : kTexts)
            if (ListText(id) == t) return field;
        for (const Column& c : kTextColumns)
            if (t == QLatin1String(c.english)) return c.field;
        // An unknown heading gives -1. Item (0) is not > 0 either, so neither makes ReadListHeader
        // take a line as a header.
        return -1;
    }

    void ClearImportBuffer() override {
        ContactInfo blank;
        // Every text field is set to a single NUL character.
        const QString empty(QChar(0));
        blank.Name = empty;
        blank.City = empty;
        blank.Callsign = empty;
        blank.State = empty;
        blank.Country = empty;
        blank.Remarks = empty;
        for (int i = 0; i < kContactCount; ++i) {
            ContactInfo& c = Buffer()[i];
            c = blank;
            c.EntryNo = i + 1;
            // Each contact starts with its entry number and a number equal to its item.
            c.Number = i + 1;
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        ContactInfo* entry = Entry(item);
        if (!entry) return true;
        ContactInfo& c = *entry;
        switch (field) {
            case kNumber: {
                bool over = false;
                const auto number = ReadContactNumber(text, &over);
                // A number too big for 32 bits stops reading the file.
                if (over) return false;
                // No number, or a negative one, leaves the contact free.
                const bool taken = number && *number >= 0;
                // For example, "-5" gives number 0 and leaves the contact unused, "20000000" gives
                // 16776415, and "abc" gives 0 and unused.
                c.Number = taken ? *number : 0;
                c.Used = taken ? 1 : 0;
                return true;
            }
            case kCallType: c.CallType = GetListFieldValue(listtype::Contacts, kCallType, text); return true;
            case kRing: c.Ring = GetListFieldValue(listtype::Contacts, kRing, text); return true;
            case kCallsign:
            case kName:
            case kCity:
            case kState:
            case kCountry:
            case kRemarks:
                // Each text is cut to its own field's byte length, with a NUL appended when it
                // fits.
                WithText(c, field, [&text](auto& t) { t = ImportedText(text, t.kLength); });
                return true;
            default: return true;
        }
    }

    std::span<const ConflictField> ConflictFields() const override {
        // A duplicate number always counts. A duplicate name counts only when the SameName test in
        // CheckImportConflict allows it.
        static constexpr ConflictField kFields[] = {
            {kNumber, ConflictKind::Id, false},
            {kName, ConflictKind::Name, true},
        };
        return kFields;
    }

    std::optional<int32_t> StoredId(int16_t field, const QString& text) const override {
        (void)field;
        const auto number = ReadContactNumber(text, nullptr);
        // The field is ignored because only the number column is an ID field. A missing or
        // negative number yields no ID, so it is never a duplicate.
        return number && *number >= 0 ? number : std::nullopt;
    }

protected:
    std::optional<int32_t> IdOf(const ContactInfo& c) const override { return c.Number; }
};

}  // namespace

std::optional<int32_t> ReadContactNumber(const QString& text, bool* over) {
    const auto v = ReadInt<int32_t>(text, over);
    // For example, 16777000 gives 16776415, 16777215 stays as it is, and a negative number is not
    // capped.
    if (v && *v > kMaxContactNumber && *v != kAllCallNumber) return kMaxContactNumber;
    return v;
}

ListUnit& ContactListUnit() {
    // A function-local static, built on the first call and the same object on every later call.
    static ContactList unit;
    return unit;
}
