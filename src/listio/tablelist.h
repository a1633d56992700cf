#pragma once
// The lists held in tables of the data set (channels, radio IDs, zones, scan
// lists, digital contacts, receive group lists): a working copy of the whole
// table, which replaces the table when applied, and the keys that the
// duplicate checks read of it.
#include <memory>
#include <optional>

#include "common/textnum.h"
#include "data/dataset.h"
#include "listio/csvline.h"
#include "listio/listcolumns.h"

template <class Record, int N, Table<Record, N> DataSet::*TableOf>
class TableListUnit : public ColumnListUnit {
public:
    BufferKeys KeysOf(int32_t index) const override {
        if (!buffer_ || index < 0 || index >= N) return {};
        const Record& r = (*buffer_)[index];
        if (r.Used <= 0) return {};
        return {true, RTrimNul(r.Name.raw()), IdOf(r)};
    }

    QString StoredName(int16_t field, const QString& text) const override {
        (void)field;
        return RTrimNul(ImportedText(text, kNameBytes));
    }

    void CopyImportBufferToList(DataSet& d) override {
        if (buffer_) d.*TableOf = *buffer_;
    }

protected:
    using ColumnListUnit::ColumnListUnit;
    using TableT = Table<Record, N>;
    static constexpr int kNameBytes = decltype(Record::Name)::kLength;

    // The working copy, made on first use.
    TableT& Buffer() {
        if (!buffer_) buffer_ = std::make_unique<TableT>();
        return *buffer_;
    }
    // Entry item (1-based) of the working copy; nullptr outside 1..N.
    Record* Entry(int32_t item) { return item >= 1 && item <= N ? &Buffer()[item - 1] : nullptr; }
    // Record item (1-based) of the data when it is in use; nullptr.
    static const Record* UsedRecord(const DataSet& d, int32_t item) {
        if (item < 1 || item > N) return nullptr;
        const Record& r = (d.*TableOf)[item - 1];
        return r.Used > 0 ? &r : nullptr;
    }
    // A name cell: the name, cut to its width; the entry is in use when the
    // cell is not empty.
    static void StoreName(Record& r, const QString& text) {
        r.Name = ImportedText(text, kNameBytes);
        r.Used = text.isEmpty() ? 0 : 1;
    }
    // The ID the duplicate checks compare, for a list that has one.
    virtual std::optional<int32_t> IdOf(const Record& r) const {
        (void)r;
        return std::nullopt;
    }

private:
    std::unique_ptr<TableT> buffer_;
};
