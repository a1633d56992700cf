#pragma once
// Data with every list of the list files filled, and the comparison of the
// fields a list file carries. Used by the round-trip tests, the spreadsheet
// test and the benchmark.
#include <QString>
#include <QStringList>
#include <cmath>

#include "common/formatters.h"
#include "common/textnum.h"
#include "data/dataset.h"

namespace listdata {

// A tone of the CTCSS list is never used as a user tone: "123.4" is none.
constexpr int16_t kUserTone = 1234;

// What a list file must carry with care, added to the names and members of
// FillEveryList when asked: names with a comma, double quotes, a line break,
// or text of the code page beyond ASCII (Chinese in 936, Western accents in
// 1252); "|" in the names of lists, radio IDs and private contacts (never in
// a member's name, which its cell joins with "|", see the export); and
// members of zones, scan lists and receive group lists that point at
// channels and contacts no longer in use.
struct HardCases {
    int codePage = 0;  // 0: plain names and no such members
    bool lineBreaks = true;
};

// The channels and the contact that hard cases take out of use, each still
// a member of some lists.
constexpr int kUnusedChannels[] = {250, 253};
constexpr int kUnusedContact = 9998;

// base with the hard case that n picks (n % 6): none, a comma, quotes, text
// beyond ASCII, a line break, or (with bar) a "|". Fits 16 bytes for a base
// of at most 12 characters.
inline QString HardName(const QString& base, int n, const HardCases& hard, bool bar) {
    if (hard.codePage == 0) return base;
    switch (n % 6) {
        case 1: return base + ", x";
        case 2: return "\"" + base + "\"";
        case 3: return base + (hard.codePage == 936 ? QString::fromUtf8("信道") : QString::fromUtf8(" é"));
        case 4: return hard.lineBreaks ? base + "\r\nL" : base + " L";
        case 5: return bar ? base + "|b" : base + ";";
        default: return base;
    }
}

// Fills every list of Data at capacity (contacts: `contacts` of them). With
// equalNames, channels, contacts and group-call contacts come in pairs of
// equal names that differ in frequency or number; the radio IDs, zones and
// scan lists keep distinct names, which a file always needs. Contacts of
// call type 1 (group call) are those at indexes 0, 3, 6 ...
inline void FillEveryList(int contacts, bool equalNames, const HardCases& hard = {}) {
    DataSet& d = Data;
    SettingsBlock& s = d.SettingsData;
    auto pairName = [equalNames, &hard](const QString& base, int i) {
        const int n = equalNames ? i / 2 : i;
        return HardName(base + QString::number(n), n, hard, false);
    };

    for (int i = 0; i < 100; ++i) {
        FiveToneCode& c = s.FiveToneSet.Codes[i];
        c = FiveToneCode();
        c.Number = static_cast<int16_t>(i + 1);
        c.Used = 1;
        c.Standard = static_cast<uint8_t>(i % 16);
        const QString code = QString::number(10000 + i * 7) + (i % 5 == 0 ? "E0A1B2C3D4E5F67890123456789012345" : "");
        c.Code = code;
        c.CodeLength = static_cast<uint8_t>(code.size());
        c.ToneTime = static_cast<uint8_t>(30 + i % 71);
        c.CodeName = "F" + QString::number(i);
    }
    for (int i = 0; i < 24; ++i) {
        TwoToneCode& c = s.TwoToneSet.Codes[i];
        c = TwoToneCode();
        c.CodeNo = static_cast<int16_t>(i + 1);
        c.Used = 1;
        c.ToneA = 288.0 + i * 101.3;
        c.ToneB = i % 4 == 0 ? 0 : 3106.0 - i * 37.5;  // 0: no second tone
        c.CodeName = "T" + QString::number(i);
    }
    for (int i = 0; i < 16; ++i) {
        DTMFCode& c = s.DTMFSet.Codes[i];
        const QString code = QString("0123456789ABCDEF").mid(i % 8, 1 + i % 16);
        c.Code = code;
        c.Length = static_cast<int16_t>(code.size());
    }

    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = d.ContactTable[i];
        c = ContactInfo();
        c.EntryNo = i + 1;
        if (i >= contacts) continue;
        c.Used = 1;
        c.Number = 1000 + i;
        c.CallType = static_cast<int16_t>(i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 0);
        // Equal names: six contacts share one, two of them group calls. A
        // "|" only in the names of private calls, which no list holds.
        const int n = equalNames ? i / 6 : i;
        c.Name = HardName("Contact " + QString::number(n), n, hard, !equalNames && c.CallType == 0) + QChar(0);
        c.Ring = static_cast<int16_t>(i % 2);
    }
    auto groupContact = [contacts](int k) { return (k * 3) % (contacts - contacts % 3); };

