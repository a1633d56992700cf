#pragma once
// A simulated radio on a pseudo-terminal. It publishes its terminal as
// ports/COM<n> in a program folder, answers every frame the radio answers from
// a sparse memory image, records every frame it receives, and misbehaves on
// request. It runs in its own thread.
#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace radiosim {

// The radio's memory: addresses 0 to 128 MiB - 1.
constexpr uint32_t kMemorySize = 0x8000000u;

enum class FaultKind {
    NoReply,       // say nothing
    WrongSum,      // the sum byte is off by one
    WrongAddress,  // a block reply for the next block
    MissingAck,    // the last byte is 0x15 instead of 0x06
    Split,         // the reply in two pieces with a pause between them
    Late,          // the whole reply after a pause
    Garbage,       // as many random bytes as the reply has
    ExtraBytes,    // the reply followed by junk
    HangUp,        // close the terminal (the line is gone)
};

struct Fault {
    FaultKind kind;
    char command = 0;        // first byte of the frame it applies to; 0 any
    int64_t address = -1;    // for 'R'/'W' frames: only this address; -1 any
    int times = 1;           // how many matching frames it hits
    int delayMs = 50;        // pause of Split and Late
};

struct Recording {
    int32_t recordNo = 0;
    uint8_t year = 26, month = 1, day = 1, hour = 0, minute = 0, rxTx = 0, callType = 0;
    int16_t duration = 0;
    int32_t callId = 0;
    QByteArray audio;
};

class RadioSim {
public:
    RadioSim();
    ~RadioSim();

    // Creates the terminal and the link <folder>/ports/COM<com>. False on error.
    bool Open(const QString& programFolder, int com);
    // Starts answering in a thread / stops and removes the link.
    void Start();
    void Stop();
    QString DevicePath() const { return slavePath_; }
    QString LinkPath() const { return linkPath_; }

    // Identity.
    void SetModel(const QByteArray& m);
    void SetBandCode(uint8_t code);
    void SetFirmware(const QByteArray& fourBytes);
    void SetHardware(uint8_t hw);
    void SetInfoTexts(const QByteArray& t3, const QByteArray& t4);
    // The programming password in the password block (empty: FF FF FF FF).
    void SetPassword(const QByteArray& pw);

    // Memory (sparse; unwritten bytes read 0).
    void Poke(uint32_t addr, const QByteArray& bytes);
    QByteArray Peek(uint32_t addr, int n) const;
    // Image files: records of address (4 bytes LE) and 16 data bytes. A
    // file with a record that is cut, not at a block start, outside the
    // memory or repeated is refused, and the memory stays as it was. A save
    // replaces the file only once the new one is complete.
    bool LoadImage(const QString& path);
    bool SaveImage(const QString& path) const;

    void SetRecordings(std::vector<Recording> recs);

    void AddFault(const Fault& f);
    void ClearFaults();

    // Frames received so far (complete frames, in order), and a reset.
    std::vector<QByteArray> Frames() const;
    void ClearFrames();
    bool PlayMode() const { return playMode_; }

private:
    void Run();
    void HandleBuffer();
    int FrameLength(const QByteArray& buf) const;
    QByteArray Answer(const QByteArray& frame);
    void Reply(const QByteArray& frame, QByteArray reply);
    bool TakeFault(const QByteArray& frame, Fault& out);
    uint8_t PeekByte(uint32_t addr) const;
    void PokeByte(uint32_t addr, uint8_t v);
    void CloseMaster();

    int master_ = -1;
    int slaveKeep_ = -1;
    QString slavePath_;
    QString linkPath_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mu_;
    std::map<uint32_t, std::array<uint8_t, 16>> mem_;  // by block address
    std::vector<QByteArray> frames_;
    std::deque<Fault> faults_;
    std::vector<Recording> recordings_;
    QByteArray model_ = "R204KV";
    uint8_t band_ = 0;
    QByteArray fw_ = QByteArray("103\0", 4);
    uint8_t hw_ = 0x10;
    QByteArray text3_ = "INFO3";
    QByteArray text4_ = "INFO4";
    QByteArray buf_;
    bool linked_ = false;
    std::atomic<bool> playMode_{false};
    uint32_t rng_ = 12345;
};

}  // namespace radiosim
