/*
 * Converts a picture into the radio's boot-image bytes and back, using 16-bit 5-6-5 colour per
 * pixel with the high byte first, and loads or saves these as pictures or raw bin files. It also
 * drives the block-by-block transfer of the image. BootImage holds the current image, and
 * BootWriteImage is the copy a write job takes. BootImageOffset starts at -16, so the first
 * advance yields offset 0. A job starts through StartBootRead or StartBootWrite; each step then
 * builds a frame with ReadNextBootBlock or WriteNextBootBlock, and replies are checked by
 * IsBootBlockReply and stored by StoreBootBlockReply. Progress reaches BootProgressSink as whole
 * percentages, only when the percentage changes.
 */
#include "radiolink/bootpic.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/langtext.h"
#include "platform/ui.h"
#include "radiolink/commstate.h"
#include "radiolink/linkhooks.h"

BootImageBytes BootImage{};
BootImageBytes BootWriteImage{};
bool BootImageLoaded = false;
QImage BootDisplayImage;
long BootImageOffset = -16;
int BootProgressLast = 0;
std::function<void(int)> BootProgressSink;

namespace {
// Rounds halves to the even neighbour.
double RoundEven(double v) { return v - std::remainder(v, 1.0); }

void ShowFileError() { platform::MsgBox(GetLangText(99113), platform::MsgButtons::Ok); }
}  // namespace

// Area of the unit square centred on source pixel (px, py) that lies inside the target footprint
// [x0,x1]×[y0,y1], or 0 when they are disjoint or only touch. For example px=2, py=0 with x
// 1.75..2.25 and y -0.25..0.25 gives 0.5 × 0.5 = 0.25.
double GetOverlapArea(double px, double py, double x0, double x1, double y0, double y1) {
    const double a = px - 0.5, b = px + 0.5, c = py - 0.5, d = py + 0.5;
    if (a >= x1 || b <= x0 || c >= y1 || d <= y0) return 0.0;
    return (std::min(x1, b) - std::max(a, x0)) * (std::min(y1, d) - std::max(c, y0));
}

// Box-filter resampling: each target pixel's footprint in source coordinates is centred on X times
// the scale, and the colours of the source pixels it overlaps are averaged, weighted by overlap
// area. On false, out and display are left unchanged.
bool ResamplePicture(const QImage& source, BootImageBytes& out, QImage& display) {
    if (source.isNull() || source.width() < kBootMinSourceWidth || source.height() < kBootMinSourceHeight)
        return false;
    // Every depth (palettes, 16-bit, grey, alpha) is taken as 32-bit RGB first.
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    // For example, a source twice the target width gives a scale of 2, so target column 3 covers
    // source x from 5 to 7.
    const double sxScale = static_cast<double>(w) / kBootWidth;
    const double syScale = static_cast<double>(h) / kBootHeight;

    BootImageBytes bytes{};
    QImage shown(kBootWidth, kBootHeight, QImage::Format_RGB32);
    for (int X = 0; X < kBootWidth; ++X) {
        const double x0 = (X - 0.5) * sxScale, x1 = (X + 0.5) * sxScale;
        for (int Y = 0; Y < kBootHeight; ++Y) {
            const double y0 = (Y - 0.5) * syScale, y1 = (Y + 0.5) * syScale;
            double total = 0, accB = 0, accG = 0, accR = 0;
            // The range runs from trunc of the start to one past trunc of the end. Indices outside
            // the source are skipped, and pixels that do not overlap are dropped by a zero weight.
            const int sxEnd = static_cast<int>(std::trunc(x1)) + 1;
            const int syEnd = static_cast<int>(std::trunc(y1)) + 1;
            for (int sx = static_cast<int>(std::trunc(x0)); sx <= sxEnd; ++sx) {
                if (sx < 0 || sx >= w) continue;
                for (int sy = static_cast<int>(std::trunc(y0)); sy <= syEnd; ++sy) {
                    if (sy < 0 || sy >= h) continue;
                    const double wt = GetOverlapArea(sx, sy, x0, x1, y0, y1);
                    if (wt == 0.0) continue;
                    const QRgb p = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
                    total += wt;
                    accB += qBlue(p) * wt;
                    accG += qGreen(p) * wt;
                    accR += qRed(p) * wt;
                }
            }
            if (total <= 0.0) return false;  // cannot happen above the minimum size
            // Each weighted average is rounded half to even; for example 127.5 becomes 128 and
            // 126.5 becomes 126.
            const int blue = static_cast<int>(RoundEven(accB / total));
            const int green = static_cast<int>(RoundEven(accG / total));
            const int red = static_cast<int>(RoundEven(accR / total));
            reinterpret_cast<QRgb*>(shown.scanLine(Y))[X] = qRgb(red, green, blue);
            // 5-6-5 packing puts red/8 in the top 5 bits, green/4 in the middle 6 and blue/8 in
            // the low 5. For example red 255, green 128, blue 0 gives 31×2048 + 32×32 = 0xFC00,
            // stored as FC then 00.
            const int value = (red / 8) * 2048 + (green / 4) * 32 + (blue / 8);
            bytes[BootPixelOffset(X, Y)] = static_cast<std::uint8_t>(value / 256);
            bytes[BootPixelOffset(X, Y) + 1] = static_cast<std::uint8_t>(value % 256);
        }
    }
    // The shown picture holds the averaged colours before quantising, while BootBytesToImage shows
    // the quantised ones.
    out = bytes;
    display = shown;
    return true;
}

