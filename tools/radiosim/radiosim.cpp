/*
 * Simulates the radio at the far end of a pseudo-terminal. Open creates the terminal, keeps its
 * slave end open in raw mode and links it as ports/COM<n> under the program folder. Start runs a
 * reader thread that cuts incoming bytes into frames by their first byte, records each frame and
 * writes back the reply, which a matching queued fault may change. Memory is a sparse map of
 * 16-byte blocks that reads as zero where never written, and it loads and saves as 20-byte
 * records. Tests change answers, memory, recordings and faults from their own thread while the
 * reader runs, so all of these go under mu_.
 */
#include "radiosim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace radiosim {
namespace {

void Put32Be(QByteArray& f, uint32_t v) {
    f.append(char(v >> 24));
    f.append(char(v >> 16));
    f.append(char(v >> 8));
    f.append(char(v));
}

void Put32Le(QByteArray& f, uint32_t v) {
    f.append(char(v));
    f.append(char(v >> 8));
    f.append(char(v >> 16));
    f.append(char(v >> 24));
}

// The caller must make sure bytes at through at+3 exist in f.
uint32_t Get32Be(const QByteArray& f, int at) {
    return uint32_t(uint8_t(f[at])) << 24 | uint32_t(uint8_t(f[at + 1])) << 16 | uint32_t(uint8_t(f[at + 2])) << 8 |
           uint32_t(uint8_t(f[at + 3]));
}

// Adds bytes first through last, both included, modulo 256; for example, 0xF0 and 0x20 give 0x10.
uint8_t Sum(const QByteArray& f, int first, int last) {
    uint8_t s = 0;
    for (int i = first; i <= last; ++i) s = uint8_t(s + uint8_t(f[i]));
    return s;
}

// Cuts s to n bytes or pads it with zero bytes; for example, "AB" with n = 4 gives A, B, 0, 0.
QByteArray Padded(const QByteArray& s, int n) {
    QByteArray r = s.left(n);
    r.append(QByteArray(n - r.size(), '\0'));
    return r;
}

// The master is non-blocking, so a full terminal gives EAGAIN; the loop then waits up to 20 ms for
// room and tries again. Any other error, or a write of zero bytes, drops the rest without notice.
void WriteAll(int fd, const QByteArray& bytes) {
    int done = 0;
    while (done < bytes.size()) {
        ssize_t k = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (k > 0) {
            done += int(k);
        } else if (k < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 20);
        } else {
            return;
        }
    }
}

}  // namespace

RadioSim::RadioSim() = default;

RadioSim::~RadioSim() { Stop(); }

// Any failure up to the link closes the master and returns false. A slave end that cannot be
// opened only means the line is not held open and is not set to raw mode.
bool RadioSim::Open(const QString& programFolder, int com) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return false;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        CloseMaster();
        return false;
    }
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        CloseMaster();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Keeping one end of the terminal open ourselves keeps the line up while
    // the program closes and reopens its port between jobs.
    slaveKeep_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveKeep_ >= 0) {
        termios t;
        if (tcgetattr(slaveKeep_, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(slaveKeep_, TCSANOW, &t);
        }
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    const QString dir = programFolder + "/ports";
    QDir().mkpath(dir);
    linkPath_ = dir + "/COM" + QString::number(com);
    // A link left by an earlier run would make symlink fail, so it is removed first.
    QFile::remove(linkPath_);
    if (::symlink(name, linkPath_.toLocal8Bit().constData()) != 0) {
        CloseMaster();
        return false;
    }
    return true;
}

// Does nothing without an open master or while the thread is already running.
void RadioSim::Start() {
    if (master_ < 0 || thread_.joinable()) return;
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
}

// stop_ is set first, so that Run leaves its loop within one 10 ms poll. The thread is joined
// before the master is closed, so it never uses a closed descriptor. A second call only finds
// everything already closed.
void RadioSim::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    CloseMaster();
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    slaveKeep_ = -1;
    if (!linkPath_.isEmpty()) QFile::remove(linkPath_);
}

