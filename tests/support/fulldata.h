/*
 * Fills the shared working data Data in place, one table after another, marking each record it
 * visits used and deriving its values from the record's index, mostly by a modulo, so that
 * neighbouring records differ. Only the fields named here are set; every other field keeps what
 * the caller left, so Data should be reset and defaulted first, as the round-trip test does before
 * calling it. Tables such as the CB, SMS and auto-repeater frequency lists are not touched, and
 * neither are most settings fields.
 */
#pragma once
// A data set with every list the radio carries full (10000 contacts with
// Chinese names), every value within what its image field holds. Used by the
// round-trip test and the transfer benchmark.
#include <QString>

#include "data/dataset.h"
#include "data/defaults.h"

namespace testenv {

// Zero-pads n on the left to width digits: Num(7, 3) gives "007". A wider number keeps all its
// digits, so Num(1234, 3) gives "1234", since rightJustified does not cut by default.
inline QString Num(int n, int width) { return QString::number(n).rightJustified(width, QLatin1Char('0')); }

inline void FillFullData() {
    DataSet& d = Data;
    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = d.CHTable[i];
        c.Used = 1;
        // Receive frequencies climb from 400.0 in steps of 0.0125, so channel index 2 gets
        // 400.025.
        c.RxFreq = 400.0 + i * 0.0125;
        c.Offset = 5.0;
        c.OffsetDir = int16_t(i % 3);
        c.ChType = int16_t(i % 4);
        c.TxPower = int16_t(i % 4);
        c.RxToneType = 1;
        c.RxCtcss = int16_t(i % 51);
        c.TxDcs = int16_t(0x13);
        c.Contact = i * 37;
        // Radio IDs cycle through the person table, so the index stays below kPersonCount for
        // every channel.
        c.RadioId = int16_t(i % kPersonCount);
        // Group-list numbers run 1..250 and are never 0: channel index 249 gets 250 and index 250
        // wraps back to 1.
        c.RxGroupList = int16_t(i % 250 + 1);
        c.ColourCode = int16_t(i % 16);
        c.DtmfCode = int16_t(i % 16);
        c.TwoToneCode = int16_t(i % 24);
        c.FiveToneCode = int16_t(i % 100);
        c.TwoToneDecodeNo = int16_t(i % 17);
        c.DigitalEncrypt = uint8_t(i % 33);
        // Only the first scan-list slot is set, to 0..15; the other seven hold 255, the value the
        // record builders use for "in no scan list".
        c.ScanLists = {uint8_t(i % 16), 255, 255, 255, 255, 255, 255, 255};
        c.Name = QString::fromUtf8("频道") + Num(i + 1, 3);
    }
    for (int i = 0; i < kPersonCount; ++i) {
        PersonInfo& p = d.PersonTable[i];
        p.Used = 1;
        p.RadioId = 1000 + i;
        p.ColourCode = int16_t(i % 16);
        p.Name = QString::fromUtf8("电台") + Num(i + 1, 3);
    }
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneInfo& zi = d.ZoneTable[z];
        zi.Used = 1;
        zi.Name = QString::fromUtf8("区域") + Num(z + 1, 2);
        zi.Members.Count = kZoneMemberCount;
        // Member k of zone z is channel z*16 + k, e.g. zone 2, member 3 is channel 35.
        for (int k = 0; k < kZoneMemberCount; ++k) zi.Members.Members[size_t(k)] = int16_t(z * 16 + k);
    }
    for (int s = 0; s < kScanCount; ++s) {
        ScanInfo& si = d.ScanTable[s];
        si.Used = 1;
        si.Name = QString::fromUtf8("扫描") + Num(s + 1, 2);
        si.Options.ScanMode = uint8_t(s % 3);
        si.Options.Priority1 = int16_t(s == 0 ? 257 : s);
        si.Members.Count = kScanMemberCount;
        for (int j = 0; j < kScanMemberCount; ++j) {
            // Each run of 16 members takes one zone, moving one zone further per run and wrapping
            // at 16. For s = 1, j = 20: zone (1 + 1) % 16 = 2, channel 2*16 + 4 = 36.
            const int zone = (s + j / 16) % 16;
            si.Members.Zones[size_t(j)] = int16_t(zone);
            si.Members.Channels[size_t(j)] = int16_t(zone * 16 + j % 16);
        }
    }
    for (int n = 0; n < kContactCount; ++n) {
        ContactInfo& c = d.ContactTable[n];
        c.Used = 1;
        c.CallType = int16_t(n % 3);
        c.Number = n + 1;
        c.Ring = int16_t(n % 2);
        c.Name = QString::fromUtf8("联系人") + Num(n + 1, 5);
        c.City = QStringLiteral("City") + Num(n, 5);
        c.Callsign = QStringLiteral("CS") + Num(n, 5);
        c.State = QString::fromUtf8("省") + Num(n, 4);
        c.Country = QStringLiteral("CN");
        c.Remarks = QString::fromUtf8("备注") + Num(n, 5);
    }
    for (int g = 0; g < kGCallCount; ++g) {
        GCallInfo& gi = d.GCallTable[g];
        gi.Used = 1;
        gi.Name = QString::fromUtf8("接收组") + Num(g + 1, 3) + QStringLiteral(" long group name");
        gi.Count = kGCallMemberCount;
        // Members wrap round the contact table: group g starts at contact g*64, taken modulo
        // kContactCount, and counts up from there.
        for (int k = 0; k < kGCallMemberCount; ++k) gi.Members[size_t(k)] = (g * 64 + k) % kContactCount;
    }
    for (int e = 0; e < kEMGCode1Count; ++e) d.EMGCode1Table[e] = {0x1000 + e, 0xFF00 + e};
    for (int i = 0; i < kEMGCodeCount; ++i) {
        EMGCodeInfo& k = d.EMGCodeTable[i];
        k.KeyId = uint8_t(i + 1);
        // The key is the first i % 65 characters of a 64-character hex run, so its length spans
        // 0..64. Key index 70 gets "01234" with KeyLength 5, and key 64 gets all 64 characters.
        const QString key = QString(QStringLiteral("0123456789ABCDEF")).repeated(4).left(i % 65);
        k.Key = key;
        k.KeyLength = uint8_t(key.size());
    }
    for (int w = 0; w < kWanderCHCount; ++w) {
        WanderCHInfo& c = d.WanderCHTable[w];
        c.Used = 1;
        c.RxFreq = 145.0 + w * 0.0125;
        c.TxFreq = 145.6;
        c.ColourCode = uint8_t(w % 16);
        c.TimeSlot = uint8_t(w % 2);
        c.Name = QString::fromUtf8("漫游") + Num(w, 3);
    }
    for (int r = 0; r < kRomaZoneCount; ++r) {
        RomaZoneInfo& z = d.RomaZoneTable[r];
        z.Used = 1;
        z.Name = QStringLiteral("Roam ") + Num(r, 2);
        z.Members.Count = kRomaZoneMemberCount;
        for (int k = 0; k < kRomaZoneMemberCount; ++k) z.Members.Members[size_t(k)] = int16_t((r + k) % 250);
    }
    SettingsBlock& s = d.SettingsData;
    FiveToneSet& f = s.FiveToneSet;
    f.OwnIdLength = 5;
    // The own ID is stored as six characters, a NUL after the five digits, while OwnIdLength says
    // 5.
    f.OwnId = QStringLiteral("12345") + QChar(0);
    f.FirstDigitDelay = 200;
    for (int j = 0; j < 100; ++j) {
        FiveToneCode& c = f.Codes[size_t(j)];
        c.Used = 1;
        c.Standard = uint8_t(j % 15);
        c.Code = Num(j, 5);
        c.CodeLength = 5;
        // Tone times run 30..100: code 70 gets 100 and code 71 starts again at 30. The round-trip
        // test carries values in this range through unchanged.
        c.ToneTime = uint8_t(30 + j % 71);
        c.CodeName = QStringLiteral("T") + Num(j, 3);
    }
    for (int i = 0; i < 16; ++i) {
        f.InfoCodes[size_t(i)].Code = QStringLiteral("1234");
        f.InfoCodes[size_t(i)].Length = 4;
        f.InfoCodes[size_t(i)].Name = QStringLiteral("Info") + Num(i, 2);
    }
    for (int k = 0; k < 24; ++k) {
        TwoToneCode& c = s.TwoToneSet.Codes[size_t(k)];
        c.Used = 1;
        c.ToneA = 1000.0 + k;
        c.ToneB = 1500.5;
        c.CodeName = QStringLiteral("2T") + Num(k, 2);
    }
    for (int l = 0; l < kTwoToneDecodeCount; ++l) {
        TwoToneDecodeInfo& t = d.TwoToneDecode[l];
        t.Used = 1;
        t.ToneA = 800.0 + l;
        t.ToneB = 900.0;
        t.Response = uint8_t(l % 3);
        t.EntryName = QStringLiteral("Decode ") + Num(l, 2);
    }
    for (int i = 0; i < 16; ++i) {
        s.DTMFSet.Codes[size_t(i)].Code = Num(i, 4);
        s.DTMFSet.Codes[size_t(i)].Length = 4;
    }
    s.DTMFSet.OwnId = "123";
    s.DTMFSet.GroupCode = 0xFF;
    s.OptionSet.KeyBeep = 1;
    s.OptionSet.GpsReportId = 16777215;
    s.OptionSet.BluetoothName = "AB";
    for (int k = 0; k < 6; ++k) {
        OneKeyInfo& key = s.OneKeySet.OneKeys[size_t(k)];
        key.CallType = 2;
        key.CallTarget = 100 + k;
        key.CallAction = 1;
    }
    s.AlertSet.AlarmContact.Name = QString::fromUtf8("报警联系人");
    s.AlertSet.AlarmContact.Number = 12345678;
    d.APRSData.FixedBeacon = 1;  // forced on without the GPS accessory
}

}  // namespace testenv
