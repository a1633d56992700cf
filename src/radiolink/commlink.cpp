/*
 * Runs one exchange with the radio over the serial port. A job opens the port and sends the link
 * command. CommNextStep then walks CommStep through identify, the information queries and the
 * job's block or hooked transfers, until an "END" frame closes the session. SendCommFrame writes
 * each frame and arms the Pump, which collects the reply without blocking and hands it to
 * CommReceiveDone. Dispatch classifies the complete reply and usually sends the next frame from
 * inside that callback. The job's first frame enters a nested event loop that lasts until
 * CommLinkPortClosed quits it, so whoever started the job waits there while replies are served.
 */
#include "radiolink/commlink.h"

#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "common/langtext.h"
#include "data/band.h"
#include "data/dataset.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "platform/serialport.h"
#include "platform/ui.h"
#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radioimage/passwordblock.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlog.h"
#include "radiolink/commpass.h"
#include "radiolink/commstate.h"
#include "radiolink/password.h"

// The last frame sent as new. Resends repeat it, and the play-mode and link tests compare against
// it.
QByteArray CommLastFrame;
int CommReplyLen = 0;
// Bytes awaited for the frame in flight: the reply length clamped to 1..128, the size of
// CommRxBuffer.
int CommExpect = 0;
// Resends of the current frame; a new frame sets it back to 0.
int CommRetry = 0;
// 1 while a reply is awaited.
int CommPending = 0;
uint8_t CommRxBuffer[128] = {};
// Bytes of the current reply gathered so far in CommRxBuffer.
int CommRxCount = 0;
// Read timeout in ms before the time factor is applied; SendCommFrame picks it for each frame.
double CommReadTimeout = 100;
int CommStep = 0;
// Address of the block in flight. It is -16 before the first block, so NextMarkedBlock(CommAddress
// + 16) starts asking at 0.
int32_t CommAddress = -16;
int RadioBandCode = 0;
QString RadioBandText;
QString RadioReply3Text;
QString RadioReply4Text;
// Result of the last job, set by EndCommJob.
bool CommLastJobOk = false;