// Run reads master_ under the same lock, so it sees either the open descriptor or -1, never a
// half-closed state.
void RadioSim::CloseMaster() {
    std::lock_guard<std::mutex> g(mu_);
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

void RadioSim::SetModel(const QByteArray& m) {
    std::lock_guard<std::mutex> g(mu_);
    model_ = m;
}
void RadioSim::SetBandCode(uint8_t code) {
    std::lock_guard<std::mutex> g(mu_);
    band_ = code;
}
// Firmware is always kept as exactly four bytes, cut or zero-padded.
void RadioSim::SetFirmware(const QByteArray& four) {
    std::lock_guard<std::mutex> g(mu_);
    fw_ = Padded(four, 4);
}
void RadioSim::SetHardware(uint8_t hw) {
    std::lock_guard<std::mutex> g(mu_);
    hw_ = hw;
}
void RadioSim::SetInfoTexts(const QByteArray& t3, const QByteArray& t4) {
    std::lock_guard<std::mutex> g(mu_);
    text3_ = t3;
    text4_ = t4;
}

// Takes up to four bytes and fills the rest with 0xFF; for example, "12" is stored as '1', '2',
// 0xFF, 0xFF at the fixed address.
void RadioSim::SetPassword(const QByteArray& pw) {
    QByteArray b = pw.left(4);
    b.append(QByteArray(4 - b.size(), char(0xFF)));
    Poke(0x2FA0028, b);
}

// Callers hold mu_. The block key is the address with its low four bits cleared, and the index is
// the low four bits; for example, 0x1237 reads byte 7 of block 0x1230.
uint8_t RadioSim::PeekByte(uint32_t addr) const {
    auto it = mem_.find(addr & ~15u);
    return it == mem_.end() ? 0 : it->second[addr & 15u];
}

// The first write into a block creates it filled with zeros, so unwritten bytes keep reading 0.
void RadioSim::PokeByte(uint32_t addr, uint8_t v) {
    auto it = mem_.find(addr & ~15u);
    if (it == mem_.end()) it = mem_.emplace(addr & ~15u, std::array<uint8_t, 16>{}).first;
    it->second[addr & 15u] = v;
}

void RadioSim::Poke(uint32_t addr, const QByteArray& bytes) {
    std::lock_guard<std::mutex> g(mu_);
    for (int i = 0; i < bytes.size(); ++i) PokeByte(addr + uint32_t(i), uint8_t(bytes[i]));
}

QByteArray RadioSim::Peek(uint32_t addr, int n) const {
    std::lock_guard<std::mutex> g(mu_);
    QByteArray r;
    for (int i = 0; i < n; ++i) r.append(char(PeekByte(addr + uint32_t(i))));
    return r;
}

bool RadioSim::LoadImage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Reads one byte more than a full memory's worth of records, so a file that is too long still
    // has bytes left and is rejected.
    const QByteArray all = f.read(qint64(kMemorySize / 16) * 20 + 1);
    if (all.size() % 20 != 0 || !f.atEnd()) return false;
    // Every record names a whole block inside the memory, each block once;
    // anything else is not an image this program wrote, and nothing of it is
    // taken.
    std::map<uint32_t, std::array<uint8_t, 16>> mem;
    for (int at = 0; at < all.size(); at += 20) {
        // The address is stored little-endian in the first four bytes of each record, and the 16
        // data bytes follow it.
        const uint32_t a = uint32_t(uint8_t(all[at])) | uint32_t(uint8_t(all[at + 1])) << 8 |
                           uint32_t(uint8_t(all[at + 2])) << 16 | uint32_t(uint8_t(all[at + 3])) << 24;
        if (a % 16 != 0 || a >= kMemorySize) return false;
        std::array<uint8_t, 16> data{};
        for (int i = 0; i < 16; ++i) data[size_t(i)] = uint8_t(all[at + 4 + i]);
        if (!mem.emplace(a, data).second) return false;
    }
    // The map is built without the lock and swapped in only when the whole file checks out, so a
    // rejected file leaves memory unchanged.
    std::lock_guard<std::mutex> g(mu_);
    mem_ = std::move(mem);
    return true;
}

