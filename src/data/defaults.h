#pragma once
// The default data set: the built-in defaults of every table and settings
// record, written in a fixed order by InitAllData. Each initialiser writes
// only the fields it names; everything else, reserved fields included, keeps
// what it held (zero at start-up, the previous data after New).

// Builds new data for the current model and band.
void InitAllData();

// Model identifier, data version and band code of the settings block.
void InitSettingsHeader();

// Settings records.
void InitFiveToneSet();
void InitDTMFSet();
void InitTwoToneSet();     // also the 2-tone decode table
void InitOptionSet();      // also prompt tones, APRS, roaming channels and zones
void InitAlertSet();
void InitOneKeySet();
void InitEMGCode1Table();

// List tables.
void InitDefaultChannels();  // template, empty table, then channels 1 and 2
void InitChannels();
void InitPersonTable();
void InitZoneTable();
void InitScanTable();
void InitScanOptions(int scanIndex);
void InitCBTable();
void InitContactTable();
void InitCallRecTables();
void InitSMSTables();
void InitRecordTable();
void InitRecordInfoTable();
void InitGCallTable();
void InitAutoRepFreqTable();

// Replaces the built-in defaults by the default data file of the model and
// band when the program folder holds one.
void LoadInitDataFile();

// The radio information record's defaults; run once at start-up.
void InitRadioInfo();
