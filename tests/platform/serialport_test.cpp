// The serial port's read rule, blocking reads on a pseudo-terminal, and the
// time scale of the tests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/serialport.h"

TEST(SerialPort, ReadRuleDeadlines) {
    platform::ReadRule r;
    // 24 bytes, 100 ms each, from 1000 ms: the first deadline is 1000 + 24 * 100 + 100 = 3500.
    r.Begin(24, 100, 1000);
    EXPECT_DOUBLE_EQ(r.DeadlineMs(), 1000 + 2400 + 100);  // r*n + r in all
    // Once bytes arrive, the deadline is 100 ms after the last one: 1050 + 100 = 1150.
    r.Feed(10, 1050);
    EXPECT_DOUBLE_EQ(r.DeadlineMs(), 1150);  // r after the last byte
    EXPECT_FALSE(r.Complete());
    // 10 + 14 reaches the 24 asked for.
    r.Feed(14, 1100);
    EXPECT_TRUE(r.Complete());
}

TEST(SerialPort, ABlockingReadReturnsByTheRule) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    grantpt(master);
    unlockpt(master);
    // The slave is opened non-blocking and made raw, so bytes pass unchanged and any waiting is
    // ReadComm's own.
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GT(slave, 0);
    termios t;
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);

    QByteArray got;
    const int64_t t0 = platform::MonotonicMs();
    // With nothing sent, the read waits the whole 3 * 20 + 20 = 80 ms, checked loosely as at least
    // 75 ms and under 500 ms.
    EXPECT_EQ(platform::ReadComm(slave, got, 3, 20), 0);  // nothing: 3*20 + 20 ms
    const int64_t waited = platform::MonotonicMs() - t0;
    EXPECT_GE(waited, 75);
    EXPECT_LT(waited, 500);

    ASSERT_EQ(::write(master, "ABCDE", 5), 5);
    // "DE" stays in the terminal for the next read.
    EXPECT_EQ(platform::ReadComm(slave, got, 3, 50), 3);  // no more than asked
    EXPECT_EQ(got, "ABC");
    got.clear();
    // Eight asked for, two there: the read ends 20 ms after the last byte rather than waiting 8 *
    // 20 + 20 ms.
    EXPECT_EQ(platform::ReadComm(slave, got, 8, 20), 2);  // the gap ends it
    EXPECT_EQ(got, "DE");
    EXPECT_EQ(platform::WriteComm(slave, "xyz", 300), 3);
    // Handle 0 gives no port: reads and writes return 0 and setting parameters fails.
    EXPECT_EQ(platform::ReadComm(0, got, 3, 20), 0);
    EXPECT_EQ(platform::WriteComm(0, "xyz", 300), 0);
    EXPECT_FALSE(platform::SetCommParams(0, 921600, 8, 1, 0));
    EXPECT_TRUE(platform::SetCommParams(slave, 921600, 8, 1, 0));
    ::close(slave);
    ::close(master);
}

TEST(SerialPort, TimeScaleComesFromTheEnvironment) {
    // The scale multiplies: 1000 * 0.01 = 10; a value that does not parse, or no value, leaves
    // times unscaled.
    qputenv("TQ58_TIME_SCALE", "0.01");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(1000), 10);
    qputenv("TQ58_TIME_SCALE", "nonsense");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(1000), 1000);
    qunsetenv("TQ58_TIME_SCALE");
    EXPECT_DOUBLE_EQ(platform::ScaledMs(2500), 2500);
}
