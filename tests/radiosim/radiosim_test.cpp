// The simulated radio itself: its answers, its image file and its faults, seen
// through a plain serial read and write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <random>

#include "platform/serialport.h"
#include "radiosim.h"
#include "testenv.h"

namespace {

QByteArray Hex(const char* h) { return QByteArray::fromHex(h); }

// Wraps one end of the simulator's serial port so each test exchange is a single write followed by
// a bounded read.
struct Port {
    explicit Port(const QString& path) {
        // O_NOCTTY keeps the port from becoming the test's controlling terminal; O_NONBLOCK means
        // how long a read waits is left to ReadComm's timeout.
        fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        platform::SetCommParams(fd, 921600, 8, 1, 0);
    }
    // Runs in the destructor so the port is closed even when an ASSERT ends the test early.
    ~Port() { platform::CloseComPort(fd); }
    // Both buffers are purged first, so a late or surplus reply from the previous exchange is not
    // read as this answer. The call reads at most n bytes within r; tests pass the short r = 30
    // where no reply is expected.
    QByteArray Ask(const QByteArray& frame, int n, double r = 200) {
        platform::PurgeCommBuffers(fd, true, true);
        platform::WriteComm(fd, frame, 300);
        QByteArray got;
        platform::ReadComm(fd, got, n, r);
        return got;
    }
    // Starts at 0 so the test can check p.fd > 0 after the constructor's open.
    long fd = 0;
};

}  // namespace

TEST(RadioSim, AnswersTheProgrammingFramesFromItsMemory) {
    testenv::TempHome home;
    radiosim::RadioSim sim;
    // Open makes the port file under the home directory before Start; Stop removes it again, as
    // the last check of this test shows.
    ASSERT_TRUE(sim.Open(home.path(), 4));
    EXPECT_TRUE(QFile::exists(home.file("ports/COM4")));
    sim.Start();
    Port p(home.file("ports/COM4"));
    ASSERT_GT(p.fd, 0);

    // The frame is refused but still recorded, so it is Frames()[0].
    EXPECT_TRUE(p.Ask(Hex("02"), 16, 30).isEmpty());  // nothing before the link-up
    EXPECT_EQ(p.Ask("PROGRAM", 3), "LK\x06");
    EXPECT_EQ(p.Ask(Hex("02"), 16), Hex("49 523230344B5600 00 31303300 00 10 06"));
    EXPECT_EQ(p.Ask(Hex("03"), 18).size(), 18);
    const QByteArray w = Hex("57 00800000 10 41000000000000000000000000000000 D1 06");
    EXPECT_EQ(p.Ask(w, 1), Hex("06"));
    // Reading back the same address and length returns exactly the write frame w, so the stored
    // bytes match what was sent.
    EXPECT_EQ(p.Ask(Hex("52 00800000 10"), 24), w);
    EXPECT_EQ(p.Ask("END", 1), Hex("06"));
    EXPECT_EQ(p.Ask("recording", 3), "LK\x06");
    EXPECT_TRUE(sim.PlayMode());
    EXPECT_EQ(p.Ask("END", 3), "LK\x06");
    // Nine frames were sent after Start, counting the refused first one; w is the fifth of them,
    // at index 4.
    EXPECT_EQ(sim.Frames().size(), 9u);
    EXPECT_EQ(sim.Frames()[4], w);

    // the image survives a save and a load
    const QString file = home.file("radio.img");
    ASSERT_TRUE(sim.SaveImage(file));
    radiosim::RadioSim other;
    ASSERT_TRUE(other.LoadImage(file));
    // The first two data bytes of w come back from a simulator that never saw the port, so the
    // image file holds the memory on its own.
    EXPECT_EQ(other.Peek(0x800000, 2), Hex("4100"));
    home.write("bad.img", "short");
    // A five-byte file is not a whole record, so the load fails.
    EXPECT_FALSE(other.LoadImage(home.file("bad.img")));
    sim.Stop();
    EXPECT_FALSE(QFile::exists(home.file("ports/COM4")));
}