bool RadioSim::SaveImage(const QString& path) const {
    QByteArray all;
    {
        std::lock_guard<std::mutex> g(mu_);
        // mem_ is an ordered map, so records come out in ascending address order, in the same
        // 20-byte layout that LoadImage reads.
        for (const auto& [a, data] : mem_) {
            Put32Le(all, a);
            all.append(reinterpret_cast<const char*>(data.data()), 16);
        }
    }
    // Written beside the file and renamed over it only when complete.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(all) == all.size() && f.commit();
}

void RadioSim::SetRecordings(std::vector<Recording> recs) {
    std::lock_guard<std::mutex> g(mu_);
    recordings_ = std::move(recs);
}

void RadioSim::AddFault(const Fault& f) {
    std::lock_guard<std::mutex> g(mu_);
    faults_.push_back(f);
}

void RadioSim::ClearFaults() {
    std::lock_guard<std::mutex> g(mu_);
    faults_.clear();
}

std::vector<QByteArray> RadioSim::Frames() const {
    std::lock_guard<std::mutex> g(mu_);
    return frames_;
}

void RadioSim::ClearFrames() {
    std::lock_guard<std::mutex> g(mu_);
    frames_.clear();
}

// master_ is fetched under the lock on each turn, so after a HangUp fault closes it, the thread
// ends on the next turn. The 10 ms poll keeps both the stop_ check and the 300 ms stale-frame drop
// prompt.
void RadioSim::Run() {
    auto lastByte = std::chrono::steady_clock::now();
    while (!stop_) {
        int fd;
        {
            std::lock_guard<std::mutex> g(mu_);
            fd = master_;
        }
        if (fd < 0) return;
        pollfd p{fd, POLLIN, 0};
        const int pr = ::poll(&p, 1, 10);
        if (pr > 0 && (p.revents & POLLIN)) {
            char tmp[512];
            const ssize_t k = ::read(fd, tmp, sizeof tmp);
            if (k > 0) {
                buf_.append(tmp, int(k));
                lastByte = std::chrono::steady_clock::now();
                HandleBuffer();
                continue;
            }
        }
        // A frame left incomplete for a while is dropped, as the radio would.
        if (!buf_.isEmpty() && std::chrono::steady_clock::now() - lastByte > std::chrono::milliseconds(300))
            buf_.clear();
    }
}

// The first byte alone fixes the length, and -1 marks a byte that starts no known frame. For 'P',
// 'E' and 'r', the length is that of the whole word PROGRAM, END and recording.
int RadioSim::FrameLength(const QByteArray& b) const {
    switch (b[0]) {
        case 'P': return 7;
        case 0x02:
        case 0x03:
        case 0x04: return 1;
        case 'R': return 6;
        case 'W': return 24;
        case 'E': return 3;
        case 'X': return 6;
        case 'V': return 6;
        case 'M': return 10;
        case 'Z': return 8;
        case 'r': return 9;
        default: return -1;
    }
}

// Unknown leading bytes are dropped one at a time, so the parser catches up with the next frame. A
// frame that is still short waits for more bytes or for the 300 ms drop. A 'P', 'E' or 'r' that
// does not begin its full word loses only that first byte; for example, in "PXPROGRAM" the first
// 'P' is dropped, then 'X' is taken as a six-byte frame.
void RadioSim::HandleBuffer() {
    while (!buf_.isEmpty()) {
        const int n = FrameLength(buf_);
        if (n < 0) {
            buf_.remove(0, 1);
            continue;
        }
        if (buf_.size() < n) return;
        const QByteArray frame = buf_.left(n);
        if ((frame[0] == 'P' && frame != "PROGRAM") || (frame[0] == 'E' && frame != "END") ||
            (frame[0] == 'r' && frame != "recording")) {
            buf_.remove(0, 1);
            continue;
        }
        buf_.remove(0, n);
        {
            std::lock_guard<std::mutex> g(mu_);
            frames_.push_back(frame);
        }
        QByteArray reply;
        {
            std::lock_guard<std::mutex> g(mu_);
            reply = Answer(frame);
        }
        if (!reply.isEmpty()) Reply(frame, reply);
        // A HangUp fault may have closed the master in Reply, and nothing more can be answered.
        if (master_ < 0) return;
    }
}