namespace {

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

void ShowLang(long id, MsgIcon icon = MsgIcon::None) { MsgBox(GetLangText(id), MsgButtons::Ok, icon); }

// A job runs while the port handle is nonzero.
bool JobActive() { return CommHandleValue != 0; }

void LogText(const char* utf8) {
    if (CommLogOn != 0) CommLogText(QString::fromUtf8(utf8));
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void CommReceiveDone(const QByteArray& got);
QByteArray ForLog(const QByteArray& bytes);

// The link's time factor, read once when a job opens the port.
double g_timeScale = 1.0;
// Every link wait is scaled by the factor read in OpenCommPort: at a factor of 1.5, a 300 ms write
// timeout becomes 450 ms.
double JobScaledMs(double ms) { return ms * g_timeScale; }

// Reads the reply of the frame in flight without blocking the event loop: a
// socket notifier collects the bytes still missing, a timer ends the read by
// the read rule.
class Pump : public QObject {
public:
    Pump() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
    }

    // Starts reading the bytes still missing for CommExpect, with a fresh timeout. A new notifier
    // is made only when there is none yet or the port handle changed.
    void Arm() {
        const int fd = int(CommHandleValue);
        // No open port, so there is nothing to read.
        if (fd == 0) return;
        if (!note_ || fd_ != fd) {
            DropNotifier();
            fd_ = fd;
            note_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            QObject::connect(note_, &QSocketNotifier::activated, this, [this] { OnReadable(); });
        }
        chunk_.clear();
        const double now = NowMs();
        // Example: CommExpect 24 with 10 bytes already held asks for 14 more.
        rule_.Begin(CommExpect - CommRxCount, JobScaledMs(CommReadTimeout), now);
        reading_ = true;
        note_->setEnabled(true);
        // A timer still running from an earlier read that fires before this
        // deadline is kept: OnTimer only reschedules it then.
        if (!timer_.isActive() || timerDue_ > rule_.DeadlineMs()) Reschedule(now);
    }

    // Used when the port closes: no read is pending and the notifier goes.
    void Stop() {
        reading_ = false;
        timer_.stop();
        DropNotifier();
    }

private:
    void DropNotifier() {
        if (note_) {
            note_->setEnabled(false);
            // Deleted later rather than at once, because the port can close from inside the
            // notifier's own activated handler.
            note_->deleteLater();
            note_ = nullptr;
        }
        fd_ = -1;
    }

    void Reschedule(double now) {
        const double wait = rule_.DeadlineMs() - now;
        // Rounded up so the timer is not set short of the deadline: 2.3 ms left gives 3 ms.
        const int ms = wait > 0 ? int(std::ceil(wait)) : 0;
        timerDue_ = now + ms;
        timer_.start(ms);
    }
    void Reschedule() { Reschedule(NowMs()); }

    void OnReadable() {
        if (!note_) return;
        if (!reading_) {
            // Nothing is expected: leave the bytes to the next frame's purge.
            note_->setEnabled(false);
            return;
        }
        const double sliceEnd = NowMs() + kSliceMs;
        for (;;) {
            char buf[128];
            // Asks for no more than the reply still lacks. Any bytes after it stay in the port,
            // where the next frame's purge discards them.
            const int want = std::min<int>(rule_.Missing(), int(sizeof buf));
            const ssize_t k = want > 0 ? ::read(fd_, buf, size_t(want)) : 0;
            if (k > 0) {
                chunk_.append(buf, int(k));
                // After every chunk that does not complete the reply, the timer is set again from
                // the rule's deadline.
                rule_.Feed(int(k), NowMs());
                if (rule_.Complete()) {
                    const int shown = CommPercent;
                    Finish();  // handles the reply, usually sending the next frame
                    // A new percentage is on show: let the window have its
                    // turns while the next replies come in.
                    if (CommPercent != shown) eventTurns_ = 2;
                } else {
                    Reschedule();
                }
            } else if (!(k < 0 && (errno == EAGAIN || errno == EINTR))) {
                // The line hung up: nothing more arrives during this read.
                note_->setEnabled(false);
                return;
            }
            // The next bytes usually follow within a fraction of a
            // millisecond: wait for them here rather than through a turn of
            // the event loop, but never past the read's deadline and never so
            // long that windows stop being served.
            if (!reading_ || !note_ || fd_ < 0) return;
            // Each pending turn returns to the event loop once instead of polling.
            if (eventTurns_ > 0) {
                --eventTurns_;
                return;
            }
            const double now = NowMs();
            const double wait = std::min({rule_.DeadlineMs() - now, kFastWaitMs, sliceEnd - now});
            if (wait <= 0) return;
            pollfd p{fd_, POLLIN, 0};
            // Milliseconds to a timespec: 1.5 ms gives 0 s and 1500000 ns.
            const auto ns = int64_t(wait * 1e6);
            const timespec ts{time_t(ns / 1000000000), long(ns % 1000000000)};
            // A timeout, an error or no input ends the fast path, and the notifier picks up any
            // later bytes.
            if (::ppoll(&p, 1, &ts, nullptr) <= 0 || !(p.revents & POLLIN)) return;
        }
    }

    void OnTimer() {
        if (!reading_) return;
        // A timer kept from an earlier read, or one set before the deadline moved, can fire early;
        // it is then only set again.
        if (NowMs() < rule_.DeadlineMs()) return Reschedule();
        Finish();
    }

    // The notifier and the timer stay armed for the next frame, which is
    // usually sent before control returns to the event loop.
    void Finish() {
        // reading_ is cleared and chunk_ emptied before CommReceiveDone, which usually re-arms the
        // pump and fills chunk_ anew.
        reading_ = false;
        const QByteArray got = chunk_;
        chunk_.clear();
        CommPending = 0;
        CommReceiveDone(got);
    }

    // How long a reply is waited for outside the event loop, and how long
    // replies are handled back to back before the event loop gets a turn.
    static constexpr double kFastWaitMs = 2;
    static constexpr double kSliceMs = 10;

    QSocketNotifier* note_ = nullptr;
    int fd_ = -1;
    QTimer timer_;
    double timerDue_ = 0;
    // Reads left to return at once rather than poll, counted down after a percentage change.
    int eventTurns_ = 0;
    platform::ReadRule rule_;
    QByteArray chunk_;
    bool reading_ = false;
};

Pump& ThePump() {
    static Pump* p = new Pump;  // lives for the whole run
    return *p;
}

// The nested loop of the running job, quit by CommLinkPortClosed.
QEventLoop* g_loop = nullptr;

bool IsLastCommandRecording() { return CommLastFrame == QByteArrayLiteral("recording"); }
// Play mode: the last frame was "recording", or it was "END" in job 6.
bool IsPlayModeCommand() {
    return IsLastCommandRecording() || (CommLastFrame == QByteArrayLiteral("END") && TransferType == 6);
}

// Ends a job after an exception from the port or a step. It closes the port, shows 2002 and clears
// the job state, without the progress, ending and result handling of EndCommJob.
void EndAfterInternalFailure() {
    CloseCommPort();
    ShowLang(2002, MsgIcon::Critical);
    CommStep = 0;
    TransferType = 0;
    CommLastJobOk = false;
}

// A frame sent three times without an accepted reply.
void CommFailure() {
    // Steps 1 to 4 offer Retry, which relinks the job from the start. At 69, an unacknowledged END
    // after a complete session still counts as success. Every other step ends the job with 99017.
    switch (CommStep) {
        case 1:
        case 2:
        case 3:
        case 4: {
            const MsgAnswer a = MsgBox(GetLangText(2003), MsgButtons::RetryCancel, MsgIcon::Exclamation);
            // The port may have closed while the box was shown.
            if (!JobActive()) return;
            if (a == MsgAnswer::Retry)
                RestartLink();
            else
                EndCommJob(false);
            return;
        }
        case 69: EndCommJob(true); return;
        default: {
            const bool playMode = IsPlayModeCommand();
            CloseCommPort();
            if (playMode && CommJobHooks().notifyPlayModeOver) CommJobHooks().notifyPlayModeOver(-1);
            ShowLang(99017, MsgIcon::Exclamation);
            EndCommJob(false);
            return;
        }
    }
}

// CommRetry counts resends, so a frame goes out at most three times: the first send and two
// resends.
void NotAccepted() {
    if (CommRetry < 2)
        ResendLastFrame();
    else
        CommFailure();
}

void Dispatch() {
    // The link reply is tested on the whole collected reply, before the count is reset.
    const QByteArray collected(reinterpret_cast<const char*>(CommRxBuffer), CommRxCount);
    if (IsLinkReply(collected)) {
        if (IsPlayModeCommand()) {
            CloseCommPort();
            if (CommJobHooks().notifyPlayModeOver) CommJobHooks().notifyPlayModeOver(0);
        } else {
            CommNextStep();
        }
        return;
    }
    CommRxCount = 0;
    const QByteArray& reply = collected;
    const CommHooks& h = CommJobHooks();
    // A single 06 may be claimed by the play hook for a play frame. Otherwise it acknowledges the
    // step in flight, such as a written block or END.
    if (IsAckReply(reply)) {
        if (h.parsePlayReply && h.parsePlayReply(reply)) return;
        CommNextStep();
        return;
    }
    if (ParseIdentifyReply(reply)) {
        if (CheckRadioModel())
            CommNextStep();
        else
            EndCommJob(false);
        return;
    }
    if (!JobActive()) return;  // the identify step refused the radio and ended the job
    if (ParseInfo3Reply(reply) || ParseInfo4Reply(reply)) return CommNextStep();
    if ((h.parseRecordCountReply && h.parseRecordCountReply(reply)) ||
        (h.parseRecordInfoReply && h.parseRecordInfoReply(reply)) ||
        (h.parseRecordDataReply && h.parseRecordDataReply(reply)))
        return CommNextStep();
    // Tested before IsBlockReply, so in job 7 a boot block reply is stored without the password
    // check.
    if (h.isBootBlockReply && h.isBootBlockReply(reply)) {
        StoreBlockReply(reply);
        return CommNextStep();
    }
    if (IsBlockReply(reply)) {
        StoreBlockReply(reply);
        // Each block is stored first. If ParsePasswordBlock rejects the reply, or the radio's
        // password is accepted, the job goes on.
        if (!ParsePasswordBlock(reply) || IsRadioPasswordOK(reply)) return CommNextStep();
        // The radio holds a password that neither the data nor this run knows.
        PasswordOK = 0;
        platform::Ui().ShowForm(QStringLiteral("FrmPassWord"));
        if (!JobActive()) return;
        // After the password window returns, the job goes on only if PasswordOK was set and the
        // radio's password now checks out.
        if (PasswordOK != 0 && IsRadioPasswordOK(reply))
            CommNextStep();
        else
            EndCommJob(false);
        return;
    }
    NotAccepted();
}

void CommReceiveDone(const QByteArray& got) {
    if (!JobActive()) return;
    try {
        // A read that ended with no bytes at all counts as no reply.
        if (got.isEmpty()) return NotAccepted();
        // Only the missing bytes were asked for, so they always fit.
        const int room = CommExpect - CommRxCount;
        const int n = std::min<int>(got.size(), room);
        std::copy(got.begin(), got.begin() + n, CommRxBuffer + CommRxCount);
        CommRxCount += n;
        if (CommLogOn != 0)
            CommLogBytes(ForLog(QByteArray(reinterpret_cast<const char*>(CommRxBuffer), CommRxCount)), 1);
        // For a partial reply, the rest is read with a fresh timeout, so only a whole timeout
        // without a single byte counts as a failure.
        if (CommRxCount < CommExpect) {
            CommPending = 1;
            ThePump().Arm();
            return;
        }
        Dispatch();
    } catch (const std::exception&) {
        EndAfterInternalFailure();
    }
}

// Only the first frame after OpenCommPort (CommPumpRunning -1) enters the loop; later frames, sent
// from within it, return at once. The loop runs until CommLinkPortClosed quits it, and any
// enclosing loop is restored afterwards.
void CommReceiveLoop() {
    if (CommPumpRunning == 0) return;
    CommPumpRunning = 0;
    if (!JobActive()) return;
    QEventLoop loop;
    QEventLoop* outer = g_loop;
    g_loop = &loop;
    loop.exec();
    g_loop = outer;
}

// High byte first: 0x042C0000 gives 04 2C 00 00.
void Put32(QByteArray& f, uint32_t v) {
    f.append(char(v >> 24));
    f.append(char(v >> 16));
    f.append(char(v >> 8));
    f.append(char(v));
}

// The communication log never holds the programming password: the four
// password bytes of a password-block frame or reply are logged as 2A ('*').
QByteArray ForLog(const QByteArray& bytes) {
    // Anything under 18 bytes or not starting with 'W' is logged as it is, which includes every
    // read frame ('R').
    if (bytes.size() < 18 || bytes[0] != 'W') return bytes;
    const uint32_t addr = uint32_t(uint8_t(bytes[1])) << 24 | uint32_t(uint8_t(bytes[2])) << 16 |
                          uint32_t(uint8_t(bytes[3])) << 8 | uint32_t(uint8_t(bytes[4]));
    if (addr != kPasswordBlock) return bytes;
    QByteArray masked = bytes;
    // Bytes 14 to 17 are data bytes 8 to 11 of the block, which follows the 6-byte header.
    for (int i = 14; i <= 17; ++i) masked[i] = '*';
    return masked;
}

// Text from bytes from..to, cut short at 00 or FF: 'A', 'B', 00, 'C' gives "AB". Each byte becomes
// the character with that Latin-1 code.
QString BytesText(const QByteArray& r, int from, int to) {
    QString s;
    for (int i = from; i <= to && i < r.size(); ++i) {
        const uint8_t b = uint8_t(r[i]);
        if (b == 0x00 || b == 0xFF) break;
        s += QChar(b);
    }
    return s;
}

}  // namespace

