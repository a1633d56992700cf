#include "listio/radioidlist.h"

#include <memory>

#include "common/textnum.h"
#include "data/dataset.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"

namespace {

using PersonTableT = Table<PersonInfo, kPersonCount>;
constexpr int kNameBytes = decltype(PersonInfo::Name)::kLength;

enum Field : int16_t { kItem = 0, kId = 1, kName = 2 };

constexpr ListColumn kColumns[] = {
    {kItem, {TextOf(10100)}},
    {kId, {TextOf(10101)}},
    {kName, {TextOf(10103)}},
};

class RadioIdList final : public ListUnit {
public:
    int16_t Type() const override { return listtype::RadioIds; }

    QString HeaderLine() const override { return ColumnHeaderLine(kColumns); }

    QString ItemLine(const DataSet& d, int32_t item) const override {
        if (item < 1 || item > kPersonCount) return {};
        const PersonInfo& r = d.PersonTable[item - 1];
        if (r.Used < 1) return {};
        return ListLineBuilder().Add(item).Add(r.RadioId).Add(RTrimNul(r.Name.raw())).Line();
    }

    int16_t ColumnIndex(const QString& headerText) const override { return MatchColumn(kColumns, headerText); }

    // Every entry is reset whole: an ID, name or colour code of an earlier
    // import never leaks into this one.
    void ClearImportBuffer() override {
        if (!buffer_) buffer_ = std::make_unique<PersonTableT>();
        for (int i = 0; i < kPersonCount; ++i) {
            PersonInfo& r = (*buffer_)[i];
            r = PersonInfo();
            r.EntryNo = static_cast<int16_t>(i + 1);
        }
    }

    bool SetImportField(int32_t item, int16_t field, const QString& text) override {
        if (!buffer_ || item < 1 || item > kPersonCount) return true;
        PersonInfo& r = (*buffer_)[item - 1];
        if (field == kId) {
            bool over = false;
            const auto id = ReadInt<int32_t>(text, &over);
            r.RadioId = id.value_or(0);
            r.Used = id ? 1 : 0;
            return !over;
        }
        if (field == kName) r.Name = ImportedText(text, kNameBytes);
        return true;
    }

    std::span<const ConflictField> ConflictFields() const override {
        static constexpr ConflictField kFields[] = {
            {kId, ConflictKind::Id, false},
            {kName, ConflictKind::Name, false},
        };
        return kFields;
    }

    BufferKeys KeysOf(int32_t index) const override {
        if (!buffer_ || index < 0 || index >= kPersonCount) return {};
        const PersonInfo& r = (*buffer_)[index];
        if (r.Used <= 0) return {};
        return {true, RTrimNul(r.Name.raw()), r.RadioId};
    }

    QString StoredName(int16_t field, const QString& text) const override {
        (void)field;
        return RTrimNul(ImportedText(text, kNameBytes));
    }

    void CopyImportBufferToList(DataSet& d) override {
        if (buffer_) d.PersonTable = *buffer_;
    }

private:
    std::unique_ptr<PersonTableT> buffer_;
};

}  // namespace

ListUnit& RadioIdListUnit() {
    static RadioIdList unit;
    return unit;
}