TEST(RadioSim, ServesRecordingsAndMisbehavesOnRequest) {
    testenv::TempHome home;
    radiosim::RadioSim sim;
    ASSERT_TRUE(sim.Open(home.path(), 4));
    radiosim::Recording rec;
    rec.recordNo = 7;
    rec.audio = QByteArray(20, 'a');
    sim.SetRecordings({rec});
    // The last field 1 makes each fault fire only once, as the paired asks below show.
    sim.AddFault({radiosim::FaultKind::WrongSum, 'R', 0x10, 1});
    sim.AddFault({radiosim::FaultKind::NoReply, 0x03, -1, 1});
    sim.Start();
    Port p(home.file("ports/COM4"));
    EXPECT_EQ(p.Ask("PROGRAM", 3), "LK\x06");
    // The answer carries 1, the number of recordings given to SetRecordings.
    EXPECT_EQ(p.Ask(Hex("58 00000000 06"), 6), Hex("58 00000001 06"));
    const QByteArray v = p.Ask(Hex("56 00000000 06"), 34);
    ASSERT_EQ(v.size(), 34);
    // Bytes 9 to 12 hold 0x14 = 20, little-endian, the length of rec.audio.
    EXPECT_EQ(v.mid(9, 4), Hex("14000000"));
    const QByteArray m = p.Ask(Hex("4D 00000000 00000010 10"), 28);
    ASSERT_EQ(m.size(), 28);
    EXPECT_EQ(m.mid(10, 4), "aaaa");
    EXPECT_EQ(m.mid(14, 12), QByteArray(12, '\0'));
    EXPECT_EQ(p.Ask(Hex("5A 00000001 01 5C 06"), 1), Hex("06"));

    EXPECT_TRUE(p.Ask(Hex("03"), 18, 30).isEmpty());
    EXPECT_EQ(p.Ask(Hex("03"), 18).size(), 18);  // only once
    // Byte 22 is the reply's checksum position; the WrongSum fault shifts it by one on this first
    // read only.
    const QByteArray bad = p.Ask(Hex("52 00000010 10"), 24);
    EXPECT_EQ(uint8_t(bad[22]), 0x21);  // 0x20 is right
    EXPECT_EQ(uint8_t(p.Ask(Hex("52 00000010 10"), 24)[22]), 0x20);
}

namespace {

// Builds one image record of 20 bytes: the address as 4 little-endian bytes, then one 16-byte
// block of fill.
QByteArray Record(uint32_t addr, char fill) {
    QByteArray r;
    for (int i = 0; i < 4; ++i) r.append(char(addr >> (8 * i)));
    return r + QByteArray(16, fill);
}

}  // namespace

// A file that is not an image (random bytes, a cut record, a block that is
// not aligned, outside the memory or given twice) is refused as a whole.
TEST(RadioSim, RefusesAFileThatIsNotAnImage) {
    testenv::TempHome home;
    std::mt19937 rng(21);
    QByteArray random(2000, '\0');
    for (char& c : random) c = char(rng() & 0xFF);
    const std::pair<const char*, QByteArray> files[] = {
        {"random bytes", random},
        {"cut record", Record(0x800000, 'a').left(19)},
        {"not at a block start", Record(0x800000, 'a') + Record(0x800008, 'b')},
        {"outside the memory", Record(0x800000, 'a') + Record(radiosim::kMemorySize, 'b')},
        {"a block twice", Record(0x800000, 'a') + Record(0x800000, 'b')},
    };
    radiosim::RadioSim sim;
    // The marker shows that a refused file leaves the whole memory untouched.
    sim.Poke(0x10, "kept");
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        home.write("x.img", bytes);
        EXPECT_FALSE(sim.LoadImage(home.file("x.img")));
        // After every refused file the earlier contents are still there.
        EXPECT_EQ(sim.Peek(0x10, 4), "kept");
        // Nothing from the file's valid leading record is kept either.
        EXPECT_EQ(sim.Peek(0x800000, 1), Hex("00"));
    }
    home.write("good.img", Record(0x800000, 'a') + Record(0x7FFFFF0, 'b'));
    ASSERT_TRUE(sim.LoadImage(home.file("good.img")));
    EXPECT_EQ(sim.Peek(0x7FFFFF0, 2), "bb");
    // A good load replaces all memory, so the poked marker at 0x10 is cleared.
    EXPECT_EQ(sim.Peek(0x10, 4), Hex("00000000"));

    // A save replaces the file whole and leaves nothing beside it.
    sim.Poke(0x20, "new");
    ASSERT_TRUE(sim.SaveImage(home.file("good.img")));
    // 60 bytes are three 20-byte records: the two loaded blocks and the block written by the Poke
    // at 0x20.
    EXPECT_EQ(home.read("good.img").size(), 60);
    // Only the two image files remain, so the save leaves no extra file behind in the directory.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList({"good.img", "x.img"}));
}
