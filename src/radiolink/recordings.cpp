/*
 * Drives the recording jobs between the radio link and the data set's recording list. Job 4 sends
 * a count frame and then one 'V' frame per entry, gathers the replies in RecordCommState and
 * copies them into RecordInfoTable and RecordAudioList at the job end. Job 5 fetches one
 * recording's audio in 16-byte 'M' blocks into the same receive area and hands it to the viewer's
 * working copies. The viewer loads RecordInfoEdit and RecordAudioEdit from the list at
 * RecordIndex, commits them back and can save them to a file. Play mode (job 6) coordinates
 * TransferType, RecordPlayState and the list window's button state to enter, leave and play.
 */
#include "radiolink/recordings.h"

#include <QSaveFile>
#include <algorithm>

#include "common/langtext.h"
#include "common/formatters.h"
#include "platform/ui.h"
#include "radiolink/commstate.h"
#include "radiolink/linkhooks.h"

// This index is 1-based, so 1 points at list position 0.
long RecordIndex = 1;
RecordInfo RecordInfoEdit;
RecordAudio RecordAudioEdit;
RecordCommStateData RecordCommState;
RecordPlayStateData RecordPlayState;
// NotifyPlayModeOver does nothing while this is empty.
std::function<void(int)> PlayModeOverSink;

namespace {
std::uint8_t Byte(const QByteArray& b, int i) { return static_cast<std::uint8_t>(b[i]); }

std::int32_t BigEndian32(const QByteArray& b, int i) {
    return static_cast<std::int32_t>((std::uint32_t(Byte(b, i)) << 24) | (std::uint32_t(Byte(b, i + 1)) << 16) |
                                     (std::uint32_t(Byte(b, i + 2)) << 8) | std::uint32_t(Byte(b, i + 3)));
}

std::int32_t LittleEndian32(const QByteArray& b, int i) {
    return static_cast<std::int32_t>(std::uint32_t(Byte(b, i)) | (std::uint32_t(Byte(b, i + 1)) << 8) |
                                     (std::uint32_t(Byte(b, i + 2)) << 16) | (std::uint32_t(Byte(b, i + 3)) << 24));
}

void PutBigEndian32(QByteArray& f, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) f.append(static_cast<char>((u >> s) & 0xFF));
}

void PutLittle(QByteArray& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Sums bytes from..to inclusive and keeps only the low 8 bits; e.g. bytes 0xF0 and 0x20 give 0x10.
std::uint8_t SumOf(const QByteArray& b, int from, int to) {
    unsigned s = 0;
    for (int i = from; i <= to; ++i) s += Byte(b, i);
    return static_cast<std::uint8_t>(s & 0xFF);
}

bool InList(std::int32_t position) { return position >= 0 && position < kRecordListSize; }

QString FormatRecordTime(const RecordInfo& r) {
    return FormatDateTime(RecordYear(r), r.DateTime[1], r.DateTime[2], r.DateTime[3], r.DateTime[4], 0);
}

// Sizes both receive vectors to kRecordListSize so that every index accepted by InList exists. A
// default-constructed RecordCommStateData has empty vectors, so this runs before each indexed
// access.
void EnsureReceiveArea() {
    auto& s = RecordCommState;
    if (s.ReceivedEntries.size() != kRecordListSize) s.ReceivedEntries.resize(kRecordListSize);
    if (s.ReceivedAudio.size() != kRecordListSize) s.ReceivedAudio.resize(kRecordListSize);
}

bool AskAndOpen(long type) { return ConfirmAndOpenJob(type, 99105); }

void NotifyPlayModeOver(int err) {
    if (PlayModeOverSink) PlayModeOverSink(err);
}

// A play-mode exchange is over: the port is closed and the job type idle, so
// the viewer can close again.
void EndPlayExchange() {
    CommLinkHooks().closeCommPort();
    TransferType = 0;
}
}  // namespace