// Stops the pump and quits the job's nested loop, so the call that entered the loop returns.
void CommLinkPortClosed() {
    CommPending = 0;
    ThePump().Stop();
    if (g_loop) g_loop->quit();
}

uint8_t CommCheckSum(const QByteArray& frame, int first, int last) {
    // A last of 0 means up to size - 3: for a 24-byte frame that is bytes first..21, leaving out
    // the sum and the trailing 06. The sum wraps at 256: FF + 02 = 01.
    if (last == 0) last = frame.size() - 3;
    uint8_t sum = 0;
    for (int i = std::max(first, 0); i <= last && i < frame.size(); ++i) sum = uint8_t(sum + uint8_t(frame[i]));
    return sum;
}

bool IsCommCheckSumOK(const QByteArray& reply, int first, int last, int sumIndex) {
    // A sumIndex of 0 means size - 2, the byte before the trailing 06.
    if (sumIndex == 0) sumIndex = reply.size() - 2;
    if (sumIndex < 0 || sumIndex >= reply.size()) return false;
    return CommCheckSum(reply, first, last) == uint8_t(reply[sumIndex]);
}

// 6 bytes: 'R', the address high byte first, and 0x10, the 16-byte block length.
QByteArray BlockReadFrame(uint32_t addr) {
    QByteArray f;
    f.reserve(6);
    f.append('R');
    Put32(f, addr);
    f.append(char(0x10));
    return f;
}

