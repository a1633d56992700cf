#pragma once
// The frame exchange with the radio and the job sequencer.
//
// The protocol is half-duplex: the PC sends one frame and reads exactly the
// number of bytes its reply has. Every frame goes through SendCommFrame; the
// first frame of a job runs the receive pump (a local event loop driven by a
// socket notifier and a timer, so windows stay alive) until the job closes the
// port. Each accepted reply calls CommNextStep, which sends the next frame.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "data/band.h"

// --- link state ---
extern QByteArray CommLastFrame;  // the frame last sent
extern int CommReplyLen;          // reply length of that frame
extern int CommExpect;            // bytes the pump collects for the frame in flight
extern int CommRetry;             // resends of the frame in flight, 0..2
extern int CommPending;           // a reply is being read
extern uint8_t CommRxBuffer[128];
extern int CommRxCount;
extern double CommReadTimeout;    // read value of the frame in flight (ms, unscaled)

// --- job state ---
extern int CommStep;
extern int32_t CommAddress;       // block in flight; -16 before the first of a pass

// --- the radio's identity, taken from an identify reply once the radio
// passed the checks (RadioModel is the data model's, data/band.h) ---
extern int RadioBandCode;
extern QString RadioBandText;
extern QString RadioReply3Text;
extern QString RadioReply4Text;

constexpr const char* kProgramModel = "R204KV";

// Frames and sums.
uint8_t CommCheckSum(const QByteArray& frame, int first, int last);
bool IsCommCheckSumOK(const QByteArray& reply, int first, int last, int sumIndex);
QByteArray BlockReadFrame(uint32_t addr);
QByteArray BlockWriteFrame(uint32_t addr, const uint8_t* data16);

// Sends one frame; the first frame of a job runs the receive pump until the
// port closes.
void SendCommFrame(const QByteArray& frame, int replyLen, bool isResend, bool longWait);
void ResendLastFrame();
bool WasLinkCommand();

// Reply matchers.
bool IsLinkReply(const QByteArray& collected);
bool IsAckReply(const QByteArray& reply);
bool IsBlockReply(const QByteArray& reply);
// Decodes an identify reply (and ends a write to a radio of another band);
// CheckRadioModel then refuses another model or a band code with no band
// table entry, or takes the identity over.
bool ParseIdentifyReply(const QByteArray& reply);
bool ParseInfo3Reply(const QByteArray& reply);
bool ParseInfo4Reply(const QByteArray& reply);
bool CheckRadioModel();
void StoreBlockReply(const QByteArray& reply);

// Sequencer.
bool OpenCommPort();
void CommNextStep();
void SendLinkCommand();
void SendIdentifyCommand();
void SendInfo3Command();
void SendInfo4Command();
void ReadNextBlock();
void WriteNextBlock();
void EndCommSession(bool ok);
void SendEndCommand();
void RestartLink();
void EndCommJob(bool ok);

// Called by CloseCommPort: stops the pump and any read in flight.
void CommLinkPortClosed();

// Outcome of the last job that ended: true for success.
extern bool CommLastJobOk;

// Runs a whole Read (1), Write (2) or Radio-information (3) job on the port
// ComPortNo and returns when it ended; true when it succeeded. Refused (false)
// while another job runs. The main window asks its questions and runs its
// checks before calling this.
bool StartRadioJob(int transferType);