void ResetRecordList() {
    for (int p = 0; p < kRecordListSize; ++p) {
        RecordInfoTable[p] = RecordInfo{};
        RecordInfoTable[p].EntryNo = p + 1;
        RecordAudioList[p] = RecordAudio{};
    }
    // Replaces the exchange state, including both vectors, which are then sized again.
    RecordCommState = RecordCommStateData{};
    EnsureReceiveArea();
}

// ---- Frames ----

QByteArray BuildRecordCountFrame() { return QByteArray("X\0\0\0\0\x06", 6); }

// Six bytes: 'V', the position big-endian, then 06; e.g. position 2 gives 56 00 00 00 02 06.
QByteArray BuildRecordInfoFrame(std::int32_t position) {
    QByteArray f(1, 'V');
    PutBigEndian32(f, position);
    f.append('\x06');
    return f;
}

// Ten bytes: 'M', the position and the audio offset, each big-endian, then 0x10.
QByteArray BuildRecordDataFrame(std::int32_t position, std::int32_t offset) {
    QByteArray f(1, 'M');
    PutBigEndian32(f, position);
    PutBigEndian32(f, offset);
    f.append('\x10');
    return f;
}

// ---- Job 4: the list ----

RecordStep SendRecordCountRequest() { return {BuildRecordCountFrame(), 6}; }

RecordStep SendRecordInfoRequest() {
    auto& s = RecordCommState;
    // RequestIndex is -1 after the count reply, so the first call asks for position 0; once it
    // reaches EntryCount the empty step ends the job. E.g. EntryCount 2 sends positions 0 and 1,
    // then ends.
    s.RequestIndex += 1;
    if (s.RequestIndex < s.EntryCount) return {BuildRecordInfoFrame(s.RequestIndex), 34};
    return {};
}

bool ParseRecordCountReply(const QByteArray& reply) {
    if (reply.size() < 6 || reply[0] != 'X' || Byte(reply, 5) != 0x06) return false;
    const std::int32_t count = BigEndian32(reply, 1);
    // A negative count passes this check; the first SendRecordInfoRequest then ends the job,
    // because 0 is not below it.
    if (count > kRecordListSize) return false;
    EnsureReceiveArea();
    auto& s = RecordCommState;
    s.RequestIndex = -1;
    s.EntryCount = count;
    // Clears every slot's used and loaded flags so that entries left from an earlier read do not
    // count; their other fields stay.
    for (auto& e : s.ReceivedEntries) e.Used = 0;
    for (auto& a : s.ReceivedAudio) a.Reserved = 0;
    return true;
}

bool ParseRecordInfoReply(const QByteArray& reply) {
    if (reply.size() < 34 || reply[0] != 'V' || Byte(reply, 33) != 0x06) return false;
    auto& s = RecordCommState;
    if (!InList(s.RequestIndex)) return false;
    EnsureReceiveArea();
    RecordInfo& e = s.ReceivedEntries[s.RequestIndex];
    e.Used = 1;
    // A set top bit in byte 4, the sign bit of the little-endian value, gives 0, so negative
    // numbers are not kept.
    e.RecordNo = (Byte(reply, 4) & 0x80) ? 0 : LittleEndian32(reply, 1);
    e.AudioSize = (Byte(reply, 12) & 0x80) ? 0 : LittleEndian32(reply, 9);
    e.Duration = Byte(reply, 13) + 256 * Byte(reply, 14);
    // The year keeps its 16-bit pattern; RecordYear reads it back as 0..65535.
    e.DateTime[0] = static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte(reply, 15) + 256 * Byte(reply, 16)));
    for (int i = 1; i < 5; ++i) e.DateTime[i] = Byte(reply, 16 + i);
    e.Direction = Byte(reply, 21);
    e.CallType = Byte(reply, 22);
    e.FirstId = Byte(reply, 23) + 256 * Byte(reply, 24);
    e.CallId = BigEndian32(reply, 25);
    return true;
}

void CopyRecordList() {
    EnsureReceiveArea();
    for (int p = 0; p < kRecordListSize; ++p) {
        RecordInfoTable[p] = RecordCommState.ReceivedEntries[p];
        RecordAudioList[p] = RecordCommState.ReceivedAudio[p];
    }
}

