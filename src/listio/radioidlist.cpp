#include "listio/radioidlist.h"

#include <algorithm>

#include "common/textnum.h"
#include "data/dataset.h"
#include "listio/csvline.h"
#include "listio/tablelist.h"

namespace {

enum Field : int16_t { kItem = 0, kId = 1, kName = 2 };

// The range the radio-ID editor holds a typed ID to.
constexpr int32_t kMinRadioId = 1;
constexpr int32_t kMaxRadioId = 16776415;

// An ID read from the file, held to that range; nullopt when the text is no
// number, *over set when it does not fit 32 bits.
std::optional<int32_t> ReadRadioId(const QString& text, bool* over) {
    const auto id = ReadInt<int32_t>(text, over);
    if (!id) return std::nullopt;
    return std::clamp(*id, kMinRadioId, kMaxRadioId);
}

constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(10100)}},
    {kId, {TextOf(10101)}},
    {kName, {TextOf(10103)}},
};

class RadioIdList final : public TableListUnit<PersonInfo, kPersonCount, &DataSet::PersonTable> {
public:
    RadioIdList() : TableListUnit(kColumns) {}

    int16_t Type() const override { return listtype::RadioIds; }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        const PersonInfo* r = UsedRecord(d, item);
        return r ? ListLineBuilder().Add(item).Add(r->RadioId).Add(RTrimNul(r->Name.raw())).Line() : QString();
    }

    // Every entry is reset whole: an ID, name or colour code of an earlier
    // import never leaks into this one.
    void ClearImportBuffer() override {
        for (int i = 0; i < kPersonCount; ++i) {
            PersonInfo& r = Buffer()[i];
            r = PersonInfo();
            r.EntryNo = static_cast<int16_t>(i + 1);
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        PersonInfo* r = Entry(item);
        if (!r) return true;
        if (field == kId) {
            bool over = false;
            const auto id = ReadRadioId(text, &over);
            r->RadioId = id.value_or(0);
            r->Used = id ? 1 : 0;
            return !over;
        }
        if (field == kName) r->Name = ImportedText(text, kNameBytes);
        return true;
    }

    std::span<const ConflictField> ConflictFields() const override {
        static constexpr ConflictField kFields[] = {
            {kId, ConflictKind::Id, false},
            {kName, ConflictKind::Name, false},
        };
        return kFields;
    }

    std::optional<int32_t> StoredId(int16_t field, const QString& text) const override {
        (void)field;
        return ReadRadioId(text, nullptr);
    }

protected:
    std::optional<int32_t> IdOf(const PersonInfo& r) const override { return r.RadioId; }
};

}  // namespace

ListUnit& RadioIdListUnit() {
    static RadioIdList unit;
    return unit;
}