QByteArray BlockWriteFrame(uint32_t addr, const uint8_t* data16) {
    QByteArray f;
    f.reserve(24);
    f.append('W');
    Put32(f, addr);
    f.append(char(0x10));
    f.append(reinterpret_cast<const char*>(data16), 16);
    // Sum of bytes 1..21: the address, the length and the data.
    f.append(char(CommCheckSum(f, 1, 21)));
    f.append(char(0x06));
    return f;
}

void SendCommFrame(const QByteArray& frame, int replyLen, bool isResend, bool longWait) {
    // A resend keeps the reply length, the retry count and CommLastFrame.
    if (!isResend) {
        CommReplyLen = replyLen;
        CommRetry = 0;
        CommLastFrame = frame;
    }
    if (!JobActive()) return;  // a closed port writes and reads nothing
    try {
        CommExpect = std::clamp(CommReplyLen, 1, int(sizeof CommRxBuffer));
        CommRxCount = 0;
        const long h = CommHandleValue;
        // Bytes still in the port from earlier exchanges are discarded first.
        platform::PurgeCommBuffers(h, true, true);
        if (CommLogOn != 0) CommLogBytes(ForLog(frame), 0);
        const char first = frame.isEmpty() ? 0 : frame[0];
        // The wait for each frame, before scaling: 1000 ms for a long wait (the link command), 100
        // for 'R', 300 for 'W' and 100 for anything else. At a factor of 2, a write block gets 600
        // ms.
        CommReadTimeout = longWait ? 1000 : first == 'R' ? 100 : first == 'W' ? 300 : 100;
        platform::WriteComm(h, frame, JobScaledMs(300));
        CommPending = 1;
        ThePump().Arm();
    } catch (const std::exception&) {
        EndAfterInternalFailure();
        return;
    }
    // Blocks only for the job's first frame.
    CommReceiveLoop();
}