// ---- Job 5: the audio of one recording ----

bool BeginRecordAudioRead() {
    if (RecordInfoEdit.Used <= 0) return false;
    auto& s = RecordCommState;
    // RecordIndex is 1-based, and the receive slot is its 0-based position.
    const std::int32_t index = static_cast<std::int32_t>(RecordIndex - 1);
    if (!InList(index)) return false;
    EnsureReceiveArea();
    s.RequestIndex = index;
    s.ReceivedEntries[index] = RecordInfoEdit;
    // Starts at -16 so that the first SendRecordDataRequest advances to offset 0.
    s.AudioOffset = -16;
    s.AudioSize = RecordInfoEdit.AudioSize;
    if (s.AudioSize < 1) return false;
    if (s.AudioSize > kMaxRecordAudioBytes) {
        platform::MsgBox(GetLangText(2006), platform::MsgButtons::Ok);
        return false;
    }
    // The buffer gets its full size up front, and each data reply writes into it in place.
    RecordAudio& holder = s.ReceivedAudio[index];
    holder.Reserved = 1;
    holder.Audio = QByteArray(s.AudioSize, '\0');
    return true;
}

bool StartRecordAudioFetch() {
    if (!AskAndOpen(5)) return false;
    if (BeginRecordAudioRead()) {
        CommLinkHooks().sendLinkCommand();
        return true;
    }
    // AskAndOpen opened the port, so the port is closed and the job type reset when there is
    // nothing to fetch.
    CommLinkHooks().closeCommPort();
    TransferType = 0;
    return false;
}

RecordStep SendRecordDataRequest() {
    auto& s = RecordCommState;
    s.AudioOffset += 16;
    // One request goes out per 16 bytes; e.g. AudioSize 40 sends offsets 0, 16 and 32, then ends,
    // and the last reply supplies 8 bytes that are kept.
    if (s.AudioOffset < s.AudioSize) return {BuildRecordDataFrame(s.RequestIndex, s.AudioOffset), 28};
    return {};
}

bool ParseRecordDataReply(const QByteArray& reply) {
    if (reply.size() < 28 || reply[0] != 'M' || Byte(reply, 27) != 0x06) return false;
    // Byte 26 must equal the 8-bit sum of bytes 1..25, or the reply is rejected.
    if (SumOf(reply, 1, 25) != Byte(reply, 26)) return false;
    auto& s = RecordCommState;
    if (!InList(s.RequestIndex)) return false;
    EnsureReceiveArea();
    QByteArray& audio = s.ReceivedAudio[s.RequestIndex].Audio;
    for (int i = 0; i < 16; ++i) {
        const qsizetype at = qsizetype(s.AudioOffset) + i;
        // Audio bytes sit at reply offsets 10..25; bytes past AudioSize or past the buffer are
        // dropped, so a final partial block writes only what fits.
        if (s.AudioOffset >= 0 && at < s.AudioSize && at < audio.size()) audio[at] = reply[10 + i];
    }
    return true;
}

void CollectRecordAudio() {
    auto& s = RecordCommState;
    if (!InList(s.RequestIndex)) return;
    EnsureReceiveArea();
    const RecordAudio& holder = s.ReceivedAudio[s.RequestIndex];
    // The working copy is exactly AudioSize bytes: a shorter holder buffer leaves zeros at the
    // end, and a longer one is cut.
    QByteArray audio(std::max<std::int32_t>(s.AudioSize, 0), '\0');
    std::copy_n(holder.Audio.constData(), std::min<qsizetype>(audio.size(), holder.Audio.size()), audio.data());
    RecordAudioEdit.Audio = audio;
    RecordAudioEdit.Reserved = holder.Reserved;
}

// ---- The saved recording file ----

