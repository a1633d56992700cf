#pragma once
// The default data set: the built-in defaults of every table and settings
// record, written in a fixed order by InitAllData. Each initialiser writes
// only the fields it names; everything else, reserved fields included, keeps
// what it held. InitAllData first clears the whole working data to its state
// at program start, so new data never keeps anything of the data before it.

struct DataSet;

// Builds new data for the current model and band: clears the working data,
// writes the built-in defaults, then reads the default data file.
void InitAllData();

// Settings records.
void InitFiveToneSet();
void InitDTMFSet();
void InitTwoToneSet();     // also the 2-tone decode table
void InitOptionSet();      // also prompt tones, APRS, roaming channels and zones
// The one roaming channel of new data, "Roam Channel 1" receiving on rxMid
// and sending 0.1 MHz below, and the one roaming zone "Roam Zone 1" that
// holds it: the first entries of the two tables.
void SetFirstRoamEntries(DataSet& d, double rxMid);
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
