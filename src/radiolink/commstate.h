#pragma once
// Shared state of the radio link that start-up, the main window and the radio
// jobs read and write, and the small port operations start-up needs.
#include <QString>

extern int CommLogOn;          // -1 on, 0 off: the communication log records frames
extern int CommScope[2];       // [0] contacts area, [1] configuration data
extern int CommNoEcho;         // non-zero: replies carry no echo of the frame sent
extern long CommHandleValue;   // handle (descriptor) of the open port, 0 when none
extern int CommPumpRunning;    // non-zero while the receive loop runs
extern int ComPortNo;          // n of "COM"n used by radio jobs
extern QString TypedPassword;  // password typed at the radio's prompt in this run
extern QString RadioHwVersion; // version texts of the connected radio
extern QString RadioFwVersion;
extern long TransferType;      // running radio job, 0 idle
extern int BlockMarkChanged;   // write marking mode (see the packers)
extern int BlockMarkAll;
extern int EpmAreaFlags[18];   // area selections of the production-frequency export
extern int EpmAreaExtra;       // the value kept beside them

// Switches every area selection of the production-frequency export on.
void InitEpmAreaFlags();

// True when port n is present (see platform/comports.h).
bool IsComPortPresent(int n);
// The number of the first present port, 0 when none.
int FirstComPort();

// Closes the open port, clears the handle and writes "CommHandle" = "0" to
// "\language\mysetup.ini".
void CloseCommPort();
