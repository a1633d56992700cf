/*
 * Builds the default data set that new data starts from. InitAllData first swaps the working data
 * for a kept empty data set, then resets its own state and stamps the settings header. It then
 * runs each settings initialiser and each list-table initialiser, and finally lets the default
 * data file replace what they wrote. Every initialiser writes into the global Data in place, so
 * the clear must come first. InitOptionSet relies on the roaming tables being cleared before
 * SetFirstRoamEntries writes their first entries. InitRadioInfo is separate and writes the radio
 * information record rather than Data.
 */
#include "data/defaults.h"

#include <QDate>
#include <QLocale>

#include "data/band.h"
#include "data/chtemplate.h"
#include "data/dataset.h"
#include "data/fileimage.h"
#include "data/gridstate.h"

namespace {

// An "empty" text: one NUL, padded with spaces.
const QString kEmpty = QString(QChar(0));

// Midpoint of the receive range of band slot `slot`; a range of 400 to 470 gives 435.
double MidRx(int slot) { return (BandRxLow[slot] + BandRxHigh[slot]) / 2; }

// Puts the working data back to what it holds when the program starts: the
// initialisers below write only the fields they name, and whatever else the
// previous data held (encryption keys, the Bluetooth name, PTT-ID codes, the
// contents of unused entries) would otherwise travel into the next radio and
// into every file saved from the new data. The tables share the records of
// one kept empty data set until they are written.
void ClearWorkingData() {
    // Being static, the empty set is built once and stays alive for every later call that shares
    // its records.
    static const DataSet cleared;
    ShareDataSet(Data, cleared);
}

}  // namespace

void InitAllData() {
    // Must come first: each initialiser below writes only the fields it names over whatever this
    // leaves.
    ClearWorkingData();
    ClearClipboardKinds();
    DataUntitled = -1;
    // The file name that new, not yet saved data carries.
    DataFilePath = QStringLiteral("new.rdt");

    // The settings record names the model, data version and current band before any table is
    // filled or the default file is read.
    StampSettingsHeader();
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

    // Runs last so that a default data file, when present, overrides every built-in value written
    // above.
    LoadInitDataFile();
}

