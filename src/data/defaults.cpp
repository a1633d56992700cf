#include "data/defaults.h"

#include <QDate>
#include <QLocale>

#include "data/band.h"
#include "data/chtemplate.h"
#include "data/dataset.h"
#include "data/gridstate.h"

namespace {

// An "empty" text: one NUL, padded with spaces.
const QString kEmpty = QString(QChar(0));

double MidRx(int slot) { return (BandRxLow[slot] + BandRxHigh[slot]) / 2; }

}  // namespace

void InitAllData() {
    ClearClipboardKinds();
    DataUntitled = -1;
    DataFilePath = QStringLiteral("new.rdt");

    InitSettingsHeader();
    InitFiveToneSet();
    InitDTMFSet();
    InitTwoToneSet();
    InitOptionSet();
    InitAlertSet();
    InitOneKeySet();
    InitEMGCode1Table();

    InitDefaultChannels();
    InitPersonTable();
    InitZoneTable();
    InitScanTable();
    InitCBTable();
    InitContactTable();
    InitCallRecTables();
    InitSMSTables();
    InitRecordTable();
    InitRecordInfoTable();
    InitGCallTable();
    InitAutoRepFreqTable();

    LoadInitDataFile();
}

void InitSettingsHeader() {
    SettingsBlock& s = Data.SettingsData;
    s.ModelId = kDefaultRadioModel;
    s.DataVersion = "V110";
    s.BandCode = static_cast<int16_t>(BandCode);
}