// Inverse of the packing with the low bits lost: for example 0xFC00 gives red 248, green 128, blue
// 0.
QImage BootBytesToImage(const BootImageBytes& bytes) {
    QImage img(kBootWidth, kBootHeight, QImage::Format_RGB32);
    for (int X = 0; X < kBootWidth; ++X)
        for (int Y = 0; Y < kBootHeight; ++Y) {
            const int value = bytes[BootPixelOffset(X, Y)] * 256 + bytes[BootPixelOffset(X, Y) + 1];
            const int blue = (value % 32) * 8;
            const int green = ((value / 32) % 64) * 4;
            const int red = (value / 2048) * 8;
            reinterpret_cast<QRgb*>(img.scanLine(Y))[X] = qRgb(red, green, blue);
        }
    return img;
}

bool PictureToBootImage(const QImage& source) {
    BootImageBytes bytes;
    QImage shown;
    // On failure BootImage, BootDisplayImage and BootImageLoaded keep their previous values.
    if (!ResamplePicture(source, bytes, shown)) {
        ShowFileError();
        return false;
    }
    BootImage = bytes;
    BootDisplayImage = shown;
    BootImageLoaded = true;
    return true;
}

void BootImageToPicture() {
    BootDisplayImage = BootBytesToImage(BootImage);
    BootImageLoaded = true;
}

bool LoadPictureFile(const QString& path) {
    QImage img;
    if (!img.load(path)) return false;  // not a picture: the command ends silently
    return PictureToBootImage(img);
}

// At least kBootImageBytes are required, and exactly that many are read, so any extra bytes are
// ignored. BootImage changes only after a full read.
bool LoadBinFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < kBootImageBytes) {
        ShowFileError();
        return false;
    }
    const QByteArray data = f.read(kBootImageBytes);
    f.close();
    if (data.size() != kBootImageBytes) {
        ShowFileError();
        return false;
    }
    std::copy(data.begin(), data.end(), BootImage.begin());
    BootImageToPicture();
    return true;
}

bool SaveBinFile(const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // on any failure leaves an existing file untouched.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(BootImage.data()), kBootImageBytes) != kBootImageBytes ||
        !f.commit()) {
        f.cancelWriting();
        ShowFileError();
        return false;
    }
    return true;
}

namespace {

// A file command of the window: the file dialog with its filter (text
// filterId and the pattern), the action on the path chosen, then `done`.
bool FileCommand(bool save, long filterId, const char* pattern, bool (*act)(const QString&), const char* done) {
    const QString filter = GetLangText(filterId) + QLatin1String(pattern);
    const QString path = save ? platform::Ui().SaveFileName(QString(), QString(), filter)
                              : platform::Ui().OpenFileName(QString(), QString(), filter);
    // An empty path means the dialog was cancelled; the done message appears only after the action
    // succeeds.
    if (path.isEmpty() || !act(path)) return false;
    platform::MsgBox(QLatin1String(done), platform::MsgButtons::Ok);
    return true;
}

}  // namespace

bool OpenPictureCommand() { return FileCommand(false, 30510, " (*.bmp *.jpg)", LoadPictureFile, "Open Pictrue OK"); }
bool OpenBinCommand() { return FileCommand(false, 30511, " (*.bin)", LoadBinFile, "Open Bin OK"); }
bool SaveBinCommand() { return FileCommand(true, 30512, " (*.bin)", SaveBinFile, "Save Bin OK"); }

// ---- Transfer ----

void ResetBootOffset() { BootImageOffset = -16; }