void InitFiveToneSet() {
    FiveToneSet& f = Data.SettingsData.FiveToneSet;
    f.Option1 = f.DecodeResponse = f.EncodeStandard = f.OwnIdLength = 0;
    f.ToneTime = 70;
    f.OwnId = kEmpty;
    f.PreCarrierTime = 20;
    f.PostSendDelay = 20;
    f.PttIdPauseTime = 10;
    f.AutoResetTime = 0;
    f.FirstDigitDelay = 20;
    f.SideTone = 0;
    f.AniSeparatorDigit = 13;
    f.PauseCodeDigit = 0;
    f.PauseTime = 20;
    f.DecodeTime = 2;
    f.FirstCodeDelayAfterPause = 0;
    for (FiveToneInfoCode& c : f.InfoCodes) {
        c.Function = c.Response = c.Length = 0;
        c.Code = kEmpty;
        c.Name = kEmpty;
    }
    f.PttIdBegin.Used = 0;
    f.PttIdEnd.Used = 0;
    // Codes are numbered from 1: index 0 gets Number 1, index 4 gets Number 5.
    for (int k = 0; k < static_cast<int>(f.Codes.size()); ++k) {
        FiveToneCode& c = f.Codes[k];
        c.Number = static_cast<int16_t>(k + 1);
        c.Used = 0;
        c.Reserved3 = 0;
        c.Standard = 0;
        c.CodeLength = 0;
        c.ToneTime = 70;
        c.Code = "";  // spaces; the name stays
    }
    f.FiveToneUserStd = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                         20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

void InitDTMFSet() {
    DTMFSet& d = Data.SettingsData.DTMFSet;
    // The four special codes and every table code end up empty with length 0.
    for (DTMFCode* c : {&d.PttIdBeginCode, &d.PttIdEndCode, &d.RemoteKillCode, &d.RemoteStunCode}) {
        c->Code = "";
        c->Length = 0;
    }
    for (DTMFCode& c : d.Codes) {
        c.Code = "";
        c.Length = 0;
    }
    d.SeparatorCode = 14;
    d.GroupCode = 10;
    d.DecodeResponse = 0;
    d.PreSendDelay = 20;
    d.FirstDigitDelay = 20;
    d.AutoResetTime = 0;
    d.OwnId = "000";
    d.SideTone = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.SendTime = 1;
    d.PttId = 10;
    d.DCodePause = 10;
}

void InitTwoToneSet() {
    TwoToneSet& t = Data.SettingsData.TwoToneSet;
    t.DecodeToneA = 321.7;
    t.DecodeToneB = 928.1;
    t.DecodeResponse = 0;
    t.FirstToneTime = 5;
    t.SecondToneTime = 5;
    t.LongToneTime = 10;
    t.ToneInterval = t.AutoResetTime = t.SideTone = t.SpareByte = 0;
    // 2-tone codes are numbered from 1, unlike the decode entries below, which are numbered from
    // 0.
    for (int k = 0; k < static_cast<int>(t.Codes.size()); ++k) {
        TwoToneCode& c = t.Codes[k];
        c.CodeNo = static_cast<int16_t>(k + 1);
        c.Used = 0;
        c.ToneA = 0;
        c.ToneB = 0;
        c.CodeName = "";
    }
    for (int j = 0; j < kTwoToneDecodeCount; ++j) {
        TwoToneDecodeInfo& e = Data.TwoToneDecode[j];
        e.EntryNo = static_cast<int16_t>(j);
        e.Used = 0;
        e.ToneA = 0;
        e.ToneB = 0;
        e.Response = 0;
        e.EntryName = "";
    }
}

void InitOptionSet() {
    OptionSet& o = Data.SettingsData.OptionSet;
    o.KeyBeep = o.AutoPowerOff = o.TotTime = o.RadioLanguage = o.SquelchLevel = o.PowerSave = o.VoxLevel = 0;
    o.VoxDelay = 10;
    o.MicGain = 1;
    // Each of the ten programmable keys starts on the function with its own index, so key 3 gets
    // function 3.
    for (int k = 0; k < 10; ++k) o.PfKeyFunction[k] = static_cast<int16_t>(k);
    o.TailEliminationMode = o.TailEliminationFreq = 0;
    o.GroupCallHangTime = o.PrivateCallHangTime = 1;
    o.PreCarrierTime = o.WakeHeaderTime = o.CurrentZone = o.RecordFunction = o.ManDownAlarm = 0;
    o.MonKeyFunction = o.GpsEnable = o.TbstFreq = o.CallAlertMode = o.TimeZone = o.TalkToneMode = 0;
    o.DigitalResetToneOn = o.VoxDetect = o.IdleChannelToneOn = o.MaxVolume = 0;
    o.RemoteStunKill = o.RemoteMonitor = o.GpsPositionFetch = o.ManDownDelay = o.AudioEnhance = 0;
    o.HeadsetMaxVolume = 0;
    o.TalkToneDelay = 50;
    o.GpsReport = 1;
    o.GpsReportPeriod = 60;
    o.GpsReportId = 1;
    o.GpsReportType = o.GpsMode = o.SmsConfirm = 0;
    o.RecordReport = 1;
    o.RecordReportPeriod = 60;
    o.RecordReportId = 1;
    o.RecordReportType = o.RecordReportSelect = 0;
    o.StatusReport = 1;
    o.StatusReportPeriod = 60;
    o.StatusReportId = 1;
    o.StatusReportType = o.StatusReportSelect = 0;
    o.RecordReportChannel = o.StatusReportChannel = 0;
    o.ExtRecordTone = 0;
    o.GpsReportChannel = 0;
    o.SceneMode = o.SmsFormat = o.PowerOnAnnounce = o.ChannelAnnounce = 0;
    o.PowerOnPassword = "";
    // The encryption scheme and every field after it keep their values.

    // Prompt tones: steps 0, 2 and 4 sound, 1 and 3 pause, 100 ms each.
    for (int s = 0; s < 3; ++s) {
        for (int step = 0; step < 5; ++step) {
            PromptToneStep& p = Data.PromptTones.Seq[s][step];
            // Sequence s sounds at 1000 × (s + 1) Hz: sequence 0 at 1000, sequence 2 at 3000, with
            // 0 marking the silent steps.
            p.Freq = step % 2 == 0 ? 1000 * (s + 1) : 0;
            p.Duration = 100;
        }
    }

    APRSSet& a = Data.APRSData;
    a.WorkMode = 0;
    a.BeaconFreq = 145.0;
    a.SendDelay = a.ToneType = a.CtcssIndex = 0;
    a.DcsIndex = 17;
    a.SendInterval = a.TimedSend = a.BeaconSideTone = a.FixedBeacon = 0;
    a.LatDeg = 23;
    a.LatMin = a.LatMinFrac = a.LatHemisphere = 0;
    a.LonDeg = 113;
    a.LonMin = a.LonMinFrac = a.LonHemisphere = 0;
    a.DestCall = "APZQ10";
    a.DestSSID = 0;
    a.OwnCall = "NO0CAL";
    a.OwnSSID = 0;
    a.DigiPath = "WIDE1-1,WIDE2-1";
    a.SymbolTable = "/";
    a.SymbolCode = "[";
    a.BeaconText = "APRSCN";
    a.TxPower = a.BeaconPreCarrier = 0;
    a.ReportChannels.fill(0);
    a.ReportSlots.fill(0);
    a.UploadNumber = 0;
    a.DigitalCallType = 0;

    // Both roaming tables are emptied before SetFirstRoamEntries marks their first entries used;
    // zones are numbered from 1.
    for (WanderCHInfo& w : Data.WanderCHTable) w.Used = 0;
    for (int i = 0; i < kRomaZoneCount; ++i) {
        RomaZoneInfo& z = Data.RomaZoneTable[i];
        z.Used = 0;
        z.EntryNo = static_cast<int16_t>(i + 1);
    }
    // The roaming channel sits at the middle of band slot 0; for a 400–470 range it receives on
    // 435 and sends on 434.9.
    SetFirstRoamEntries(Data, MidRx(0));
}

// Takes the data set as a parameter, so it can fill any set, not just Data; it writes entry 0 of
// each table and leaves the other entries as they are.
void SetFirstRoamEntries(DataSet& d, double rxMid) {
    WanderCHInfo& w0 = d.WanderCHTable[0];
    w0.Used = 1;
    w0.RxFreq = rxMid;
    w0.TxFreq = rxMid - 0.1;
    w0.ColourCode = 0;
    w0.TimeSlot = 0;
    w0.Name = "Roam Channel 1";
    RomaZoneInfo& z0 = d.RomaZoneTable[0];
    z0.Used = 1;
    z0.Name = "Roam Zone 1";
    z0.Members.Count = 1;
    // The zone's single member is 0, the index of the roaming channel written above.
    z0.Members.Members[0] = 0;
}

void InitAlertSet() {
    AlertSet& a = Data.SettingsData.AlertSet;
    a.AnalogAlarmType = a.AnalogIdType = a.AnalogIdCode = 0;
    a.AnalogAlarmTime = 20;
    a.AnalogTxTime = a.AnalogRxTime = 31;
    a.AnalogChannel = a.AnalogChannelSelect = a.AnalogCycles = a.DigitalAlarmType = 0;
    a.DigitalChannel = 1;
    a.DigitalAlarmTime = 20;
    a.DigitalTxTime = a.DigitalRxTime = 31;
    a.DigitalChannelSelect = a.DigitalCycles = 0;
    a.LoneWorkerResponseTime = a.LoneWorkerPreAlarmTime = a.LoneWorkerResponse = a.ReceiveAlarm = 0;
    a.AlarmContact.CallType = 0;
    a.AlarmContact.Name = "";
    a.AlarmContact.City = "";
    a.AlarmContact.Number = 0;
    a.AlarmContact.Ring = 0;
    a.AlarmText = "";
    a.StunText = "";
    a.KillText = "";
    a.WakeUpText = "";
    for (AlertToneInfo& t : a.AlertTones) {
        t.Repeat = 3;
        t.Interval = 0;
        // Each alert tone has 14 steps of duration 10: even steps at 250, odd steps silent,
        // repeated 3 times.
        for (int s = 0; s < 14; ++s) {
            t.Freq[s] = s % 2 == 0 ? 250 : 0;
            t.Duration[s] = 10;
        }
    }
}

void InitOneKeySet() {
    OneKeySet& k = Data.SettingsData.OneKeySet;
    for (QuickCallInfo& q : k.QuickCalls) q.SignalType = q.CodeNo = 0;
    for (int j = 0; j < static_cast<int>(k.StatusMessages.size()); ++j) {
        StatusInfo& s = k.StatusMessages[j];
        s.StatusUsed = 0;
        s.StatusNo = static_cast<int16_t>(j + 1);
        s.StatusText = "";
    }
    for (int j = 0; j < static_cast<int>(k.OneKeys.size()); ++j) {
        OneKeyInfo& key = k.OneKeys[j];
        key.KeyMode = 0;
        // Key functions cycle through 1 to 13: key 0 gets 1, key 12 gets 13, and key 13 starts
        // over at 1.
        key.KeyFunction = static_cast<int16_t>(j % 13 + 1);
        key.CallType = 1;
        key.CallTarget = 0;
        key.CallAction = 0;
        key.ContentNo = 0;
        key.KeySpare1 = -1;
        key.KeySpare2 = -1;
    }
}

void InitEMGCode1Table() {
    for (EMGCode1Info& e : Data.EMGCode1Table) {
        // Every emergency entry starts with both code and key at 65535.
        e.Code = 65535;
        e.Key = 65535;
    }
}

void InitDefaultChannels() {
    // The template must be loaded and the table emptied before the two channels are stored from
    // that template.
    LoadChannelTemplate();
    InitChannels();
    // With a single-range band both slots hold the same range, so both
    // channels get the same frequency.
    StoreChannelFromTemplate(1, MidRx(0), 0, 0);
    // Channel 2 uses band slot 1's midpoint, while channel 1 uses slot 0's.
    StoreChannelFromTemplate(2, MidRx(1), 0, 0);
}

void InitChannels() {
    // Entries are numbered from 1, and every entry is marked unused.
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
        // -1 fills every member slot; the count of 0 means none of them is read.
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
        // Each scan entry also gets its options reset, by index, after its own fields.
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
    // Each padded empty text is built once per width and then assigned to every entry.
    const FixedText<16> empty16(kEmpty);
    const FixedText<15> empty15(kEmpty);
    const FixedText<8> empty8(kEmpty);
    for (int i = 0; i < kContactCount; ++i) {
        ContactInfo& c = Data.ContactTable[i];
        c.EntryNo = i + 1;
        c.Used = 0;
        c.CallType = 0;
        // Each contact's number equals its entry number, so contact 5 starts with number 5.
        c.Number = i + 1;
        c.Ring = 0;
        c.Name = empty16;
        c.City = empty15;
        c.Callsign = empty8;
        c.State = empty16;
        c.Country = empty16;
        c.Remarks = empty16;
    }
    // After the loop, entry 0 becomes the one used contact of new data.
    ContactInfo& c0 = Data.ContactTable[0];
    c0.Used = 1;
    c0.CallType = 1;
    c0.Name = "Contact 1";
    c0.City = "Unknown";
    c0.Ring = 0;
}

void InitCallRecTables() {
    // The three call-record tables get the same numbering from 1 and are all marked unused.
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
    // The preset table additionally gets a preset index starting at 0.
    for (int i = 0; i < kSMSCount; ++i) Data.SMSTable[i].PresetIndex = static_cast<int16_t>(i);
}

void InitRecordTable() {
    for (int i = 0; i < kRecordCount; ++i) {
        Data.RecordTable[i].EntryNo = i + 1;
        Data.RecordTable[i].Used = 0;
    }
}

// RecordInfoTable is not part of Data, so ClearWorkingData leaves it untouched; only these two
// fields of each entry are reset here.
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
    // Every auto-repeater frequency becomes 0.
    for (double& f : Data.AutoRepFreqTable) f = 0;
}

void InitRadioInfo() {
    const QDate today = QDate::currentDate();
    // One locale-formatted short date is shared by the repair, factory, stock-in and sale dates.
    const QString shortDate = QLocale::system().toString(today, QLocale::ShortFormat);
    RadioInfo& r = RadioInfoData;
    r.BandCode = 0;
    // The serial is the eight yyyyMMdd digits followed by "00000001".
    r.SerialNo = today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001");
    r.RepairDate = shortDate;
    r.FactoryDate = shortDate;
    r.StockInDate = shortDate;
    r.SaleDate = shortDate;
    r.RepairReason = kEmpty;
    r.DealerCode = kEmpty;
    r.Handler = kEmpty;
    // The batch number is the two-digit month followed by "-1-E-1", so March gives "03-1-E-1".
    r.BatchNo = today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1");
    r.Number = 0;
    r.Model = kDefaultRadioModel;
    // A null string here, unlike the other texts, which get the NUL-padded empty value.
    r.SalesArea = QString();
}
