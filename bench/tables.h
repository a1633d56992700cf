#pragma once
// Gives every table of a data set records of its own, as the first change of
// each table after a copy does (copies share their records until then).
#include "data/dataset.h"

namespace bench {

inline void OwnTables(DataSet& d) {
    const auto own = [](auto&... tables) { (tables.begin(), ...); };
    own(d.CHTable, d.PersonTable, d.ZoneTable, d.ScanTable, d.CBTable, d.ContactTable, d.CallRecTable6,
        d.CallRecTable7, d.CallRecTable, d.SMSBox1Table, d.SMSBox2Table, d.SMSBox3Table, d.SMSTable, d.RecordTable,
        d.RecordAudioTable, d.GCallTable, d.EMGCode1Table, d.AutoRepFreqTable, d.TwoToneDecode, d.EMGCodeTable,
        d.WanderCHTable, d.RomaZoneTable);
}

}  // namespace bench