void InitFiveToneSet() {
    FiveToneSet& f = Data.SettingsData.FiveToneSet;
    f.Option1 = f.Option2 = f.Option3 = f.Option4 = 0;
    f.Option5 = 70;
    f.OwnId = kEmpty;
    f.Option6 = 20;
    f.Option7 = 20;
    f.Option8 = 10;
    f.Option9 = 0;
    f.Option10 = 20;
    f.Option11 = 0;
    f.Option12 = 13;
    f.Option13 = 0;
    f.Option14 = 20;
    f.Option15 = 2;
    f.Option16 = 0;
    for (FiveToneInfoCode& c : f.InfoCodes) {
        c.Function = c.Response = c.Length = 0;
        c.Code = kEmpty;
        c.Name = kEmpty;
    }
    f.PttIdBegin.Used = 0;
    f.PttIdEnd.Used = 0;
    for (int k = 0; k < static_cast<int>(f.Codes.size()); ++k) {
        FiveToneCode& c = f.Codes[k];
        c.CodeNo = static_cast<int16_t>(k + 1);
        c.Used = 0;
        c.Reserved3 = 0;
        c.Standard = 0;
        c.Length = 0;
        c.ToneTime = 70;
        c.Code = "";  // spaces; the name stays
    }
    f.FiveToneUserStd = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                         20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

void InitDTMFSet() {
    DTMFSet& d = Data.SettingsData.DTMFSet;
    for (DTMFCode* c : {&d.Special1, &d.Special2, &d.Special3, &d.Special4}) {
        c->Code = "";
        c->Length = 0;
    }
    for (DTMFCode& c : d.Codes) {
        c.Code = "";
        c.Length = 0;
    }
    d.Option1 = 14;
    d.Option2 = 10;
    d.Option3 = 0;
    d.Option4 = 20;
    d.Option5 = 20;
    d.Option6 = 0;
    d.OwnNumber = "000";
    d.Option7 = 0;
    d.Option8 = 20;
    d.Option9 = 10;
    d.Option10 = 1;
    d.Option11 = 10;
    d.Option12 = 10;
}

void InitTwoToneSet() {
    TwoToneSet& t = Data.SettingsData.TwoToneSet;
    t.Tone1 = 321.7;
    t.Tone2 = 928.1;
    t.Option1 = 0;
    t.Option2 = 5;
    t.Option3 = 5;
    t.Option4 = 10;
    t.Option5 = t.Option6 = t.Option7 = t.Option8 = 0;
    for (int k = 0; k < static_cast<int>(t.Codes.size()); ++k) {
        TwoToneCode& c = t.Codes[k];
        c.CodeNo = static_cast<int16_t>(k + 1);
        c.Used = 0;
        c.ToneA = 0;
        c.ToneB = 0;
        c.Name = "";
    }
    for (int j = 0; j < kTwoToneDecodeCount; ++j) {
        TwoToneDecodeInfo& e = Data.TwoToneDecode[j];
        e.EntryIndex = static_cast<int16_t>(j);
        e.Used = 0;
        e.ToneA = 0;
        e.ToneB = 0;
        e.Option = 0;
        e.Name = "";
    }
}

void InitOptionSet() {
    OptionSet& o = Data.SettingsData.OptionSet;
    o.Option1 = o.Option2 = o.Option3 = o.Option4 = o.Option5 = o.Option6 = o.Option7 = 0;
    o.Option8 = 10;
    o.Option9 = 1;
    for (int k = 0; k < 10; ++k) o.KeyAssign[k] = static_cast<int16_t>(k);
    o.Option10 = o.Option11 = 0;
    o.Option12 = o.Option13 = 1;
    o.Option14 = o.Option15 = o.Option16 = o.Option17 = o.Option18 = o.Option19 = o.Option20 = 0;
    o.Option21 = o.Option22 = o.Option23 = o.Option24 = o.Option25 = o.Option26 = o.Option27 = 0;
    o.Option28 = 0;
    o.Option29 = o.Option30 = o.Option31 = o.Option32 = o.Option33 = o.Option34 = 0;
    o.Option35 = 50;
    o.Option36 = 1;
    o.Option37 = 60;
    o.ReportId1 = 1;
    o.Option38 = o.Option39 = o.Option40 = 0;
    o.Option41 = 1;
    o.Option42 = 60;
    o.ReportId2 = 1;
    o.Option43 = o.Option44 = 0;
    o.Option45 = 1;
    o.Option46 = 60;
    o.ReportId3 = 1;
    o.Option47 = o.Option48 = 0;
    o.Option49 = o.Option50 = 0;
    o.Option51 = 0;
    o.Option52 = 0;
    o.Option53 = o.Option54 = o.Option55 = o.Option56 = 0;
    o.PowerOnPassword = "";
    // Options 57 onward and the Bluetooth name keep their values.

    // Prompt tones: steps 0, 2 and 4 sound, 1 and 3 pause, 100 ms each.
    for (int s = 0; s < 3; ++s) {
        for (int step = 0; step < 5; ++step) {
            PromptToneStep& p = Data.PromptTones.Seq[s][step];
            p.Freq = step % 2 == 0 ? 1000 * (s + 1) : 0;
            p.Duration = 100;
        }
    }

    APRSSet& a = Data.APRSData;
    a.Mode = 0;
    a.Freq = 145.0;
    a.Beacon.fill(0);
    a.Beacon[3] = 17;
    a.Beacon[8] = 23;
    a.Beacon[12] = 113;
    a.Destination = "APZQ10";
    a.Option5 = 0;
    a.Callsign = "NO0CAL";
    a.Option7 = 0;
    a.Path = "WIDE1-1,WIDE2-1";
    a.SymbolTable = "/";
    a.Symbol = "[";
    a.Comment = "APRSCN";
    a.Options12.fill(0);
    a.ReportChoice1.fill(0);
    a.ReportChoice2.fill(0);
    a.ReportNo = 0;
    a.Option15 = 0;

    for (WanderCHInfo& w : Data.WanderCHTable) w.Used = 0;
    WanderCHInfo& w0 = Data.WanderCHTable[0];
    w0.Used = 1;
    w0.RxFreq = MidRx(0);
    w0.TxFreq = w0.RxFreq - 0.1;
    w0.ColourCode = 0;
    w0.TimeSlot = 0;
    w0.Name = "Roam Channel 1";

    for (int i = 0; i < kRomaZoneCount; ++i) {
        RomaZoneInfo& z = Data.RomaZoneTable[i];
        z.Used = 0;
        z.EntryNo = static_cast<int16_t>(i + 1);
    }
    RomaZoneInfo& z0 = Data.RomaZoneTable[0];
    z0.Used = 1;
    z0.Name = "Roam Zone 1";
    z0.Members.Count = 1;
    z0.Members.Members[0] = 0;
}

void InitAlertSet() {
    AlertSet& a = Data.SettingsData.AlertSet;
    a.Setting = {0, 0, 0, 20, 31, 31, 0, 0, 0, 0, 1, 20, 31, 31, 0, 0};
    a.Reserved.fill(0);
    a.AlarmContact.CallType = 0;
    a.AlarmContact.Name = "";
    a.AlarmContact.City = "";
    a.AlarmContact.Number = 0;
    a.AlarmContact.Ring = 0;
    a.AlarmMessage = "";
    a.StunMessage = "";
    a.KillMessage = "";
    a.WakeUpMessage = "";
    for (AlertToneInfo& t : a.AlertTones) {
        t.Repeat = 3;
        t.Interval = 0;
        for (int s = 0; s < 14; ++s) {
            t.Freq[s] = s % 2 == 0 ? 250 : 0;
            t.Duration[s] = 10;
        }
    }
}

void InitOneKeySet() {
    OneKeySet& k = Data.SettingsData.OneKeySet;
    for (QuickCallInfo& q : k.QuickCalls) q.Type = q.Code = 0;
    for (int j = 0; j < static_cast<int>(k.Status.size()); ++j) {
        StatusInfo& s = k.Status[j];
        s.Flag = 0;
        s.StatusNo = static_cast<int16_t>(j + 1);
        s.Text = "";
    }
    for (int j = 0; j < static_cast<int>(k.Keys.size()); ++j) {
        OneKeyInfo& key = k.Keys[j];
        key.Reserved1 = 0;
        key.KeyPos = static_cast<int16_t>(j % 13 + 1);
        key.Kind = 1;
        key.Target = 0;
        key.CallMode = 0;
        key.Extra1 = 0;
        key.Extra2 = -1;
        key.Extra3 = -1;
    }
}

void InitEMGCode1Table() {
    for (EMGCode1Info& e : Data.EMGCode1Table) {
        e.Code = 65535;
        e.Key = 65535;
    }
}

void InitDefaultChannels() {
    LoadChannelTemplate();
    InitChannels();
    // With a single-range band both slots hold the same range, so both
    // channels get the same frequency.
    StoreChannelFromTemplate(1, MidRx(0), 0, 0);
    StoreChannelFromTemplate(2, MidRx(1), 0, 0);
}

void InitChannels() {
    for (int i = 0; i < kChannelCount; ++i) {
        CHInfo& c = Data.CHTable[i];
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 0;
        c.RelinkContact = -1;
        c.Reserved41 = -1;
    }
}

void InitPersonTable() {
    for (int i = 0; i < kPersonCount; ++i) {
        Data.PersonTable[i].EntryNo = static_cast<int16_t>(i + 1);
        Data.PersonTable[i].Used = 0;
    }
}

void InitZoneTable() {
    for (int i = 0; i < kZoneCount; ++i) {
        ZoneInfo& z = Data.ZoneTable[i];
        z.EntryNo = static_cast<int16_t>(i + 1);
        z.Used = 0;
        z.Members.Count = 0;
        z.Members.Members.fill(-1);
        z.ChannelA = 0;
        z.ChannelB = 1;
        z.Name = "";
    }
}

void InitScanTable() {
    for (int i = 0; i < kScanCount; ++i) {
        ScanInfo& s = Data.ScanTable[i];
        s.EntryNo = static_cast<int16_t>(i + 1);
        s.Used = 0;
        s.Members.Count = 0;
        s.Members.Channels.fill(-1);  // the member zones stay
        s.Name = "";
        InitScanOptions(i);
    }
}

void InitScanOptions(int scanIndex) {
    ScanOptions& o = Data.ScanTable[scanIndex].Options;
    o.ScanMode = 0;
    o.PriorityMode = 0;
    o.Priority1 = 0;
    o.Priority2 = 0;
    o.Revert = 0;
    o.Timing = {20, 30, 31, 31};
}

void InitCBTable() {
    for (int i = 0; i < kCBCount; ++i) {
        CBInfo& c = Data.CBTable[i];
        c.EntryNo = static_cast<int16_t>(i + 1);
        c.Used = 0;
        c.Digits = kEmpty;
        c.DigitCount = 0;
        c.Name = kEmpty;
    }
}

void InitContactTable() {
    const FixedText<16> empty16(kEmpty);
    const FixedText<15> empty15(kEmpty);
    const FixedText<8> empty8(kEmpty);
    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 0;
        c.CallType = 0;
        c.Number = i + 1;
        c.Ring = 0;
        c.Name = empty16;
        c.City = empty15;
        c.Callsign = empty8;
        c.State = empty16;
        c.Country = empty16;
        c.Remarks = empty16;
    }
    ContactInfo& c0 = Data.ContactTable[0];
    c0.Used = 1;
    c0.CallType = 1;
    c0.Name = "Contact 1";
    c0.City = "Unknown";
    c0.Ring = 0;
}

