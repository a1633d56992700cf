#pragma once
// The radio's boot picture: 160 x 128 pixels, RGB565 high byte first, stored
// column by column (column 0 top to bottom, then column 1 ...). Picture files
// are resampled into it by area weighting; ".bin" files hold its bytes as-is.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

constexpr int kBootWidth = 160;
constexpr int kBootHeight = 128;
constexpr int kBootImageBytes = 2 * kBootWidth * kBootHeight;  // 40960
// The smallest picture whose every target cell meets a source pixel.
constexpr int kBootMinSourceWidth = 54;
constexpr int kBootMinSourceHeight = 43;

using BootImageBytes = std::array<std::uint8_t, kBootImageBytes>;

// The picture as the radio stores it; all zero at start-up.
extern BootImageBytes BootImage;
// Set by every conversion into or out of BootImage; a write to the radio needs it.
extern bool BootImageLoaded;
// The screen copy of the last conversion (160 x 128, 32-bit RGB); null until then.
extern QImage BootDisplayImage;

// Weight of source pixel (px, py) in the target cell [x0, x1] x [y0, y1].
double GetOverlapArea(double px, double py, double x0, double x1, double y0, double y1);

// Byte offset of pixel (x, y) in BootImage.
inline int BootPixelOffset(int x, int y) { return 2 * (kBootHeight * x + y); }

// Resamples a picture (any depth; it is taken as 32-bit RGB) into `out` and
// draws the full-colour resampled picture into `display`. False, with both
// left untouched, when the picture is smaller than 54 x 43 or empty.
bool ResamplePicture(const QImage& source, BootImageBytes& out, QImage& display);

// Draws an RGB565 boot picture at 32-bit depth (the low bits are zero).
QImage BootBytesToImage(const BootImageBytes& bytes);

// Converts a picture into BootImage and BootDisplayImage; text 99113 and
// nothing changed when it is too small.
bool PictureToBootImage(const QImage& source);
// Redraws BootDisplayImage from BootImage.
void BootImageToPicture();

// File commands of the boot-picture window. Each returns true on success.
// LoadPictureFile: a picture that cannot be decoded ends silently; a too small
// one shows text 99113. LoadBinFile / SaveBinFile show 99113 on any failure
// and leave BootImage / the old file as they were.
bool LoadPictureFile(const QString& path);
bool LoadBinFile(const QString& path);
bool SaveBinFile(const QString& path);

// The window's three file buttons, dialog included: a cancelled dialog does
// nothing; success shows "Open Pictrue OK", "Open Bin OK" or "Save Bin OK".
bool OpenPictureCommand();
bool OpenBinCommand();
bool SaveBinCommand();

// ---- Transfer of the picture to and from the radio (jobs 7 and 8) ----

constexpr std::uint32_t kBootAreaAddress = 0x42C0000;
constexpr int kBootBlockCount = kBootImageBytes / 16;  // 2560

// Offset of the block being transferred: -16 before the first block.
extern long BootImageOffset;
// Last percentage given to the progress bar.
extern int BootProgressLast;
// Receives progress percentages while the boot-picture window shows them.
extern std::function<void(int)> BootProgressSink;

void ResetBootOffset();

// The block read frame ('R', address high byte first, 0x10) and the block
// write frame ('W', address, 0x10, 16 data bytes, sum of bytes 1..21, 0x06).
QByteArray BuildBootReadFrame(std::uint32_t address);
QByteArray BuildBootWriteFrame(std::uint32_t address, const std::uint8_t* data16);

// One step of a transfer: advances the offset, ticks the progress and returns
// the frame to send with the length of its reply; an empty frame means the
// transfer is complete and "END" follows.
struct BootStep {
    QByteArray frame;
    int replyLength = 0;
    bool done() const { return frame.isEmpty(); }
};
BootStep ReadNextBootBlock();
BootStep WriteNextBootBlock(const BootImageBytes& image);

// What a write sends: BootImage as it stood when the write started, so that a
// picture opened while the job runs cannot mix into the one being sent.
extern BootImageBytes BootWriteImage;

// Block reply of a read, tested from its first byte: 24 bytes, 'W', the
// address of the current block, 0x10, the sum of bytes 1..21, then 0x06.
bool IsBootBlockAtOffset(std::uint32_t address, int length);
bool IsBootBlockReply(const QByteArray& reply);
// Copies the 16 data bytes of an accepted reply into `area` (the 40960 bytes
// being collected) at the current offset.
void StoreBootBlockReply(const QByteArray& reply, std::uint8_t* area);

void BootProgressTick();
// At the start of every transfer: the bar shows 0 again.
void BootProgressStart();

// The end of a successful read: the collected area becomes BootImage.
void CopyImageToBootImage(const std::uint8_t* area);

// The window's Read and Write buttons. Each asks its question (30513 / 30514),
// sets TransferType (7 / 8), opens the port through the link hooks and resets
// the offset; true when the window should start its link timer. No job starts
// while another runs; Write refuses with 30515 when no picture is loaded.
bool StartBootRead();
bool StartBootWrite();