QByteArray RecordFileBytes(const RecordInfo& r, const RecordAudio& a) {
    QByteArray f;
    // Head field widths in order: 4, 2, 4, 4, 4, two bytes for each DateTime value, direction and
    // call type, then 4, 4 and the 6 reserved bytes.
    PutLittle(f, static_cast<std::uint32_t>(r.EntryNo), 4);
    PutLittle(f, static_cast<std::uint16_t>(r.Used), 2);
    PutLittle(f, static_cast<std::uint32_t>(r.RecordNo), 4);
    PutLittle(f, static_cast<std::uint32_t>(r.AudioSize), 4);
    PutLittle(f, static_cast<std::uint32_t>(r.Duration), 4);
    for (std::int16_t v : r.DateTime) PutLittle(f, static_cast<std::uint16_t>(v), 2);
    for (std::int16_t v : {r.Direction, r.CallType}) PutLittle(f, static_cast<std::uint16_t>(v), 2);
    PutLittle(f, static_cast<std::uint32_t>(r.FirstId), 4);
    PutLittle(f, static_cast<std::uint32_t>(r.CallId), 4);
    f.append(reinterpret_cast<const char*>(r.Reserved.data()), 6);
    PutLittle(f, static_cast<std::uint16_t>(a.Reserved), 2);
    // A null QByteArray marks audio that was never allocated; an empty but non-null one still
    // writes the dimension fields with size 0.
    const bool allocated = !a.Audio.isNull();
    PutLittle(f, allocated ? 1 : 0, 2);
    if (!allocated) return f;
    PutLittle(f, static_cast<std::uint32_t>(a.Audio.size()), 4);
    PutLittle(f, 0, 4);
    f.append(a.Audio);
    return f;
}

bool SaveRecordFile(const QString& path) {
    const QByteArray bytes = RecordFileBytes(RecordInfoEdit, RecordAudioEdit);
    QSaveFile f(path);
    // An empty path fails without opening anything. On any failure cancelWriting discards the
    // pending write, so an existing file stays as it was.
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        f.cancelWriting();
        platform::MsgBox(GetLangText(99113), platform::MsgButtons::Ok);
        return false;
    }
    return true;
}

bool ExportRecordCommand() {
    const QString path = platform::Ui().SaveFileName(QString(), QString(), QString());
    if (path.isEmpty()) return false;
    return SaveRecordFile(path);
}

// ---- The viewer ----

bool GetRecordViewTexts(RecordViewTexts& out) {
    const RecordInfo& r = RecordInfoEdit;
    if (r.Used <= 0) return false;
    out.text[0] = QString::number(r.RecordNo);
    out.text[1] = QString::number(r.AudioSize);
    out.text[2] = FormatRecordTime(r);
    out.text[3] = QString::number(r.Duration);
    // The content box shows a hex dump only once the audio is loaded.
    out.text[4] = RecordAudioEdit.Reserved < 1 ? QString() : BytesToHexDump(RecordAudioEdit.Audio, 4);
    out.text[5] = NumOrEmpty(r.CallId);
    // An out-of-range value selects combo item 0.
    auto item = [](int v, int count) { return (v >= 0 && v < count) ? v : 0; };
    out.combo[0] = item(r.Direction, 3);
    out.combo[1] = item(RecordAudioEdit.Reserved, 2);
    out.combo[2] = item(r.CallType, 3);
    return true;
}

void LoadRecordEdit() {
    const long p = RecordIndex - 1;
    // A position outside the list gives empty working copies.
    if (p < 0 || p >= kRecordListSize) {
        RecordInfoEdit = RecordInfo{};
        RecordAudioEdit = RecordAudio{};
        return;
    }
    RecordInfoEdit = RecordInfoTable[p];
    RecordAudioEdit = RecordAudioList[p];
}

void CommitRecordEdit(bool numberBoxHasText) {
    // The used flag is set before the range check, so it changes the working copy even when
    // nothing is stored back.
    RecordInfoEdit.Used = numberBoxHasText ? 1 : 0;
    const long p = RecordIndex - 1;
    if (p < 0 || p >= kRecordListSize) return;
    RecordInfoTable[p] = RecordInfoEdit;
    RecordAudioList[p] = RecordAudioEdit;
}

