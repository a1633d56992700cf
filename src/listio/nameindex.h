#pragma once
// Name indexes for the second phase of an import: every name of a table,
// trimmed as its lookup trims, to the indexes in use that carry it,
// ascending. The lookups over them give the same answers as the table walks
// of data/lookups.h (the first match in index order, the same tests and
// fallbacks) without scanning a table per reference.
#include <QHash>
#include <QString>
#include <span>
#include <vector>

#include "data/dataset.h"

class NameIndex {
public:
    using Trim = QString (*)(const QString&);

    // Indexes every entry in use (Used > 0) of a table with a Name field.
    template <class TableT>
    void Build(const TableT& table, Trim trim) {
        trim_ = trim;
        byName_.clear();
        firstUsed_ = -1;
        for (int i = 0; i < TableT::size(); ++i) {
            const auto& r = table[i];
            if (r.Used <= 0) continue;
            if (firstUsed_ < 0) firstUsed_ = i;
            byName_[trim(r.Name.raw())].push_back(i);
        }
    }

    // The indexes in use whose trimmed name equals trim(name), ascending.
    std::span<const int> Find(const QString& name) const;
    // The lowest index in use; -1.
    int FirstUsed() const { return firstUsed_; }

private:
    Trim trim_ = nullptr;
    QHash<QString, std::vector<int>> byName_;
    int firstUsed_ = -1;
};

// The indexes of one data set for the apply, each built on first use. A
// table's index may be asked for once the table is final (after the imported
// lists were copied in); ZonesResolved drops what depends on zone members.
class ApplyIndexes {
public:
    explicit ApplyIndexes(const DataSet& d) : d_(d) {}

    const NameIndex& Channels();      // RTrimNul
    const NameIndex& ChannelsTrim();  // TrimNul
    const NameIndex& RadioIds();
    const NameIndex& Zones();
    const NameIndex& ScanLists();
    const NameIndex& Contacts();
    const NameIndex& GroupLists();
    // Per channel index, the lowest zone in use that lists it; -1.
    const std::vector<int>& ChannelFirstZone();
    // The lowest channel in use whose channel type has bit 0 equal to type
    // (any channel in use for a type of 0 or below); -1.
    int FirstChannelOfType(int type);

    // Everything built so far is dropped (the tables changed).
    void Reset();
    // Zone members or used flags changed: the channel-to-zone index and the
    // zone names are indexed anew.
    void ZonesResolved();

    const DataSet& data() const { return d_; }

private:
    const DataSet& d_;
    NameIndex channels_, channelsTrim_, radioIds_, zones_, scanLists_, contacts_, groupLists_;
    bool built_[7] = {};
    std::vector<int> zoneOfChannel_;
    bool zoneOfChannelBuilt_ = false;
    int firstOfType_[2] = {};
    bool firstOfTypeBuilt_ = false;
};

// Whether a channel's RX and TX texts ("#0.00000") are rx and tx.
bool ChannelHasFreqTexts(const CHInfo& c, const QString& rx, const QString& tx);

// The lookups of data/lookups.h over the indexes of ix.data().
int IndexedFindChannelByName(ApplyIndexes& ix, const QString& name);
int IndexedFindChannelByNameFreq(ApplyIndexes& ix, const QString& name, double rxMHz, double txMHz);
int IndexedFindZoneByName(ApplyIndexes& ix, const QString& name, int defaultIndex);
int IndexedFindScanListByName(ApplyIndexes& ix, const QString& name, int defaultIndex);
int IndexedFindGroupListByName(ApplyIndexes& ix, const QString& name, int defaultNo);
int IndexedFindRadioIdByName(ApplyIndexes& ix, const QString& name, int defaultIndex);
long IndexedFindContact(ApplyIndexes& ix, const QString& name, long defaultIndex, int useFirst, long number);
int IndexedFindZoneOfChannel(ApplyIndexes& ix, int channelIndex);