    for (int i = 0; i < kPersonCount; ++i) {
        PersonInfo& r = d.PersonTable[i];
        r = PersonInfo();
        r.EntryNo = static_cast<int16_t>(i + 1);
        r.Used = 1;
        r.RadioId = 5000 + i;
        r.Name = HardName("Radio " + QString::number(i), i, hard, true) + QChar(0);
    }

    for (int i = 0; i < kGCallCount; ++i) {
        GCallInfo& g = d.GCallTable[i];
        g = GCallInfo();
        g.EntryNo = static_cast<int16_t>(i + 1);
        g.Used = 1;
        g.Name = HardName("Group list " + QString::number(i), i, hard, true) + QChar(0);
        g.Members.fill(-1);
        g.Count = kGCallMemberCount;
        for (int k = 0; k < kGCallMemberCount; ++k) g.Members[k] = groupContact(i * kGCallMemberCount + k);
    }

    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = d.CHTable[i];
        c = CHInfo();
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 1;
        // Equal names differ in their RX.
        c.RxFreq = 400.0125 + i * 0.3125;
        c.OffsetDir = static_cast<int16_t>(i % 3);
        c.Offset = c.OffsetDir == 0 ? 0 : 5 + (i % 7) * 0.0125;
        c.ChType = static_cast<int16_t>(i % 4);
        c.TxPower = static_cast<int16_t>(i % 4);
        c.Bandwidth = static_cast<int16_t>(i % 2);
        c.Reverse = static_cast<int16_t>(i / 2 % 2);
        c.TxProhibit = static_cast<int16_t>(i / 3 % 2);
        c.CallConfirm = static_cast<int16_t>(i / 5 % 2);
        c.Talkaround = static_cast<int16_t>(i / 7 % 2);
        c.RxToneType = static_cast<int16_t>(i % 3);
        c.RxCtcss = static_cast<int16_t>(c.RxToneType == 1 ? i % 52 : 0);
        c.RxDcs = static_cast<int16_t>(c.RxToneType == 2 ? (i * 37) % 1024 : 0);
        c.TxToneType = static_cast<int16_t>((i + 1) % 3);
        c.TxCtcss = static_cast<int16_t>(c.TxToneType == 1 ? (i * 5) % 52 : 0);
        c.TxDcs = static_cast<int16_t>(c.TxToneType == 2 ? (i * 11) % 1024 : 0);
        c.UserCtcss = kUserTone;
        c.Contact = (i * 7) % contacts;
        c.RadioId = static_cast<int16_t>(i % kPersonCount);
        c.PttId = static_cast<int16_t>(i % 4);
        // Busy lock 3 exists for odd channel types only.
        c.BusyLock = static_cast<int16_t>(c.ChType % 2 == 1 ? i / 4 % 4 : i / 4 % 3);
        c.SquelchMode = static_cast<int16_t>(i % 5);
        c.RxGroupList = static_cast<int16_t>(i % 5 == 0 ? 0 : 1 + i % kGCallCount);
        c.OptSignal = static_cast<int16_t>(i % 4);
        c.DtmfCode = static_cast<int16_t>(i % 16);
        c.TwoToneCode = static_cast<int16_t>(i % 24);
        c.FiveToneCode = static_cast<int16_t>(i % 100);
        c.ColourCode = static_cast<int16_t>(i % 16);
        c.TimeSlot = static_cast<int16_t>(i % 2);
        c.Tdma = static_cast<int16_t>(i / 11 % 2);
        c.TdmaAdaptive = static_cast<int16_t>(i / 13 % 2);
        c.EncryptKey = static_cast<int16_t>(i % 9);
        c.LoneWorker = static_cast<int16_t>(i / 17 % 2);
        c.EncryptType = static_cast<int16_t>(i / 19 % 2);
        c.Name = pairName("CH ", i) + QChar(0);
        c.RelinkContact = -1;
        c.Reserved41 = -1;
        c.GpsReport = static_cast<uint8_t>(i / 23 % 2);
        c.ScanLists.fill(255);
    }

    // Zones: 16 members each, channels 16z .. 16z + 15; the first of them is A,
    // the second B.
    for (int z = 0; z < kZoneCount; ++z) {
        ZoneInfo& zone = d.ZoneTable[z];
        zone = ZoneInfo();
        zone.EntryNo = static_cast<int16_t>(z + 1);
        zone.Used = 1;
        zone.Name = HardName("Zone " + QString::number(z), z, hard, true) + QChar(0);
        zone.Members.Count = kZoneMemberCount;
        for (int k = 0; k < kZoneMemberCount; ++k) zone.Members.Members[k] = static_cast<int16_t>(z * 16 + k);
        zone.ChannelA = static_cast<int16_t>(z * 16);
        zone.ChannelB = static_cast<int16_t>(z * 16 + 1);
    }

    // Scan lists: 32 members each, the member zone the one listing the channel.
    for (int i = 0; i < kScanCount; ++i) {
        ScanInfo& sc = d.ScanTable[i];
        sc = ScanInfo();
        sc.EntryNo = static_cast<int16_t>(i + 1);
        sc.Used = 1;
        sc.Name = HardName("Scan " + QString::number(i), i, hard, true) + QChar(0);
        sc.Options.ScanMode = static_cast<uint8_t>(i % 2);
        sc.Options.PriorityMode = static_cast<uint8_t>(i % 4);
        sc.Options.Priority1 = static_cast<int16_t>(i % 3 == 2 ? 2 + i * 5 : i % 3);
        sc.Options.Priority2 = static_cast<int16_t>(2 + i * 13);
        sc.Options.Revert = static_cast<uint8_t>(i % 8);
        sc.Options.Timing = {static_cast<uint8_t>(i * 15), 30, static_cast<uint8_t>(255 - i), 31};
        sc.Members.Count = kScanMemberCount;
        for (int k = 0; k < kScanMemberCount; ++k) {
            const int ch = (i * 37 + k * 7) % kChannelCount;
            sc.Members.Channels[k] = static_cast<int16_t>(ch);
            sc.Members.Zones[k] = static_cast<int16_t>(ch / 16);
        }
    }

    // Members whose channel or contact is no longer in use: in zone 15 and
    // several scan lists, and in every other receive group list.
    if (hard.codePage != 0) {
        for (int c : kUnusedChannels) d.CHTable[c].Used = 0;
        ContactInfo& gone = d.ContactTable[kUnusedContact];
        gone = ContactInfo();
        gone.EntryNo = kUnusedContact + 1;
        for (int i = 0; i < kGCallCount; i += 2) d.GCallTable[i].Members[1] = kUnusedContact;
    }

    OneKeySet& keys = s.OneKeySet;
    for (int i = 0; i < 4; ++i) keys.QuickCalls[i] = {static_cast<int16_t>(i), static_cast<int16_t>(i == 0 ? 5 : 1 + i * 3)};
    for (int i = 0; i < 32; ++i) {
        StatusInfo& m = keys.StatusMessages[i];
        m.StatusUsed = 1;
        m.StatusNo = static_cast<int16_t>(i + 1);
        m.StatusText = "Status message " + QString::number(i) + QChar(0);
    }
    for (int i = 0; i < 18; ++i) {
        OneKeyInfo& k = keys.OneKeys[i];
        k.KeyMode = static_cast<int16_t>(i % 2);
        k.KeyFunction = static_cast<int16_t>(i % 14);
        k.CallType = static_cast<int16_t>(i % 3);
        k.CallTarget = k.CallType == 1 ? 2 + i % 3 : k.CallType == 2 ? 1 + (i * 101) % contacts : 0;
        k.CallAction = static_cast<int16_t>(i % 10);
        k.ContentNo = static_cast<int16_t>(i);
        k.KeySpare1 = -1;
        k.KeySpare2 = -1;
    }

    s.OptionSet.CurrentZone = 5;
    s.AlertSet.AnalogChannel = 17;
    s.AlertSet.DigitalChannel = 33;  // channel type 1
    s.AlertSet.AnalogIdType = 2;
    s.AlertSet.AnalogIdCode = 41;
}