namespace {
// Most significant byte first; for example 0x01234567 is sent as 01 23 45 67.
void PutAddress(QByteArray& f, std::uint32_t address) {
    f.append(static_cast<char>((address >> 24) & 0xFF));
    f.append(static_cast<char>((address >> 16) & 0xFF));
    f.append(static_cast<char>((address >> 8) & 0xFF));
    f.append(static_cast<char>(address & 0xFF));
}

// Sum of bytes from index `from` through `to`, both inclusive, modulo 256.
std::uint8_t SumOf(const QByteArray& bytes, int from, int to) {
    unsigned sum = 0;
    for (int i = from; i <= to; ++i) sum += static_cast<unsigned char>(bytes[i]);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

// Meaningful only after AdvanceBootOffset has returned true, so that the offset is 0 or more.
std::uint32_t CurrentBootAddress() { return kBootAreaAddress + static_cast<std::uint32_t>(BootImageOffset); }

// Advances to the next block; false when the picture is complete.
bool AdvanceBootOffset() {
    // After the last block the offset stays at kBootImageBytes, and no progress tick is sent for
    // that final call.
    BootImageOffset += 16;
    if (BootImageOffset >= kBootImageBytes) return false;
    BootProgressTick();
    return true;
}
}  // namespace

// A six-byte request: 'R', the address, and a length of 16.
QByteArray BuildBootReadFrame(std::uint32_t address) {
    QByteArray f;
    f.append('R');
    PutAddress(f, address);
    f.append(static_cast<char>(0x10));
    return f;
}

// A 24-byte frame: 'W', the address, 0x10, 16 data bytes at 6 to 21, the checksum of bytes 1 to 21
// at 22, and 0x06 at 23.
QByteArray BuildBootWriteFrame(std::uint32_t address, const std::uint8_t* data16) {
    QByteArray f;
    f.append('W');
    PutAddress(f, address);
    f.append(static_cast<char>(0x10));
    f.append(reinterpret_cast<const char*>(data16), 16);
    f.append(static_cast<char>(SumOf(f, 1, 21)));
    f.append(static_cast<char>(0x06));
    return f;
}

BootStep ReadNextBootBlock() {
    // A default step is returned once the whole image has been covered; 24 is the reply size that
    // IsBootBlockReply accepts.
    if (!AdvanceBootOffset()) return {};
    return {BuildBootReadFrame(CurrentBootAddress()), 24};
}

BootStep WriteNextBootBlock(const BootImageBytes& image) {
    if (!AdvanceBootOffset()) return {};
    return {BuildBootWriteFrame(CurrentBootAddress(), image.data() + BootImageOffset), 1};
}

bool IsBootBlockAtOffset(std::uint32_t address, int length) {
    // Before the first advance the offset is -16, so no reply matches; only a 16-byte block at the
    // current address does.
    return BootImageOffset >= 0 && address == CurrentBootAddress() && length == 16;
}

bool IsBootBlockReply(const QByteArray& reply) {
    // The reply must have the write frame's layout, with its checksum over bytes 1 to 21 and a
    // closing 0x06.
    if (reply.size() != 24 || reply[0] != 'W') return false;
    const auto* b = reinterpret_cast<const unsigned char*>(reply.constData());
    const std::uint32_t address = (std::uint32_t(b[1]) << 24) | (std::uint32_t(b[2]) << 16) |
                                  (std::uint32_t(b[3]) << 8) | std::uint32_t(b[4]);
    if (!IsBootBlockAtOffset(address, b[5])) return false;
    if (SumOf(reply, 1, 21) != b[22]) return false;
    return b[23] == 0x06;
}

void StoreBootBlockReply(const QByteArray& reply, std::uint8_t* area) {
    // Copies data bytes 6 to 21 to the current offset. A reply shorter than 22 bytes, or an offset
    // whose block would leave the image, is ignored.
    if (reply.size() < 22 || BootImageOffset < 0 || BootImageOffset + 16 > kBootImageBytes) return;
    std::copy(reply.begin() + 6, reply.begin() + 22, area + BootImageOffset);
}

void BootProgressTick() {
    // The offset as a percentage of kBootImageBytes, rounded half to even and capped at 100.
    int p = static_cast<int>(RoundEven(static_cast<double>(BootImageOffset) / kBootImageBytes * 100.0));
    if (p > 100) p = 100;
    if (p == BootProgressLast) return;
    BootProgressLast = p;
    if (BootProgressSink) BootProgressSink(p);
}

void BootProgressStart() {
    if (BootProgressSink) BootProgressSink(0);
}

void CopyImageToBootImage(const std::uint8_t* area) {
    // area must hold at least kBootImageBytes bytes.
    std::copy(area, area + kBootImageBytes, BootImage.begin());
}

namespace {
bool StartBootJob(long type, long question) {
    // A nonzero TransferType means a job is running. The offset is reset only once
    // ConfirmAndOpenJob has opened the job.
    if (TransferType != 0) return false;  // another job runs
    BootProgressStart();
    if (!ConfirmAndOpenJob(type, question)) return false;
    ResetBootOffset();
    return true;
}
}  // namespace

bool StartBootRead() { return StartBootJob(7, 30513); }

bool StartBootWrite() {
    if (TransferType != 0) return false;
    // The busy check comes before the not-loaded message, and the image is copied into
    // BootWriteImage only after the job has opened, so the write sends that copy.
    if (!BootImageLoaded) {
        platform::MsgBox(GetLangText(30515), platform::MsgButtons::Ok);
        return false;
    }
    if (!StartBootJob(8, 30514)) return false;
    BootWriteImage = BootImage;
    return true;
}
