/*
 * Builds the write image in a fixed order: clear the image and the old write marks, set
 * ImageBuilt, compact the contacts, then run the packers. The configuration packers run only when
 * the configuration is in scope. The unpack runs the table unpackers around the contact unpack,
 * with the configuration ones again only in scope.
 */
#include "radioimage/imagebuild.h"

#include <utility>

#include "data/band.h"
#include "data/compact.h"
#include "data/dataset.h"
#include "data/fileimage.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/pack_common.h"
#include "radioimage/pack_records.h"

namespace {

// Drops the write marks of an earlier build, so that a Retry or a second
// build writes exactly the blocks of this one.
void ClearWriteMarks() {
    // Only marks of 1 are dropped, so the pass 3 and pass 2 marks of the job stay.
    if (BlockMarkAll == 0) return;  // the export's map is cleared with the image
    uint8_t* map = CommBlockMap();
    for (int32_t b = 0; b < kMapBlocks; ++b)
        if (map[b] == 1) map[b] = 0;
}

}  // namespace

void FixContactRefs(int32_t newIndex, int32_t oldIndex) {
    for (CHInfo& c : Data.CHTable)
        if (c.Used > 0 && c.Contact == oldIndex) c.Contact = newIndex;
    for (GCallInfo& g : Data.GCallTable) {
        if (g.Used <= 0) continue;
        // The member count is clipped to kGCallMemberCount, so a larger Count never indexes past
        // the array.
        const int count = std::min<int>(g.Count, kGCallMemberCount);
        for (int i = 0; i < count; ++i)
            if (g.Members[size_t(i)] == oldIndex) g.Members[size_t(i)] = newIndex;
    }
    for (OneKeyInfo& k : Data.SettingsData.OneKeySet.OneKeys)
        if (k.CallType == 2 && k.CallTarget == oldIndex + 1) k.CallTarget = newIndex + 1;
}

void CompactContacts() {
    if (!pack::ConfigInScope()) return;
    int next = 0;  // first position not yet examined for a used contact
    for (int a = 0; a < kContactCount; ++a) {
        if (Data.ContactTable[a].Used >= 1) continue;
        // next skips positions already searched; for Used 1,0,0,1,1 position 1 takes 3 and
        // position 2 takes 4, then position 3 finds nothing past 4 and the walk ends with
        // 1,1,1,0,0, keeping the order.
        int i = std::max(a + 1, next);
        while (i < kContactCount && Data.ContactTable[i].Used < 1) ++i;
        if (i >= kContactCount) return;
        std::swap(Data.ContactTable[a], Data.ContactTable[i]);
        Data.ContactTable[a].EntryNo = a + 1;
        Data.ContactTable[i].EntryNo = i + 1;
        // Every reference to the moved contact follows it from i to a.
        FixContactRefs(a, i);
        next = i + 1;
    }
}

void BuildWriteImage() {
    ClearImageBuffer();
    ClearWriteMarks();
    // Set before the packers so that any failing packer can turn it to 0.
    ImageBuilt = -1;
    CompactContacts();
    if (pack::ConfigInScope()) {
        SetCommDataByChannel();
        SetCommDataByPerson();
        SetCommDataByZone();
        SetCommDataByOption();
        SetCommDataBy5Tone();
        SetCommDataBy2Tone();
        SetCommDataByDTMF();
        SetCommDataByScan();
        SetCommDataByAlarm();
        SetCommDataByOneKey();
        SetCommDataByGCall();
        SetCommDataByEMG_Code1();
        SetCommDataByEMG_Code();
        SetCommDataByRoam();
    }
    // Runs whether or not the configuration is in scope.
    SetCommDataByContact();
}

void UnpackReadImage() {
    const bool inScope = pack::ConfigInScope();
    if (inScope) {
        GetChannelFromCommData();
        GetPersonFromCommData();
        FixChannelRadioIds();
        GetZoneFromCommData();
        GetOneKeyFromCommData();
        GetGCallFromCommData();
    }
    GetContactFromCommData();
    if (inScope) {
        GetOptionFromCommData();
        Get5ToneFromCommData();
        Get2ToneFromCommData();
        GetDTMFFromCommData();
        GetScanFromCommData();
        GetAlarmFromCommData();
        GetEMG_Code1FromCommData();
        GetEMG_CodeFromCommData();
        GetRoamFromCommData();
        CompactMemberLists();
    }
}

void SetRadioModelToData(int bandCode, const QString& bandText) {
    // The data never takes a band that a data file may not hold.
    if (!IsValidBandCode(bandCode)) return;
    BandText = bandText;
    BandCode = bandCode;
    // The settings record keeps the band code as 16 bits.
    Data.SettingsData.BandCode = int16_t(bandCode);
    ParseBandText();
}

void MarkDataReadFromRadio() {
    DataUntitled = -1;
    DataFilePath = QStringLiteral("new.rdt");
    DataToFileImage();
}