bool CanCloseRecordViewer() { return TransferType <= 0; }

// ---- Play mode ----

QByteArray BuildRecordModeInFrame() { return QByteArrayLiteral("recording"); }
QByteArray BuildRecordModeOutFrame() { return QByteArrayLiteral("END"); }

QByteArray BuildPlayRecordFrame(std::int32_t playing, int play) {
    QByteArray f(1, 'Z');
    PutBigEndian32(f, playing);
    f.append(static_cast<char>(play));
    f.append(static_cast<char>(SumOf(f, 0, 5)));
    f.append('\x06');
    return f;
}

QByteArray RequestPlayRecord(std::int32_t row, const QDateTime& now) {
    auto& s = RecordPlayState;
    // A recording still inside its play time is stopped first: the row waits in Requested and a
    // stop frame for the playing one goes out. ParsePlayReply sends the play frame once the stop
    // is acknowledged.
    if (s.Playing >= 0 && s.EndTime.isValid() && s.EndTime > now) {
        s.Requested = row;
        return BuildPlayRecordFrame(s.Playing, 0);
    }
    // Rows are 1-based and Playing holds the list position; a row outside the list plays with
    // duration 0.
    s.Playing = row - 1;
    s.Duration = InList(s.Playing) ? RecordInfoTable[s.Playing].Duration : 0;
    return BuildPlayRecordFrame(s.Playing, 1);
}

bool IsLastCommandRecording(const QByteArray& lastFrame) { return lastFrame == BuildRecordModeInFrame(); }

PlayReplyResult ParsePlayReply(const QByteArray& lastFrame, const QDateTime& now) {
    PlayReplyResult r;
    // lastFrame is the frame just acknowledged; only an 8-byte 'Z' frame ending in 06 is handled,
    // and its byte 5 is the play flag.
    if (lastFrame.size() != 8 || lastFrame[0] != 'Z' || Byte(lastFrame, 7) != 0x06) return r;
    r.handled = true;
    auto& s = RecordPlayState;
    switch (Byte(lastFrame, 5)) {
        case 0:
            s.Playing = -1;
            // An acknowledged stop chains the play frame of the waiting row when Requested is a
            // valid row; otherwise the exchange ends.
            if (s.Requested >= 1 && s.Requested <= kRecordRows)
                r.next = RequestPlayRecord(s.Requested, now);
            else
                EndPlayExchange();  // nothing waits to be played
            break;
        case 1:
            EndPlayExchange();
            s.StartTime = now;
            // The play time runs Duration seconds from the acknowledgement; e.g. Duration 30 at
            // 12:00:00 gives 12:00:30, and until then a new request first stops this one.
            s.EndTime = now.addSecs(s.Duration);
            break;
        default: break;
    }
    return r;
}

namespace {
bool IsModeFrame(const QByteArray& lastFrame) {
    // "END" counts only while job 6 runs, so the same bytes from another job are not taken as the
    // play-mode reply.
    return IsLastCommandRecording(lastFrame) || (lastFrame == BuildRecordModeOutFrame() && TransferType == 6);
}
}  // namespace

bool PlayModeLinkReply(const QByteArray& lastFrame) {
    if (!IsModeFrame(lastFrame)) return false;
    EndPlayExchange();
    NotifyPlayModeOver(0);
    return true;
}

void PlayModeExchangeFailed(const QByteArray& lastFrame) {
    const bool modeFrame = IsModeFrame(lastFrame);
    // The port is closed for any frame, but the list window hears of it only for the two mode
    // frames.
    CommLinkHooks().closeCommPort();
    if (modeFrame) NotifyPlayModeOver(-1);
}

void InitRecordListWindow(RecordListButtons& b) {
    b = RecordListButtons{};
    RecordPlayState.Mode = -1;
    RecordPlayState.Playing = -1;
    RecordPlayState.Requested = -1;
}

