#pragma once
// Voice recordings kept in the radio: the recording list read from the radio
// (job 4), the audio fetch of one recording (job 5), the saved recording file,
// and the play mode (job 6). The logic here builds frame bytes and consumes
// reply bytes; the radio link sends, receives and calls the next step.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <QStringList>
#include <vector>

#include "data/dataset.h"

// The recording list lives in RecordInfoTable / RecordAudioList (data set).
// Field use here: Used = received from the radio, AudioSize = bytes of audio,
// DateTime = year (kept as its unsigned 16-bit value), month, day, hour,
// minute; Direction = receive/transmit type; FirstId = the extra 16-bit value;
// RecordAudio::Reserved = loaded flag, a null Audio = never allocated.
constexpr int kRecordListSize = 50000;
constexpr int kRecordRows = 20000;  // entries shown by the list window
// The largest recording whose audio is fetched (16 MiB).
constexpr std::int32_t kMaxRecordAudioBytes = 16 * 1024 * 1024;

// 1-based position of the entry the viewer works on.
extern long RecordIndex;
// The viewer's working copies.
extern RecordInfo RecordInfoEdit;
extern RecordAudio RecordAudioEdit;

// Exchange state of jobs 4 and 5.
struct RecordCommStateData {
    std::int32_t RequestIndex = 0;
    std::int32_t EntryCount = 0;
    std::vector<RecordInfo> ReceivedEntries;
    std::vector<RecordAudio> ReceivedAudio;
    std::int32_t AudioOffset = 0;
    std::int32_t AudioSize = 0;
};
extern RecordCommStateData RecordCommState;

// Entry numbers := position + 1, used flags := 0, audio dropped; the
// exchange state starts afresh.
void ResetRecordList();
// The year of an entry as the radio sent it (0..65535).
inline int RecordYear(const RecordInfo& r) { return static_cast<std::uint16_t>(r.DateTime[0]); }

// What the link does next: send `frame` and wait for `replyLength` bytes, or
// end the exchange successfully ("END").
struct RecordStep {
    QByteArray frame;
    int replyLength = 0;
    bool endSuccess() const { return frame.isEmpty(); }
};

QByteArray BuildRecordCountFrame();
QByteArray BuildRecordInfoFrame(std::int32_t position);
QByteArray BuildRecordDataFrame(std::int32_t position, std::int32_t offset);

RecordStep SendRecordCountRequest();
RecordStep SendRecordInfoRequest();
RecordStep SendRecordDataRequest();

// Each returns true when the bytes are its reply and have been taken over.
bool ParseRecordCountReply(const QByteArray& reply);
bool ParseRecordInfoReply(const QByteArray& reply);
bool ParseRecordDataReply(const QByteArray& reply);

// Prepares the audio fetch of RecordInfoEdit at RecordIndex; false when there
// is nothing to fetch. A recording above 16 MiB is refused with text 2006 and
// nothing allocated.
bool BeginRecordAudioRead();
// The viewer's read button: asks (99105), opens the port and starts the link;
// false when no job was started (TransferType back to 0, port closed).
bool StartRecordAudioFetch();

// Job ends.
void CopyRecordList();
void CollectRecordAudio();

// The saved recording file: the 46-byte entry head, then Loaded, the
// dimension count (1, or 0 for unallocated audio, where the file ends), the
// byte count, the lower bound 0 and the audio bytes. Little-endian.
QByteArray RecordFileBytes(const RecordInfo& info, const RecordAudio& audio);
// Writes the file, replacing an old one wholly; text 99113 on failure.
bool SaveRecordFile(const QString& path);
// The viewer's export button: a cancelled dialog writes and shows nothing.
bool ExportRecordCommand();

// ---- The recording viewer ----

// Display texts of the viewer for the working copy.
struct RecordViewTexts {
    QString text[6];  // number, bytes, time, duration, content, call ID
    int combo[3] = {0, 0, 0};  // rx/tx type, loaded, call type
};
// False when the working copy holds no received entry (the controls stay).
bool GetRecordViewTexts(RecordViewTexts& out);
// Opens the viewer's working copies from RecordIndex.
void LoadRecordEdit();
// OK: the valid flag follows whether the number box holds text; the working
// copies go back into the list.
void CommitRecordEdit(bool numberBoxHasText);
// The viewer stays open while a radio job runs.
bool CanCloseRecordViewer();

