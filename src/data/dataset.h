#pragma once
// The data set: every list table and settings record of one configuration,
// held exactly as the data file stores them. The program keeps two of them:
// `Data`, the working data that everything edits, and `FileImage`, the state
// last saved to or loaded from a data file. Copying (`FileImage = Data`),
// comparing (`FileImage == Data`) and resetting (`Data = DataSet()`) are one
// operation each.
#include <QString>

#include "data/records.h"

struct DataSet {
    Table<CHInfo, kChannelCount> CHTable;
    Table<PersonInfo, kPersonCount> PersonTable;
    Table<ZoneInfo, kZoneCount> ZoneTable;
    Table<ScanInfo, kScanCount> ScanTable;
    Table<CBInfo, kCBCount> CBTable;
    Table<ContactInfo, kContactCount> ContactTable;
    Table<CallRecInfo, kCallRecCount> CallRecTable6;
    Table<CallRecInfo, kCallRecCount> CallRecTable7;
    Table<CallRecInfo, kCallRecCount> CallRecTable;
    Table<SMSInfo, kSMSCount> SMSBox1Table;
    Table<SMSInfo, kSMSCount> SMSBox2Table;
    Table<SMSInfo, kSMSCount> SMSBox3Table;
    Table<SMSInfo, kSMSCount> SMSTable;
    Table<RecordInfo, kRecordCount> RecordTable;
    Table<RecordAudio, kRecordCount> RecordAudioTable;  // same index as RecordTable
    Table<GCallInfo, kGCallCount> GCallTable;
    Table<EMGCode1Info, kEMGCode1Count> EMGCode1Table;
    Table<double, kAutoRepFreqCount> AutoRepFreqTable;  // repeater offsets, MHz
    Table<TwoToneDecodeInfo, kTwoToneDecodeCount> TwoToneDecode;
    Table<EMGCodeInfo, kEMGCodeCount> EMGCodeTable;
    Table<WanderCHInfo, kWanderCHCount> WanderCHTable;
    Table<RomaZoneInfo, kRomaZoneCount> RomaZoneTable;
    PromptToneInfo PromptTones;
    APRSSet APRSData;
    SettingsBlock SettingsData;  // in FileImage: the settings image

    bool operator==(const DataSet&) const = default;
};

// Makes `to` equal to `from` with every table sharing the records of `from`
// instead of taking them over in place: for a data set that nobody holds
// references into, such as the file image (see Table).
void ShareDataSet(DataSet& to, const DataSet& from);

// The working data and its file image.
extern DataSet Data;
extern DataSet FileImage;

// The recording list read from the radio, and the audio of each entry. Not
// part of the data file.
extern Table<RecordInfo, kRecordCount> RecordInfoTable;
extern Table<RecordAudio, kRecordCount> RecordAudioList;

// The information block of the last radio read.
extern RadioInfo RadioInfoData;

// Working copies of the general-options and 5-tone dialogs.
extern OptionSet OptionEdit;
extern PromptToneInfo PromptTonesEdit;
extern FiveToneSet FiveToneEdit;

// The current data file, and -1 while the data has no file of its own.
extern QString DataFilePath;
extern int DataUntitled;