bool WasLinkCommand() { return CommLastFrame == QByteArrayLiteral("PROGRAM"); }

void ResendLastFrame() {
    ++CommRetry;
    // A resent link command keeps its long wait.
    SendCommFrame(CommLastFrame, CommReplyLen, true, WasLinkCommand());
}

bool IsLinkReply(const QByteArray& c) { return c == QByteArrayLiteral("LK\x06"); }

bool IsAckReply(const QByteArray& r) { return r.size() == 1 && uint8_t(r[0]) == 0x06; }

bool IsBlockReply(const QByteArray& r) {
    // Accepted only for the block in flight: 24 bytes, 'W', length 0x10, a trailing 06, the
    // address equal to CommAddress and a matching sum at byte 22.
    if (r.size() != 24 || r[0] != 'W' || uint8_t(r[23]) != 0x06 || uint8_t(r[5]) != 0x10) return false;
    const uint32_t addr = uint32_t(uint8_t(r[1])) << 24 | uint32_t(uint8_t(r[2])) << 16 |
                          uint32_t(uint8_t(r[3])) << 8 | uint32_t(uint8_t(r[4]));
    if (CommAddress < 0 || addr != uint32_t(CommAddress)) return false;
    return IsCommCheckSumOK(r, 1, 21, 22);
}

void StoreBlockReply(const QByteArray& r) {
    if (r.size() < 6) return;
    const uint32_t addr = uint32_t(uint8_t(r[1])) << 24 | uint32_t(uint8_t(r[2])) << 16 |
                          uint32_t(uint8_t(r[3])) << 8 | uint32_t(uint8_t(r[4]));
    const int len = uint8_t(r[5]);
    uint8_t* img = ImageBuffer();
    for (int i = 0; i < len && 6 + i < r.size(); ++i) {
        // The 64-bit sum cannot wrap. Bytes past the image are dropped, and the length byte is
        // bounded by the reply's size.
        const uint64_t a = uint64_t(addr) + uint64_t(i);
        if (a < kImageSize) img[a] = uint8_t(r[6 + i]);
    }
}