inline QString Freq(double mhz) { return FormatFreq(mhz); }
inline QString Tone(double hz) { return FormatPattern(hz, QStringLiteral("#0.0")); }
inline QString Name(const QString& raw) { return RTrimNul(raw); }

// The fields a list file carries of every list in use, one text per entry,
// references as names. Two data sets that give equal texts came back equal.
// A member whose channel or contact is not in use is not carried.
inline QStringList CarriedFields(const DataSet& d) {
    QStringList out;
    auto addMember = [](QStringList& members, const QString& ref) {
        if (ref != QLatin1String("-")) members << ref;
    };
    auto contactRef = [&d](long index) {
        if (index < 0 || index >= kContactCount || d.ContactTable[index].Used <= 0) return QStringLiteral("-");
        return Name(d.ContactTable[index].Name.raw()) + "#" + QString::number(d.ContactTable[index].Number);
    };
    auto channelRef = [&d](int index) {
        if (index < 0 || index >= kChannelCount || d.CHTable[index].Used <= 0) return QStringLiteral("-");
        const CHInfo& c = d.CHTable[index];
        return Name(c.Name.raw()) + "@" + Freq(c.RxFreq) + "/" + GetTxFreqStr(c.RxFreq, c.OffsetDir, c.Offset);
    };
    for (int i = 0; i < kChannelCount; ++i) {
        const CHInfo& c = d.CHTable[i];
        if (c.Used <= 0) continue;
        QStringList f = {QString::number(i), channelRef(i)};
        for (int v : {int(c.OffsetDir), int(c.ChType), int(c.TxPower), int(c.Bandwidth), int(c.Reverse),
                      int(c.TxProhibit), int(c.CallConfirm), int(c.Talkaround), int(c.RxToneType), int(c.RxCtcss),
                      int(c.RxDcs), int(c.TxToneType), int(c.TxCtcss), int(c.TxDcs), int(c.UserCtcss), int(c.PttId),
                      int(c.BusyLock), int(c.SquelchMode), int(c.OptSignal), int(c.TwoToneCode),
                      int(c.FiveToneCode), int(c.DtmfCode), int(c.TimeSlot), int(c.Tdma), int(c.TdmaAdaptive),
                      int(c.EncryptKey), int(c.LoneWorker), int(c.EncryptType), int(c.GpsReport)})
            f << QString::number(v);
        f << Freq(c.Offset) << contactRef(c.Contact)
          << (c.RadioId >= 0 && c.RadioId < kPersonCount ? Name(d.PersonTable[c.RadioId].Name.raw()) : "-")
          << (c.RxGroupList > 0 ? Name(d.GCallTable[c.RxGroupList - 1].Name.raw()) : "-");
        out << "CH " + f.join(',');
    }
    for (int i = 0; i < kPersonCount; ++i) {
        const PersonInfo& r = d.PersonTable[i];
        if (r.Used > 0) out << QStringLiteral("ID %1,%2,%3").arg(i).arg(r.RadioId).arg(Name(r.Name.raw()));
    }
    for (int z = 0; z < kZoneCount; ++z) {
        const ZoneInfo& zone = d.ZoneTable[z];
        if (zone.Used <= 0) continue;
        QStringList members;
        for (int k = 0; k < zone.Members.Count; ++k) addMember(members, channelRef(zone.Members.Members[k]));
        out << QStringLiteral("ZONE %1,%2,%3").arg(z).arg(Name(zone.Name.raw()), members.join('|'));
    }
    for (int i = 0; i < kScanCount; ++i) {
        const ScanInfo& sc = d.ScanTable[i];
        if (sc.Used <= 0) continue;
        QStringList f = {QString::number(i), Name(sc.Name.raw())};
        for (int k = 0; k < sc.Members.Count; ++k) addMember(f, channelRef(sc.Members.Channels[k]));
        auto priority = [&](int code) { return code < 2 ? QString::number(code) : channelRef(code - 2); };
        f << priority(sc.Options.Priority1) << priority(sc.Options.Priority2);
        for (int v : {int(sc.Options.ScanMode), int(sc.Options.PriorityMode), int(sc.Options.Revert),
                      int(sc.Options.Timing[0]), int(sc.Options.Timing[1]), int(sc.Options.Timing[2]),
                      int(sc.Options.Timing[3])})
            f << QString::number(v);
        out << "SCAN " + f.join(',');
    }
    for (int i = 0; i < kContactCount; ++i) {
        const ContactInfo& c = d.ContactTable[i];
        if (c.Used > 0) out << QStringLiteral("CT %1,%2,%3,%4").arg(i).arg(contactRef(i)).arg(c.CallType).arg(c.Ring);
    }
    for (int i = 0; i < kGCallCount; ++i) {
        const GCallInfo& g = d.GCallTable[i];
        if (g.Used <= 0) continue;
        QStringList members;
        for (int k = 0; k < g.Count; ++k) addMember(members, contactRef(g.Members[k]));
        out << QStringLiteral("GL %1,%2,%3").arg(i).arg(Name(g.Name.raw()), members.join('|'));
    }
    const SettingsBlock& s = d.SettingsData;
    for (int i = 0; i < 100; ++i) {
        const FiveToneCode& c = s.FiveToneSet.Codes[i];
        if (c.Used > 0)
            out << QStringLiteral("5T %1,%2,%3,%4,%5,%6")
                       .arg(i)
                       .arg(Name(c.Code.raw()))
                       .arg(c.CodeLength)
                       .arg(c.Standard)
                       .arg(c.ToneTime)
                       .arg(Name(c.CodeName.raw()));
    }
    for (int i = 0; i < 24; ++i) {
        const TwoToneCode& c = s.TwoToneSet.Codes[i];
        if (c.Used > 0)
            out << QStringLiteral("2T %1,%2,%3,%4").arg(i).arg(Tone(c.ToneA), Tone(c.ToneB), Name(c.CodeName.raw()));
    }
    for (int i = 0; i < 16; ++i) {
        const DTMFCode& c = s.DTMFSet.Codes[i];
        if (c.Length > 0) out << QStringLiteral("DT %1,%2,%3").arg(i).arg(c.Code.raw().left(c.Length)).arg(c.Length);
    }
    const OneKeySet& keys = s.OneKeySet;
    for (const QuickCallInfo& q : keys.QuickCalls) out << QStringLiteral("QC %1,%2").arg(q.SignalType).arg(q.CodeNo);
    for (int i = 0; i < 32; ++i)
        if (keys.StatusMessages[i].StatusUsed > 0)
            out << QStringLiteral("SM %1,%2").arg(i).arg(Name(keys.StatusMessages[i].StatusText.raw()));
    for (const OneKeyInfo& k : keys.OneKeys)
        out << QStringLiteral("KEY %1,%2,%3,%4,%5,%6")
                   .arg(k.KeyMode)
                   .arg(k.KeyFunction)
                   .arg(k.CallType)
                   .arg(k.CallType == 2 ? contactRef(k.CallTarget - 1) : QString::number(k.CallTarget))
                   .arg(k.CallAction)
                   .arg(k.ContentNo);
    out << "ALARM " + channelRef(s.AlertSet.AnalogChannel) + "," + channelRef(s.AlertSet.DigitalChannel) + "," +
               QString::number(s.AlertSet.AnalogIdType) + "," + QString::number(s.AlertSet.AnalogIdCode);
    out << "ZONE SETTING " + QString::number(s.OptionSet.CurrentZone);
    return out;
}

}  // namespace listdata