void InitCallRecTables() {
    for (auto* t : {&Data.CallRecTable6, &Data.CallRecTable7, &Data.CallRecTable}) {
        for (int i = 0; i < kCallRecCount; ++i) {
            (*t)[i].EntryNo = static_cast<int16_t>(i + 1);
            (*t)[i].Used = 0;
        }
    }
}

void InitSMSTables() {
    for (auto* t : {&Data.SMSBox1Table, &Data.SMSBox2Table, &Data.SMSBox3Table, &Data.SMSTable}) {
        for (int i = 0; i < kSMSCount; ++i) {
            (*t)[i].EntryNo = static_cast<int16_t>(i + 1);
            (*t)[i].Used = 0;
        }
    }
    for (int i = 0; i < kSMSCount; ++i) Data.SMSTable[i].PresetIndex = static_cast<int16_t>(i);
}

void InitRecordTable() {
    for (int i = 0; i < kRecordCount; ++i) {
        Data.RecordTable[i].EntryNo = i + 1;
        Data.RecordTable[i].Used = 0;
    }
}

void InitRecordInfoTable() {
    for (int i = 0; i < kRecordCount; ++i) {
        RecordInfoTable[i].EntryNo = i + 1;
        RecordInfoTable[i].Used = 0;
    }
}

void InitGCallTable() {
    for (int i = 0; i < kGCallCount; ++i) {
        GCallInfo& g = Data.GCallTable[i];
        g.EntryNo = static_cast<int16_t>(i + 1);
        g.Used = 0;
        g.Name = "";
        g.Count = 0;
        g.Members.fill(-1);
    }
}

void InitAutoRepFreqTable() {
    for (double& f : Data.AutoRepFreqTable) f = 0;
}

void InitRadioInfo() {
    const QDate today = QDate::currentDate();
    const QString shortDate = QLocale::system().toString(today, QLocale::ShortFormat);
    RadioInfo& r = RadioInfoData;
    r.BandCode = 0;
    r.SerialNo = today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001");
    r.RepairDate = shortDate;
    r.FactoryDate = shortDate;
    r.StockInDate = shortDate;
    r.SaleDate = shortDate;
    r.RepairReason = kEmpty;
    r.DealerCode = kEmpty;
    r.Handler = kEmpty;
    r.BatchNo = today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1");
    r.Number = 0;
    r.Model = kDefaultRadioModel;
    r.SalesArea = QString();
}