namespace {

// What the last identify reply said. The program takes it over only once the
// radio passed the band check of a write and the model check.
struct Identity {
    QString model;
    int bandCode = 0;
    QString fwVersion;
    QString hwVersion;
};
// Replaced by every well-formed identify reply that passes a write's band check.
Identity g_identified;

}  // namespace

bool ParseIdentifyReply(const QByteArray& r) {
    // 16 bytes: 'I', model text in 1..7, band code in 8, firmware in 9..12, hardware in 14, then
    // 06.
    if (r.size() != 16 || r[0] != 'I' || uint8_t(r[15]) != 0x06) return false;
    Identity id;
    id.model = BytesText(r, 1, 7);
    id.bandCode = uint8_t(r[8]);
    // A write whose radio reports a band other than the data's ends here at step 68 with text
    // 99005. The false result stops Dispatch.
    if (TransferType == 2) {
        const int dataBand = CommJobHooks().dataBandCode ? CommJobHooks().dataBandCode() : 0;
        if (id.bandCode != dataBand) {
            CommStep = 68;
            CommNextStep();
            return false;
        }
    }
    QString fw;
    for (int i = 9; i <= 12; ++i) {
        const uint8_t b = uint8_t(r[i]);
        if (b != 0x00 && b != 0xFF) fw += QChar(b);
    }
    // Firmware characters skip 00 and FF: "123" gives "1.23".
    id.fwVersion = fw.left(1) + QLatin1Char('.') + fw.mid(1, 2);
    const uint8_t hw = uint8_t(r[14]);
    id.hwVersion = QStringLiteral("V");
    // Hardware byte 0x1A gives "V1A0"; 00 or FF leaves just "V".
    if (hw != 0x00 && hw != 0xFF) id.hwVersion += QString::number(hw, 16).toUpper() + QLatin1Char('0');
    g_identified = id;
    return true;
}

static bool ParseInfoReply(const QByteArray& r, char code, QString& out) {
    // 18 bytes: the command code, 16 text bytes, then 06.
    if (r.size() != 18 || r[0] != code || uint8_t(r[17]) != 0x06) return false;
    out = BytesText(r, 1, 16);
    return true;
}

bool ParseInfo3Reply(const QByteArray& r) { return ParseInfoReply(r, 0x03, RadioReply3Text); }
bool ParseInfo4Reply(const QByteArray& r) { return ParseInfoReply(r, 0x04, RadioReply4Text); }

bool CheckRadioModel() {
    // A band code without an entry in the band table is refused with the
    // model: its data would carry a band that no data file may hold.
    const Identity& id = g_identified;
    if (id.model != QLatin1String(kProgramModel) || !IsValidBandCode(id.bandCode)) {
        ShowLang(99107, MsgIcon::Exclamation);
        return false;
    }
    RadioModel = id.model;
    RadioBandCode = id.bandCode;
    RadioBandText = CommJobHooks().bandText ? CommJobHooks().bandText(RadioBandCode) : QString();
    RadioInfoData.BandCode = int16_t(RadioBandCode);
    RadioFwVersion = id.fwVersion;
    RadioHwVersion = id.hwVersion;
    return true;
}

bool OpenCommPort() {
    // Only job types 1..8 open the port; any other fails without a message.
    if (TransferType < 1 || TransferType > 8) return false;
    CommStep = 0;
    g_timeScale = platform::LinkTimeScale();
    if (CommLogOn != 0) ClearCommLog();
    LogText("打开串口");
    bool ok = false;
    try {
        CommHandleValue = platform::OpenComPort(ComPortNo);
        platform::WriteProfileString(QStringLiteral("language"), QStringLiteral("CommHandle"),
                                     QString::number(CommHandleValue),
                                     platform::AppPath(QStringLiteral("\\language\\mysetup.ini")));
        LogText("打开串口完毕");
        if (CommHandleValue != 0) {
            LogText("设置串口");
            // 921600 baud, 8 data bits, no parity, one stop bit, no flow control
            if (platform::SetCommParams(CommHandleValue, 921600, 8, 1, 0)) {
                LogText("设置串口完毕");
                ok = true;
            } else {
                LogText("关闭串口");
                CloseCommPort();
            }
        }
    } catch (const std::exception&) {
        CloseCommPort();
        ok = false;
    }
    // Any failure, whether no handle, refused settings or an exception, shows 2002.
    if (!ok) ShowLang(2002, MsgIcon::Critical);
    // Lets the job's first frame enter the nested loop.
    CommPumpRunning = -1;
    return ok;
}