// Runs with mu_ held. 'P', 'r', 'E' and 'Z' are answered whether linked or not, and every other
// command gets no reply until a 'P' links. An 'E' first ends the play mode that 'r' started, and
// only a later 'E' ends the link; an 'E' without a link gets no reply.
QByteArray RadioSim::Answer(const QByteArray& f) {
    const char c = f[0];
    if (c == 'P') {
        linked_ = true;  // a new link-up is accepted even after an abandoned session
        return QByteArrayLiteral("LK\x06");
    }
    if (c == 'r') {
        playMode_ = true;
        return QByteArrayLiteral("LK\x06");
    }
    if (c == 'E') {
        if (playMode_) {
            playMode_ = false;
            return QByteArrayLiteral("LK\x06");
        }
        const bool was = linked_;
        linked_ = false;
        return was ? QByteArray(1, char(0x06)) : QByteArray();
    }
    if (c == 'Z') return QByteArray(1, char(0x06));
    if (!linked_) return {};
    QByteArray r;
    switch (c) {
        case 0x02:
            // The 15-byte reply is 'I', the model in 7 bytes, the band code, the firmware in 4
            // bytes, a zero, the hardware byte and 0x06.
            r.append('I');
            r.append(Padded(model_, 7));
            r.append(char(band_));
            r.append(Padded(fw_, 4));
            r.append('\0');
            r.append(char(hw_));
            r.append(char(0x06));
            return r;
        case 0x03:
        case 0x04:
            r.append(c);
            r.append(Padded(c == 0x03 ? text3_ : text4_, 16));
            r.append(char(0x06));
            return r;
        // The reply has the shape of a write frame: 'W', the big-endian address, 0x10, 16 data
        // bytes, the sum of bytes 1 to 21, and 0x06, for 24 bytes in all.
        case 'R': {
            const uint32_t a = Get32Be(f, 1);
            r.append('W');
            Put32Be(r, a);
            r.append(char(0x10));
            for (int i = 0; i < 16; ++i) r.append(char(PeekByte(a + uint32_t(i))));
            r.append(char(Sum(r, 1, 21)));
            r.append(char(0x06));
            return r;
        }
        case 'W': {
            // A write is taken only when the sum matches and the frame ends in 0x06. Otherwise the
            // reply is 0x15 and memory is left unchanged.
            if (Sum(f, 1, 21) != uint8_t(f[22]) || uint8_t(f[23]) != 0x06) return QByteArray(1, char(0x15));
            const uint32_t a = Get32Be(f, 1);
            for (int i = 0; i < 16; ++i) PokeByte(a + uint32_t(i), uint8_t(f[6 + i]));
            return QByteArray(1, char(0x06));
        }
        case 'X':
            r.append('X');
            Put32Be(r, uint32_t(recordings_.size()));
            r.append(char(0x06));
            return r;
        case 'V': {
            const uint32_t pos = Get32Be(f, 1);
            // A position past the list is answered with an empty recording. The year goes out as
            // 2000 plus rec.year, low byte first; for example, 24 gives 0xE8, 0x07. The call id is
            // the one big-endian field in the reply.
            const Recording rec = pos < recordings_.size() ? recordings_[pos] : Recording{};
            r.append('V');
            Put32Le(r, uint32_t(rec.recordNo));
            Put32Le(r, 0);
            Put32Le(r, uint32_t(rec.audio.size()));
            r.append(char(rec.duration & 0xFF));
            r.append(char((rec.duration >> 8) & 0xFF));
            const int year = 2000 + rec.year;
            r.append(char(year & 0xFF));
            r.append(char(year >> 8));
            r.append(char(rec.month));
            r.append(char(rec.day));
            r.append(char(rec.hour));
            r.append(char(rec.minute));
            r.append(char(rec.rxTx));
            r.append(char(rec.callType));
            r.append('\0');
            r.append('\0');
            Put32Be(r, uint32_t(rec.callId));
            Put32Le(r, 0);
            r.append(char(0x06));
            return r;
        }
        // The reply is 'M', the 9 request bytes echoed, and 16 audio bytes starting at off, with
        // zeros past the end of the audio. Then come the sum of bytes 1 to 25 and 0x06, for 27
        // bytes in all.
        case 'M': {
            const uint32_t pos = Get32Be(f, 1);
            const uint32_t off = Get32Be(f, 5);
            const QByteArray audio = pos < recordings_.size() ? recordings_[pos].audio : QByteArray();
            r.append('M');
            r.append(f.mid(1, 9));
            for (uint32_t i = 0; i < 16; ++i)
                r.append(off + i < uint32_t(audio.size()) ? audio[int(off + i)] : '\0');
            r.append(char(Sum(r, 1, 25)));
            r.append(char(0x06));
            return r;
        }
        default: return {};
    }
}

