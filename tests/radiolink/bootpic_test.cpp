/*
 * Checks the boot-picture helpers without a link. It covers turning any image into the 40960-byte
 * two-bytes-per-pixel buffer and its display copy, area-weighted shrinking with half-to-even
 * rounding, loading and saving raw .bin files, and the file commands. It also walks the per-block
 * write and read steps and the checks made when a picture job starts. Everything shares global
 * state: BootImage, BootImageLoaded, BootDisplayImage, TransferType, the link hooks and the
 * progress sink. The fixture resets these before and after each test so that no test depends on
 * another's leftovers.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "radiolink/bootpic.h"
#include "radiolink/commstate.h"
#include "radiolink/linkhooks.h"
#include "testenv.h"

namespace {
// The fixture writes this language file so that shown messages come out as the English texts the
// tests compare, such as "File error".
const char* kLang =
    "[OTHER]\n99113=File error\n30513=Read picture?\n30514=Write picture?\n30515=Load a picture first\n";

struct BootFixture : ::testing::Test {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    // The picture, its flags, the transfer type and the hooks are globals that outlive a test, so
    // each test starts from a blank picture, no job and no progress callback.
    void SetUp() override {
        home.writeLanguage("english.ini", kLang);
        BootImage.fill(0);
        BootImageLoaded = false;
        BootDisplayImage = QImage();
        TransferType = 0;
        ResetCommLinkHooks();
        BootProgressSink = nullptr;
    }
    void TearDown() override {
        ResetCommLinkHooks();
        TransferType = 0;
    }
};

// Reads one stored pixel as a 16-bit value, high byte first, at the offset the code under test
// uses.
int Pixel565(const BootImageBytes& b, int x, int y) {
    return b[BootPixelOffset(x, y)] * 256 + b[BootPixelOffset(x, y) + 1];
}

// Builds the expected RGB565 value: 5 bits of red times 2048, 6 of green times 32, 5 of blue. For
// white, 31*2048 + 63*32 + 31 = 65535.
int Pack(int r, int g, int bl) { return (r / 8) * 2048 + (g / 4) * 32 + bl / 8; }

BootImageBytes Pattern() {
    BootImageBytes b;
    // Adding i/256 shifts each 256-byte run, so no two blocks of the pattern are alike and
    // misplaced data shows.
    for (int i = 0; i < kBootImageBytes; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
    return b;
}
}  // namespace

TEST_F(BootFixture, SameSizePictureKeepsEveryPixel) {
    QImage src(160, 128, QImage::Format_RGB888);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 160; ++x) src.setPixel(x, y, qRgb((x * 13) & 255, (y * 29) & 255, (x * y) & 255));
    ASSERT_TRUE(PictureToBootImage(src));
    EXPECT_TRUE(BootImageLoaded);
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 128; ++y) {
            const QRgb p = src.pixel(x, y);
            // At the panel's own size the display copy keeps the full 8-bit colour, while the
            // buffer keeps only the RGB565 reduction checked next.
            ASSERT_EQ(BootDisplayImage.pixel(x, y) & 0xFFFFFF, p & 0xFFFFFF) << x << "," << y;
            ASSERT_EQ(Pixel565(BootImage, x, y), Pack(qRed(p), qGreen(p), qBlue(p))) << x << "," << y;
        }
    // Column-major layout: pixel (1, 0) follows the 128 pixels of column 0.
    EXPECT_EQ(BootPixelOffset(1, 0), 256);
    // Moving down one row advances two bytes, one pixel, within the same column.
    EXPECT_EQ(BootPixelOffset(0, 1), 2);
}

TEST_F(BootFixture, DoubleSizePictureUsesAreaWeights) {
    // Blue varies along x only, green along y only, so each axis's weights show.
    QImage src(320, 256, QImage::Format_RGB32);
    // Blue depends only on x and green only on y, so each channel shows the weights of one axis
    // alone.
    auto bx = [](int x) { return (x * 37) % 256; };
    auto gy = [](int y) { return (y * 53) % 256; };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) src.setPixel(x, y, qRgb(0, gy(y), bx(x)));
    ASSERT_TRUE(PictureToBootImage(src));
    // Expected value for target t when halving: source samples 2t-1, 2t and 2t+1 weigh 0.5, 1 and
    // 0.5, and samples outside the image are dropped. For X = 0 only 0 and 1 remain: (0*1 +
    // 37*0.5) / 1.5 = 12.33, which gives 12. nearbyint rounds halves to even by default.
    auto weighted = [](auto f, int t, int n) {
        double acc = 0, total = 0;
        for (int s = 2 * t - 1; s <= 2 * t + 1; ++s) {
            if (s < 0 || s >= n) continue;
            const double w = s == 2 * t ? 1.0 : 0.5;
            acc += f(s) * w;
            total += w;
        }
        return static_cast<int>(std::nearbyint(acc / total));
    };
    // Only 0 loses a neighbour at the edge; 159 still uses 317 to 319, all inside 320.
    for (int X : {0, 1, 80, 159})
        for (int Y : {0, 1, 64, 127}) {
            const QRgb p = BootDisplayImage.pixel(X, Y);
            EXPECT_EQ(qBlue(p), weighted(bx, X, 320)) << X << "," << Y;
            EXPECT_EQ(qGreen(p), weighted(gy, Y, 256)) << X << "," << Y;
        }
}

TEST_F(BootFixture, AveragesRoundHalvesToEven) {
    // Target column 1 of a 320-wide source weighs source columns 1, 2, 3 as 0.5, 1, 0.5.
    QImage src(320, 128, QImage::Format_RGB32);
    src.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 128; ++y) {
        src.setPixel(1, y, qRgb(126, 127, 0));
        src.setPixel(2, y, qRgb(127, 128, 0));
        src.setPixel(3, y, qRgb(126, 127, 0));
    }
    ASSERT_TRUE(PictureToBootImage(src));
    const QRgb p = BootDisplayImage.pixel(1, 5);
    EXPECT_EQ(qGreen(p), 128);  // 127.5
    EXPECT_EQ(qRed(p), 126);    // 126.5
    // The buffer keeps the rounded values: 126/8 = 15 and 128/4 = 32, so the pixel is 15*2048 +
    // 32*32 = 31744.
    EXPECT_EQ(Pixel565(BootImage, 1, 5), Pack(126, 128, 0));
}

TEST_F(BootFixture, EveryDepthConvertsAndWhiteIsFull) {
    // A palette image saved as BMP goes through the file loader. Every pixel has the same colour,
    // so shrinking 200x100 cannot blend in another one.
    QImage indexed(200, 100, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(10, 200, 30)});
    indexed.fill(1);
    const QString bmp = home.file("pal.bmp");
    ASSERT_TRUE(indexed.save(bmp, "BMP"));
    ASSERT_TRUE(LoadPictureFile(bmp));
    EXPECT_EQ(BootDisplayImage.pixel(50, 50) & 0xFFFFFF, qRgb(10, 200, 30) & 0xFFFFFF);
    EXPECT_EQ(Pixel565(BootImage, 50, 50), Pack(10, 200, 30));

    QImage white(160, 128, QImage::Format_RGB16);
    white.fill(Qt::white);
    ASSERT_TRUE(PictureToBootImage(white));
    // White packs to 0xFFFF, so every byte of the buffer must be FF.
    for (int i = 0; i < kBootImageBytes; ++i) ASSERT_EQ(BootImage[i], 0xFF) << i;
    BootImageToPicture();
    // Converting back shifts the 5 and 6 bits up without filling the low bits: 31*8 = 248, 63*4 =
    // 252.
    EXPECT_EQ(BootDisplayImage.pixel(3, 3) & 0xFFFFFF, qRgb(248, 252, 248) & 0xFFFFFF);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(BootFixture, TooSmallOrBrokenPicturesChangeNothing) {
    BootImage = Pattern();
    const BootImageBytes before = BootImage;
    // Together with the 54x43 image accepted at the end, these one-short sizes place the smallest
    // allowed picture at 54 wide and 43 tall.
    for (QSize s : {QSize(53, 43), QSize(54, 42)}) {
        QImage img(s, QImage::Format_RGB32);
        img.fill(Qt::red);
        EXPECT_FALSE(PictureToBootImage(img)) << s.width() << "x" << s.height();
    }
    EXPECT_EQ(ui.texts(), QStringList({"File error", "File error"}));
    EXPECT_TRUE(BootImage == before);
    // A refused picture neither changes the buffer nor marks a picture as loaded.
    EXPECT_FALSE(BootImageLoaded);

    home.write("junk.jpg", "not a picture");
    EXPECT_FALSE(LoadPictureFile(home.file("junk.jpg")));
    // An unreadable file is refused with no further message: the count stays at the two from the
    // sizes above.
    EXPECT_EQ(ui.shown.size(), 2u);
    EXPECT_TRUE(BootImage == before);

    QImage ok(54, 43, QImage::Format_RGB32);
    ok.fill(Qt::red);
    EXPECT_TRUE(PictureToBootImage(ok));
}

TEST_F(BootFixture, BinFilesLoadFromTheFirst40960Bytes) {
    const BootImageBytes pat = Pattern();
    QByteArray bytes(reinterpret_cast<const char*>(pat.data()), kBootImageBytes);
    // One file is a byte too long and one a byte too short. Only the short one is refused, and the
    // long one loads its first 40960 bytes.
    home.write("long.bin", bytes + QByteArray(1, '\x55'));
    home.write("short.bin", bytes.left(kBootImageBytes - 1));

    EXPECT_FALSE(LoadBinFile(home.file("short.bin")));
    EXPECT_FALSE(LoadBinFile(home.file("missing.bin")));
    EXPECT_EQ(ui.texts(), QStringList({"File error", "File error"}));
    EXPECT_FALSE(BootImageLoaded);
    // The failed loads left the zeroed buffer as the fixture set it.
    EXPECT_EQ(BootImage[0], 0);

    ASSERT_TRUE(LoadBinFile(home.file("long.bin")));
    EXPECT_TRUE(BootImage == pat);
    EXPECT_TRUE(BootImageLoaded);
    // Loading a .bin also builds the display copy.
    EXPECT_FALSE(BootDisplayImage.isNull());
}

TEST_F(BootFixture, SavingWritesExactlyTheImage) {
    BootImage = Pattern();
    // The old file is longer than the image, so saving must cut it to exactly 40960 bytes.
    home.write("old.bin", QByteArray(50000, 'x'));
    ASSERT_TRUE(SaveBinFile(home.file("old.bin")));
    const QByteArray saved = home.read("old.bin");
    ASSERT_EQ(saved.size(), kBootImageBytes);
    EXPECT_EQ(saved, QByteArray(reinterpret_cast<const char*>(BootImage.data()), kBootImageBytes));

    // A path in a folder that does not exist fails with a single "File error".
    EXPECT_FALSE(SaveBinFile(home.file("no/such/folder/x.bin")));
    EXPECT_EQ(ui.texts(), QStringList({"File error"}));
}

TEST_F(BootFixture, FileCommandsReportOnlyRealResults) {
    // Cancelled dialogs do nothing at all.
    EXPECT_FALSE(OpenPictureCommand());
    EXPECT_FALSE(OpenBinCommand());
    EXPECT_FALSE(SaveBinCommand());
    EXPECT_TRUE(ui.shown.empty());

    home.write("a.bin", QByteArray(kBootImageBytes, '\x12'));
    ui.answerFile(home.file("a.bin"));
    EXPECT_TRUE(OpenBinCommand());
    ui.answerFile(home.file("b.bin"));
    EXPECT_TRUE(SaveBinCommand());
    // Each command reports its own success text only after it really opened or saved a file.
    EXPECT_EQ(ui.texts(), QStringList({"Open Bin OK", "Save Bin OK"}));
    EXPECT_EQ(home.read("b.bin").size(), kBootImageBytes);
}

TEST_F(BootFixture, TransferWalksTheWholeAreaAndRoundTrips) {
    std::vector<int> progress;
    BootProgressSink = [&](int p) { progress.push_back(p); };
    // A stale last value: BootProgressStart must reset it so that the first report is 0.
    BootProgressLast = 37;

    // Write: 2560 frames carrying the picture, each with its sum.
    const BootImageBytes picture = Pattern();
    // The progress start and the offset reset come before the first step. Each step then moves one
    // block on until done() reports the end of the area.
    BootProgressStart();
    ResetBootOffset();
    std::vector<QByteArray> writes;
    for (BootStep s = WriteNextBootBlock(picture); !s.done(); s = WriteNextBootBlock(picture)) {
        // A write expects only a one-byte acknowledgement back.
        EXPECT_EQ(s.replyLength, 1);
        writes.push_back(s.frame);
    }
    ASSERT_EQ(writes.size(), 2560u);
    // Each frame starts with 'W', the four address bytes high first and the length 0x10. The last
    // frame addresses 0x042C9FF0, the area's final block.
    EXPECT_EQ(writes.front().left(6), QByteArray("W\x04\x2C\x00\x00\x10", 6));
    EXPECT_EQ(writes.back().left(6), QByteArray("W\x04\x2C\x9F\xF0\x10", 6));
    ASSERT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    // The first two reports may be equal, but every later one must rise.
    for (std::size_t i = 2; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);

    // Read: the radio answers each block with the bytes that were written.
    ResetBootOffset();
    std::vector<std::uint8_t> area(kBootImageBytes, 0);
    int reads = 0;
    for (BootStep s = ReadNextBootBlock(); !s.done(); s = ReadNextBootBlock()) {
        ASSERT_EQ(s.frame.size(), 6);
        EXPECT_EQ(s.frame[0], 'R');
        EXPECT_EQ(s.frame.mid(1, 5), writes[reads].mid(1, 5));
        EXPECT_EQ(s.replyLength, 24);
        // A write frame has the layout of a read reply and is 24 bytes long, matching the expected
        // reply length, so it serves as the radio's answer.
        const QByteArray reply = writes[reads];  // 'W', address, 0x10, data, sum, 06
        ASSERT_TRUE(IsBootBlockReply(reply)) << reads;
        // Stores the reply's 16 data bytes into area at the offset of the current step.
        StoreBootBlockReply(reply, area.data());
        ++reads;
    }
    EXPECT_EQ(reads, 2560);
    // Copying the assembled area into the picture must reproduce exactly what was written.
    CopyImageToBootImage(area.data());
    EXPECT_TRUE(BootImage == picture);
}

TEST_F(BootFixture, BlockRepliesAreCheckedFromTheFirstByte) {
    ResetBootOffset();
    ReadNextBootBlock();
    // IsBootBlockReply checks a reply against the address of the last read step.
    ReadNextBootBlock();  // offset 16
    std::uint8_t data[16];
    for (int i = 0; i < 16; ++i) data[i] = std::uint8_t(i * 3);
    const QByteArray good = BuildBootWriteFrame(kBootAreaAddress + 16, data);
    EXPECT_TRUE(IsBootBlockReply(good));
    QByteArray badSum = good;
    // Byte 22 is the sum and byte 23 must be the 06 end byte.
    badSum[22] = char(badSum[22] + 1);
    QByteArray badEnd = good;
    badEnd[23] = 0x07;
    for (const QByteArray& bad :
         {BuildBootWriteFrame(kBootAreaAddress, data), badSum, badEnd, good.left(23), QByteArray(1, 0x06) + good}) {
        EXPECT_FALSE(IsBootBlockReply(bad)) << bad.toHex().toStdString();
    }
}

TEST_F(BootFixture, StartingJobsAsksAndOpensThePort) {
    int opened = 0;
    bool openResult = true;
    // Counts port openings and lets the test choose whether opening succeeds.
    CommLinkHooks().openCommPort = [&] {
        ++opened;
        return openResult;
    };
    // Write with no picture: message, no port.
    EXPECT_FALSE(StartBootWrite());
    EXPECT_EQ(ui.texts(), QStringList({"Load a picture first"}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(TransferType, 0);

    // Cancelling the question stops the read before any port is opened.
    ui.answer(platform::MsgAnswer::Cancel);
    EXPECT_FALSE(StartBootRead());
    EXPECT_EQ(TransferType, 0);
    EXPECT_EQ(opened, 0);

    ui.answer(platform::MsgAnswer::Ok);
    openResult = false;
    // The port fails to open, so no job is left marked as running.
    EXPECT_FALSE(StartBootRead());
    EXPECT_EQ(TransferType, 0);

    openResult = true;
    ui.answer(platform::MsgAnswer::Ok);
    // A stale offset: starting the read must reset it to -16, one block before the area.
    BootImageOffset = 400;
    EXPECT_TRUE(StartBootRead());
    // A picture read sets TransferType 7 and a picture write sets 8.
    EXPECT_EQ(TransferType, 7);
    EXPECT_EQ(BootImageOffset, -16);

    // No second job while one runs.
    BootImageLoaded = true;
    // A start while a job runs is refused before any question is asked.
    const auto asked = ui.shown.size();
    EXPECT_FALSE(StartBootWrite());
    EXPECT_EQ(ui.shown.size(), asked);
    TransferType = 0;
    ui.answer(platform::MsgAnswer::Ok);
    EXPECT_TRUE(StartBootWrite());
    EXPECT_EQ(TransferType, 8);
    EXPECT_EQ(ui.texts().last(), "Write picture?");
}