void SendLinkCommand() {
    CommStep = 1;
    LogText("发送联机指令");
    // The link reply "LK\x06" is 3 bytes long, and a long wait applies.
    SendCommFrame(QByteArrayLiteral("PROGRAM"), 3, false, true);
}

// The identify reply is 16 bytes; the information replies are 18.
void SendIdentifyCommand() { SendCommFrame(QByteArray(1, char(0x02)), 16, false, false); }
void SendInfo3Command() { SendCommFrame(QByteArray(1, char(0x03)), 18, false, false); }
void SendInfo4Command() { SendCommFrame(QByteArray(1, char(0x04)), 18, false, false); }

static void CallHook(const std::function<void()>& f) {
    if (f) f();
}

// Advances the job after an accepted reply. Jobs 1..3 go through link (1), identify (11),
// information 3 (12) and information 4 (2) to blocks (3, plus 4 for a write's write pass). Jobs
// 4..8 skip the information queries and start their hooked transfer at step 2. Steps 68 and 69 end
// the job.
void CommNextStep() {
    const long job = TransferType;
    const CommHooks& h = CommJobHooks();
    switch (CommStep) {
        case 1:
            CommStep = 11;
            if (job == 1 || job == 2) {
                if (h.progressValue) h.progressValue(0);
            }
            if (job != 6) SendIdentifyCommand();
            return;
        case 11:
            if (job >= 1 && job <= 3) {
                CommStep = 12;
                SendInfo3Command();
            } else {
                CommStep = 2;
                CommNextStep();
            }
            return;
        case 12:
            CommStep = 2;
            if (job >= 1 && job <= 3)
                SendInfo4Command();
            else
                CommNextStep();
            return;
        case 2:
            switch (job) {
                case 1:
                case 2:
                case 3: CommStep = 3; ReadNextBlock(); return;
                case 4: CommStep = 21; CallHook(h.recordCountRequest); return;
                case 5: CommStep = 3; CallHook(h.recordDataRequest); return;
                case 6: CommStep = 3; return;
                case 7: CommStep = 3; CallHook(h.readNextBootBlock); return;
                case 8: CommStep = 3; CallHook(h.writeNextBootBlock); return;
                default: return;
            }
        case 3:
            switch (job) {
                case 1:
                case 2:
                case 3: ReadNextBlock(); return;
                case 4: CallHook(h.recordInfoRequest); return;
                case 5: CallHook(h.recordDataRequest); return;
                case 7: CallHook(h.readNextBootBlock); return;
                case 8: CallHook(h.writeNextBootBlock); return;
                default: return;
            }
        case 4:
            if (job == 2) WriteNextBlock();
            return;
        case 21: CallHook(h.recordInfoRequest); return;
        // For a failed session, the job ends as failed before text 99005 is shown.
        case 68:
            EndCommJob(false);
            ShowLang(99005, MsgIcon::Exclamation);
            return;
        case 69: EndCommJob(true); return;
        default: return;
    }
}

// Moves to the next marked block after CommAddress; a negative address means the pass is over.
// With no pass left, the session ends as a success. When a write moves on to pass 1, it leaves
// step 3 for step 4, the block writes, provided its write image was built.
void ReadNextBlock() {
    const long job = TransferType;
    CommAddress = NextMarkedBlock(CommAddress + 16);
    if (CommAddress < 0) {
        if (!NextCommPass(job)) return EndCommSession(true);
        if (job == 2 && CommPass == 1) {
            // The write image has just been built.
            if (ImageBuilt == 0) return EndCommSession(false);
            ++CommStep;
            return CommNextStep();
        }
        return CommNextStep();
    }
    if (IsProgressPass(job)) CommProgressTick();
    SendCommFrame(BlockReadFrame(uint32_t(CommAddress)), 24, false, false);
}