void CommandPlayModeOver(RecordListButtons& b, int err) {
    auto& s = RecordPlayState;
    // The caption tells which exchange ran: 30402 means entering and 30403 means leaving; any
    // other caption ignores the outcome.
    const bool entering = b.playModeCaption == 30402;
    if (!entering && b.playModeCaption != 30403) return;
    b.playModeEnabled = true;
    if (err == 0) {
        s.Mode = entering ? 1 : -1;
        b.playModeCaption = entering ? 30403 : 30402;
    } else {
        s.Mode = entering ? -1 : 1;
        if (entering) b.readEnabled = true;
    }
}

QString CommandPlayModeClick(RecordListButtons& b) {
    const bool entering = b.playModeCaption == 30402;
    if (!entering && b.playModeCaption != 30403) return QString();
    // Only one radio job runs at a time, so a running job leaves the buttons and state untouched.
    if (TransferType != 0) return QString();
    b.playModeEnabled = false;
    b.readEnabled = false;
    RecordPlayState.Mode = 0;
    TransferType = 6;
    if (!CommLinkHooks().openCommPort()) {
        TransferType = 0;
        return QString();
    }
    return entering ? QStringLiteral("Comm_RecMode_In") : QStringLiteral("Comm_RecMode_Out");
}

bool StartRecordListRead() { return AskAndOpen(4); }

int CountValidRecords() {
    int n = 0;
    // Only the first kRecordRows positions, the ones the list window shows, are counted.
    for (int p = 0; p < kRecordRows; ++p)
        if (RecordInfoTable[p].Used > 0) ++n;
    return n;
}

void RecordListReadDone(RecordListButtons& b) {
    if (CountValidRecords() > 0) b.playModeEnabled = true;
}

QStringList RecordRowCells(long row) {
    QStringList cells;
    // There are nine cells, all empty by default, and cell 8 stays empty.
    for (int i = 0; i < 9; ++i) cells << QString();
    if (row < 1 || row > kRecordRows) return cells;
    const RecordInfo& r = RecordInfoTable[row - 1];
    if (r.Used < 1) return cells;
    cells[0] = QString::number(r.RecordNo);
    cells[1] = QString::number(r.AudioSize);
    cells[2] = FormatRecordTime(r);
    cells[3] = QString::number(r.Duration);
    // Direction, the loaded flag and the call type select language texts by offset from base
    // numbers; e.g. Direction 1 shows text 11451.
    cells[4] = GetLangText(11450 + r.Direction);
    cells[5] = GetLangText(91000 + RecordAudioList[row - 1].Reserved);
    cells[6] = GetLangText(11460 + r.CallType);
    cells[7] = NumOrEmpty(r.CallId);
    return cells;
}

void RunRecordTimerStep(const QString& step, long row) {
    auto& link = CommLinkHooks();
    if (step == QLatin1String("CommLink"))
        link.sendLinkCommand();
    else if (step == QLatin1String("Comm_RecMode_In"))
        link.sendFrame(BuildRecordModeInFrame(), 3);
    else if (step == QLatin1String("Comm_RecMode_Out"))
        link.sendFrame(BuildRecordModeOutFrame(), 3);
    else if (step == QLatin1String("Play_Record"))
        link.sendFrame(RequestPlayRecord(static_cast<std::int32_t>(row)), 1);
}

QString RecordRowDoubleClick(long row) {
    // A row counts only when it shows a record number, that is when its entry was received.
    if (row < 1 || row > kRecordRows || RecordRowCells(row)[0].isEmpty()) return QString();
    const int mode = RecordPlayState.Mode;
    // With Mode -1 a double-click opens the viewer on that row, and with Mode 1 it starts a job 6
    // play exchange. During an enter or leave exchange (Mode 0) it does nothing.
    if (mode < 0) {
        RecordIndex = row;
        return QStringLiteral("viewer");
    }
    if (mode != 1 || TransferType != 0) return QString();
    TransferType = 6;
    if (!CommLinkHooks().openCommPort()) {
        TransferType = 0;
        return QString();
    }
    return QStringLiteral("play");
}
