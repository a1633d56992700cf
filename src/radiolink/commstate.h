#pragma once
// Shared state of the radio link that start-up, the main window and the radio
// jobs read and write, and the small port operations start-up needs.
#include <QString>

#include "radioimage/image.h"  // CommScope, reset here

extern int CommLogOn;          // -1 on, 0 off: the communication log records frames
extern int CommNoEcho;         // non-zero: replies carry no echo of the frame sent
extern long CommHandleValue;   // handle (descriptor) of the open port, 0 when none
extern int CommPumpRunning;    // non-zero while the receive loop runs
extern int ComPortNo;          // n of "COM"n used by radio jobs
extern QString TypedPassword;  // password typed at the radio's prompt in this run
extern QString RadioHwVersion; // version texts of the connected radio
extern QString RadioFwVersion;
extern long TransferType;      // running radio job, 0 idle

// The link state of a fresh start: the log off, both scopes (contacts off,
// configuration on), replies with an echo, no password typed, the radio's
// versions "V100" and "1.03", no job running. The port number, the handle and
// the export selections are left as they are.
void ResetLinkState();

// Takes the port settings start-up read from "\language\mysetup.ini": the
// port number, replaced by the first present port when checkPresent is set
// and that port is not present; and the handle an earlier run stored, which
// means nothing in this process (it may name one of our own descriptors): a
// non-zero one is forgotten, not closed, and "CommHandle" written back as
// "0".
void TakePortSettings(int comPort, long storedHandle, bool checkPresent);
// Writes ComPortNo to "\language\mysetup.ini" as "comPort".
void SaveComPortSetting();

// True when port n is present (see platform/comports.h).
bool IsComPortPresent(int n);
// The number of the first present port, 0 when none.
int FirstComPort();

// Closes the open port, clears the handle and writes "CommHandle" = "0" to
// "\language\mysetup.ini".
void CloseCommPort();
