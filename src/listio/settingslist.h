#pragma once
// The lists held in the settings records (the signalling code lists, quick
// calls, status messages and one-touch keys): a working copy of N records
// of the settings array it replaces whole when applied.
#include <array>
#include <cstdint>

#include "listio/listcolumns.h"

template <class Record, int N>
class SettingsListUnit : public ColumnListUnit {
protected:
    using ColumnListUnit::ColumnListUnit;
    // Entry item (1-based) of the working copy; nullptr outside 1..N.
    Record* Entry(int32_t item) { return item >= 1 && item <= N ? &buffer_[static_cast<size_t>(item - 1)] : nullptr; }
    std::array<Record, N> buffer_{};
};