void WriteNextBlock() {
    const long job = TransferType;
    CommAddress = NextMarkedBlock(CommAddress + 16);
    if (CommAddress < 0) {
        if (NextCommPass(job)) return CommNextStep();
        return EndCommSession(true);
    }
    if (IsProgressPass(job)) CommProgressTick();
    // Writes the image bytes at the block address; the reply is a single 06.
    SendCommFrame(BlockWriteFrame(uint32_t(CommAddress), ImageBuffer() + CommAddress), 1, false, false);
}

void EndCommSession(bool ok) {
    // The END acknowledgement then reaches CommNextStep at this step.
    CommStep = ok ? 69 : 68;
    SendEndCommand();
}

void SendEndCommand() {
    // Blocks the thread for ScaledMs(1) milliseconds before END: a value of 1.0 gives 1000 µs.
    std::this_thread::sleep_for(std::chrono::microseconds(int64_t(platform::ScaledMs(1) * 1000)));
    SendCommFrame(QByteArrayLiteral("END"), 1, false, false);
}

void RestartLink() {
    // The block map and the transfer offsets go back to their start before the link command is
    // repeated.
    InitCommBlockMap(TransferType);
    CallHook(CommJobHooks().resetTransferOffsets);
    SendLinkCommand();
}

void EndCommJob(bool ok) {
    const CommHooks& h = CommJobHooks();
    const long job = TransferType;
    // The windows are closed and told before the port closes; the result text comes after.
    if (h.progressClose) h.progressClose();
    if (h.jobEnding) h.jobEnding(job);
    CloseCommPort();
    if (ok) {
        switch (job) {
            // A read takes over the radio's band before the image is unpacked into the data. The
            // data is then marked as read and the list redrawn.
            case 1:
                AskShowCommLogAfterRead();
                if (h.setRadioModelToData) h.setRadioModelToData(RadioBandCode, RadioBandText);
                GetAllFromCommData();
                CallHook(h.dataReadFinished);
                platform::Views().ShowListByData();
                ShowLang(2004, MsgIcon::Information);
                break;
            case 2:
            case 8: ShowLang(2005, MsgIcon::Information); break;
            // Job 3 shows no result text of its own.
            case 3:
                if (h.jobSucceeded) h.jobSucceeded(job);
                break;
            case 4:
            case 5:
            case 7:
                if (h.jobSucceeded) h.jobSucceeded(job);
                ShowLang(2004, MsgIcon::Information);
                break;
            default: break;
        }
    } else {
        switch (job) {
            case 1:
            case 4:
            case 5:
            case 7: ShowLang(2006, MsgIcon::Exclamation); break;
            case 2:
            case 8: ShowLang(2007, MsgIcon::Exclamation); break;
            case 3: ShowLang(2008, MsgIcon::Exclamation); break;
            default: break;
        }
    }
    // Clearing TransferType lets the next job start.
    CommLastJobOk = ok;
    CommStep = 0;
    TransferType = 0;
}

bool StartRadioJob(int transferType) {
    if (TransferType != 0) return false;  // one job at a time
    if (transferType < 1 || transferType > 3) return false;
    TransferType = transferType;
    CommLastJobOk = false;
    if (transferType != 3) {
        CommScope[0] = 0;
        CommScope[1] = 1;
    }
    if (!OpenCommPort()) {
        TransferType = 0;
        return false;
    }
    // Job 3 keeps the image buffer as it is, shows no window and runs inside SendLinkCommand until
    // the port closes.
    if (transferType == 3) {
        InitCommBlockMap(3);
        SendLinkCommand();
        return CommLastJobOk;
    }
    // Only the read logs the preparation of its image and passes.
    const bool read = transferType == 1;
    if (read) LogText("初始化读取数据");
    ClearImageBuffer();
    if (read) LogText("初始化读取数据完毕");
    if (read) LogText("初始化读取优化");
    InitCommBlockMap(transferType);
    if (read) LogText("初始化读取优化完毕");
    // The progress window starts the link-up from its timer and closes when
    // the job ends; without a window the job runs here.
    platform::Ui().ShowForm(QStringLiteral("FrmProgress"));
    if (CommStep == 0 && JobActive()) SendLinkCommand();
    if (JobActive()) EndCommJob(false);  // the window went away with the job unfinished
    return CommLastJobOk;
}