// ---- Play mode (job 6) ----

struct RecordPlayStateData {
    int Mode = -1;  // -1 normal, 0 an exchange is under way, 1 play mode on
    std::int32_t Playing = -1;
    std::int32_t Duration = 0;
    QDateTime StartTime;
    QDateTime EndTime;
    std::int32_t Requested = -1;
};
extern RecordPlayStateData RecordPlayState;

QByteArray BuildRecordModeInFrame();   // "recording"
QByteArray BuildRecordModeOutFrame();  // "END"
QByteArray BuildPlayRecordFrame(std::int32_t playing, int play);

// Plays a 1-based row, first stopping a recording that still plays. Returns
// the 'Z' frame to send (reply: one 06 byte).
QByteArray RequestPlayRecord(std::int32_t row, const QDateTime& now = QDateTime::currentDateTime());

bool IsLastCommandRecording(const QByteArray& lastFrame);

// A single 06 arrived. Not handled (false) unless the last frame was a 'Z'.
// `next` receives the play frame to send at once after an acknowledged stop;
// an acknowledged play closes the port and ends the exchange.
struct PlayReplyResult {
    bool handled = false;
    QByteArray next;
};
PlayReplyResult ParsePlayReply(const QByteArray& lastFrame, const QDateTime& now);
// The same at the time of the call. Every acknowledged frame of a job comes
// here, so the clock (and with it the time-zone file) is read only for the
// reply to a play frame, once for the whole step.
PlayReplyResult ParsePlayReply(const QByteArray& lastFrame);

// The link reply to "recording", or to "END" while job 6 runs: closes the port,
// returns the job type to 0 and tells the list window (err 0). False when the
// last frame was neither.
bool PlayModeLinkReply(const QByteArray& lastFrame);
// The resends ran out: closes the port and tells the list window (err -1)
// when the frame was "recording" or "END"; the caller ends the job as failed.
void PlayModeExchangeFailed(const QByteArray& lastFrame);
// Where the list window hears about the outcome of an enter or leave exchange;
// empty while the window is not loaded.
extern std::function<void(int)> PlayModeOverSink;

// The state of the recording list window's buttons, driven by the play-mode
// exchanges. Captions are the text numbers 30402 (enter) and 30403 (leave).
struct RecordListButtons {
    long playModeCaption = 30402;
    bool playModeEnabled = false;
    bool readEnabled = true;
};

// Outcome of an enter or leave exchange (err 0 = success).
void CommandPlayModeOver(RecordListButtons& b, int err);
// The play-mode button: disables both buttons, Mode 0, TransferType 6, opens
// the port; returns the step name for the timer ("Comm_RecMode_In" or
// "Comm_RecMode_Out"), or "" when nothing is to be sent.
QString CommandPlayModeClick(RecordListButtons& b);
// The list window's read button: TransferType 4, asks 99105, opens the port;
// true when the link timer should start.
bool StartRecordListRead();
// Job 4 ended well: the play-mode button is enabled when a row is received.
void RecordListReadDone(RecordListButtons& b);
int CountValidRecords();
// Puts the list window's state as it opens: Mode, Playing and Requested -1,
// the play-mode button disabled with caption 30402.
void InitRecordListWindow(RecordListButtons& b);
// The list window's one-shot timer: "CommLink", "Comm_RecMode_In",
// "Comm_RecMode_Out" or "Play_Record" (with the row); anything else does nothing.
void RunRecordTimerStep(const QString& step, long row);
// A double-click on a list row (1..20000): opens the viewer (Mode -1, returns
// "viewer"), starts playing it (Mode 1, returns "play" when the port opened),
// else "".
QString RecordRowDoubleClick(long row);
// Cells 1..9 of a list row (row 1..20000); all empty for an entry not received.
QStringList RecordRowCells(long row);