// Faults are tried in the order added. Command 0 matches any frame, and a negative address matches
// any frame; otherwise the big-endian address in bytes 1 to 4 must be equal. Each match uses up
// one of times, and at zero or below the fault is removed; for example, times 2 changes two
// matching replies.
bool RadioSim::TakeFault(const QByteArray& frame, Fault& out) {
    std::lock_guard<std::mutex> g(mu_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->command != 0 && it->command != frame[0]) continue;
        if (it->address >= 0 && (frame.size() < 5 || int64_t(Get32Be(frame, 1)) != it->address)) continue;
        out = *it;
        if (--it->times <= 0) faults_.erase(it);
        return true;
    }
    return false;
}

// Called without mu_ held, because TakeFault takes the lock itself. The NoReply default in f is
// always overwritten when a fault is taken.
void RadioSim::Reply(const QByteArray& frame, QByteArray reply) {
    Fault f{FaultKind::NoReply};
    if (TakeFault(frame, f)) {
        switch (f.kind) {
            case FaultKind::NoReply: return;
            case FaultKind::WrongSum:
                // Raises the byte before the final 0x06, which is the sum in 'R' and 'M' replies.
                if (reply.size() >= 2) reply[reply.size() - 2] = char(uint8_t(reply[reply.size() - 2]) + 1);
                break;
            case FaultKind::WrongAddress:
                // Only a 24-byte read reply is changed. Its address moves up 16 and the sum is
                // recomputed, so the reply looks valid but names the next block.
                if (reply.size() == 24) {
                    const uint32_t a = Get32Be(reply, 1) + 16;
                    QByteArray r = reply.left(1);
                    Put32Be(r, a);
                    r.append(reply.mid(5, 17));
                    r.append(char(Sum(r, 1, 21)));
                    r.append(char(0x06));
                    reply = r;
                }
                break;
            case FaultKind::MissingAck: reply[reply.size() - 1] = char(0x15); break;
            case FaultKind::Split: {
                // Example: a 24-byte reply goes out as 12 bytes, then, after delayMs, the other
                // 12.
                const int half = std::max(1, int(reply.size()) / 2);
                WriteAll(master_, reply.left(half));
                std::this_thread::sleep_for(std::chrono::milliseconds(f.delayMs));
                WriteAll(master_, reply.mid(half));
                return;
            }
            case FaultKind::Late: std::this_thread::sleep_for(std::chrono::milliseconds(f.delayMs)); break;
            case FaultKind::Garbage:
                for (auto& ch : reply) {
                    // rng_ advances by a multiply-and-add step, and each reply byte takes bits 16
                    // to 23 of it.
                    rng_ = rng_ * 1103515245u + 12345u;
                    ch = char(rng_ >> 16);
                }
                break;
            // Eight more bytes follow the true reply.
            case FaultKind::ExtraBytes: reply.append(QByteArray("\x55\xAA\x06\x57junk", 8)); break;
            case FaultKind::HangUp:
                // Closing the master ends Run's loop, and the reply is never sent.
                CloseMaster();
                return;
        }
    }
    WriteAll(master_, reply);
}

}  // namespace radiosim
