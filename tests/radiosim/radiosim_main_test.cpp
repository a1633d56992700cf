// The simulated radio's program: its arguments and its image file.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <random>

#include "testenv.h"

// The program: a file that is not an image ends it (status 1) and stays as it
// was; a band that is not a number from 0 to 255 is refused (status 2); a
// band the programming software does not know runs.
TEST(RadioSimProgram, ProgramRefusesBadImagesAndBandsAndKeepsTheFile) {
    testenv::TempHome home;
    const QString program = QStringLiteral(TQ58_BUILD_BIN) + "/radiosim";
    if (!QFile::exists(program)) GTEST_SKIP() << "the radiosim program was not built";
    QByteArray random(4000, '\0');
    std::mt19937 rng(7);
    for (char& c : random) c = char(rng() & 0xFF);
    home.write("random.img", random);
    auto run = [&](const QStringList& extra) {
        QProcess p;
        p.start(program, QStringList{"--com", "7", "--home", home.path()} + extra);
        EXPECT_TRUE(p.waitForFinished(20000));
        return std::pair{p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    };
    const auto [imageStatus, imageMessage] = run({"--image", home.file("random.img")});
    EXPECT_EQ(imageStatus, 1);
    EXPECT_TRUE(imageMessage.contains("random.img")) << imageMessage.toStdString();
    EXPECT_EQ(home.read("random.img"), random);
    EXPECT_FALSE(QFile::exists(home.file("ports/COM7")));

    for (const char* band : {"-1", "256", "abc", ""}) {
        SCOPED_TRACE(band);
        const auto [status, message] = run({"--band", band});
        EXPECT_EQ(status, 2);
        EXPECT_TRUE(message.contains("--band")) << message.toStdString();
    }

    QProcess sim;
    sim.start(program, {"--com", "7", "--home", home.path(), "--band", "37", "--image", home.file("new.img")});
    ASSERT_TRUE(sim.waitForReadyRead(20000));
    EXPECT_TRUE(sim.readAllStandardOutput().startsWith("COM7"));
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(20000));
    EXPECT_EQ(sim.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home.file("new.img")));
}
