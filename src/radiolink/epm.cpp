/*
 * Builds and writes the EPM production file. The file holds channel summary lines collected in
 * EpmLines, then the export block map, then the whole image, with each byte as a decimal text
 * line. OpenEpmExport and CloseEpmExport switch the block-mark flags around the export window.
 * While BlockMarkAll is 0, BuildEpmImage clears the image, calls SetCommDataAll and adds labelled
 * lines for each used channel. WriteEpmFile then streams everything through EpmWriter into a
 * QSaveFile, so a failed write leaves the target untouched.
 */
#include "radiolink/epm.h"

#include <QSaveFile>
#include <cstring>

#include "common/langtext.h"
#include "data/dataset.h"
#include "common/formatters.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/ui.h"
#include "radioimage/blockmap.h"
#include "radiolink/commstate.h"
#include "radioimage/image.h"

std::vector<QString> EpmLines(kEpmLineCapacity);
int EpmChannelCount = 0;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One decimal line per byte value: the digits, then CR LF. Eight bytes are
// always copied, so the output buffer keeps that much slack.
struct ByteLine {
    // The array holds the longest line, "255" CR LF, plus padding, because PutByteLines always
    // copies all eight bytes.
    char text[8];
    int length;
};

const std::array<ByteLine, 256>& ByteLines() {
    // Built once on first use, with each entry zero-padded to eight bytes; for example, 7 becomes
    // "7" CR LF with length 3.
    static const std::array<ByteLine, 256> table = [] {
        std::array<ByteLine, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const QByteArray s = QByteArray::number(v) + "\r\n";
            std::memset(t[v].text, 0, sizeof t[v].text);
            std::memcpy(t[v].text, s.constData(), size_t(s.size()));
            t[v].length = int(s.size());
        }
        return t;
    }();
    return table;
}

// Buffered output into a QSaveFile: large writes, the first error sticks.
class EpmWriter {
public:
    // The kSlack extra bytes let up to eight lines of at most five bytes each land past kSize
    // before the next flush check.
    explicit EpmWriter(QSaveFile& f) : file_(f), buf_(kSize + kSlack) {}

    void Put(const QByteArray& bytes) {
        // A chunk larger than the buffer first flushes what is buffered, which keeps the order,
        // and then goes straight to the file.
        if (bytes.size() > kSize) {
            Flush();
            Write(bytes.constData(), bytes.size());
            return;
        }
        // Flushing before the copy keeps the buffered output at or below kSize in this path.
        if (used_ + bytes.size() > kSize) Flush();
        std::memcpy(buf_.data() + used_, bytes.constData(), size_t(bytes.size()));
        used_ += bytes.size();
    }

    // One line per byte, in order.
    void PutByteLines(const uint8_t* bytes, int64_t count) {
        const auto& lines = ByteLines();
        int64_t i = 0;
        while (i < count && ok_) {
            if (used_ > kSize) Flush();
            // Most of the image is zero. A long run of zeros goes out straight
            // from a block of ready-made "0" lines; a short one eight at a time.
            const int64_t zeros = ZeroRun(bytes + i, count - i);
            // Example: 10000 zero bytes go out after a flush as one 30000-byte slice of ZeroLines.
            // Twenty zeros followed by a non-zero byte take two 24-byte copies and leave the last
            // 4 zeros for the byte path.
            if (zeros >= kLongRun) {
                Flush();
                for (int64_t left = zeros; left > 0 && ok_;) {
                    const int64_t n = std::min<int64_t>(left, kZeroBlockBytes);
                    // Each zero byte becomes three bytes of text, so n bytes take 3 * n bytes of
                    // the block.
                    Write(ZeroLines(), 3 * n);
                    left -= n;
                }
                i += zeros;
                continue;
            }
            if (zeros >= 8) {
                const int64_t n = zeros & ~int64_t(7);
                for (int64_t k = 0; k < n; k += 8) {
                    if (used_ > kSize) Flush();
                    std::memcpy(buf_.data() + used_, ZeroLines(), 24);
                    used_ += 24;
                }
                i += n;
                continue;
            }
            // At most eight bytes go through the table per round; then the loop checks the buffer
            // and looks for a zero run again.
            const int64_t end = std::min(count, i + 8);
            for (; i < end; ++i) {
                const ByteLine& l = lines[bytes[i]];
                // All eight bytes of the entry are copied, but used_ advances only by the line's
                // length, so the next line overwrites the padding.
                std::memcpy(buf_.data() + used_, l.text, 8);
                used_ += l.length;
            }
        }
    }

    bool Finish() {
        Flush();
        return ok_;
    }

private:
    // The buffer is 4 MiB; a zero run of kLongRun bytes or more bypasses it.
    static constexpr int64_t kSize = 4 << 20;
    static constexpr int64_t kSlack = 64;
    static constexpr int64_t kLongRun = 4096;
    static constexpr int64_t kZeroBlockBytes = 1 << 18;  // zero bytes one block stands for

    // kZeroBlockBytes lines "0" CR LF.
    static const char* ZeroLines() {
        // Built once: 3 * kZeroBlockBytes bytes, which is 768 KiB.
        static const std::vector<char> block = [] {
            std::vector<char> b(size_t(3 * kZeroBlockBytes));
            for (size_t k = 0; k < b.size(); k += 3) {
                b[k] = '0';
                b[k + 1] = '\r';
                b[k + 2] = '\n';
            }
            return b;
        }();
        return block.data();
    }

    // Length of the run of zero bytes at p, counted in whole 8-byte words
    // (plus a tail shorter than a word only at the very end).
    static int64_t ZeroRun(const uint8_t* p, int64_t count) {
        int64_t n = 0;
        while (n + 8 <= count) {
            uint64_t word;
            std::memcpy(&word, p + n, 8);
            if (word != 0) return n;
            n += 8;
        }
        while (n < count && p[n] == 0) ++n;
        return n;
    }

    void Flush() {
        if (used_ > 0) Write(buf_.data(), used_);
        used_ = 0;
    }
    void Write(const char* p, int64_t n) {
        // After the first failed or short write nothing more is written, and Finish reports false.
        if (!ok_) return;
        if (file_.write(p, n) != n) ok_ = false;
    }

    QSaveFile& file_;
    std::vector<char> buf_;
    int64_t used_ = 0;
    bool ok_ = true;
};

const char* const kCaptions[kEpmAreaCount] = {
    "信道", "个呼", "区域", "扫描", "整机功能", "联系人", "DTMF", "2Tone", "5Tone",
    "紧急报警", "通讯簿", "清空通话记录", "预制短信", "收音机", "清空录音,清空其它短信", "一键通", "组呼列表", "加密代码"};

}  // namespace

void SetEpmLine(int k, const QString& label, const QString& value) {
    // The lines of channel n occupy n * kEpmLinesPerChannel + k; an index beyond the capacity of
    // EpmLines is dropped.
    const long index = long(EpmChannelCount) * kEpmLinesPerChannel + k;
    if (index < 0 || index >= kEpmLineCapacity) return;
    EpmLines[size_t(index)] = label + QLatin1Char('|') + value;
}

void AddEpmChannelLines(const CHInfo& ch, int d, int c) {
    // Lines are collected only while BlockMarkAll is 0, as OpenEpmExport sets it.
    if (BlockMarkAll != 0) return;
    // A channel whose lines would not all fit is skipped as a whole, so EpmChannelCount matches
    // the lines stored.
    if ((EpmChannelCount + 1) * kEpmLinesPerChannel > kEpmLineCapacity) return;
    // d and c offset the entry number for the two ID lines; BuildEpmImage passes 0 and -1.
    SetEpmLine(0, U("显示信道ID"), QString::number(ch.EntryNo + d));
    SetEpmLine(1, U("通信信道ID"), QString::number(ch.EntryNo + c));
    SetEpmLine(2, U("接收频率"), FormatFreq(ch.RxFreq));
    SetEpmLine(3, U("发射频率"), GetTxFreqVar(ch.RxFreq, ch.OffsetDir, ch.Offset));
    SetEpmLine(4, U("解码"), GetToneText(ch.RxToneType, ch.RxCtcss, ch.RxDcs, ch.UserCtcss));
    SetEpmLine(5, U("编码"), GetToneText(ch.TxToneType, ch.TxCtcss, ch.TxDcs, ch.UserCtcss));
    SetEpmLine(6, U("功率"), GetLangText(10057 + ch.TxPower));
    SetEpmLine(7, U("宽窄带"), GetLangText(10061 + ch.Bandwidth));
    SetEpmLine(8, U("可选信令"), GetSignalText(ch.OptSignal, ch.DtmfCode, ch.TwoToneCode, ch.FiveToneCode));
    SetEpmLine(9, U("信道类型"), GetLangText(10053 + ch.ChType));
    ++EpmChannelCount;
}

void ReadEpmAreaFlags(const std::array<bool, kEpmAreaCount>& boxes) {
    for (int k = 0; k < kEpmAreaCount; ++k) EpmAreaFlags[k] = boxes[size_t(k)] ? 1 : 0;
}

void OpenEpmExport() {
    BlockMarkChanged = -1;
    BlockMarkAll = 0;
}

void CloseEpmExport() {
    BlockMarkAll = -1;
    BlockMarkChanged = 0;
}

bool BuildEpmImage() {
    // The scopes are forced to contacts off and configuration on before the image is packed.
    CommScope[0] = 0;
    CommScope[1] = 1;
    ClearImageBuffer();  // the export map too, while the window is open
    EpmChannelCount = 0;
    SetCommDataAll();
    // ImageBuilt of 0 means no image was produced; no channel lines are collected and the caller
    // writes no file.
    if (ImageBuilt == 0) return false;
    // The channel lines follow the channel packer: every used channel in
    // table order, when the channel group is chosen.
    if (ShouldMarkArea(EpmAreaFlags[0])) {
        for (int i = 0; i < kChannelCount; ++i) {
            const CHInfo& ch = Data.CHTable[i];
            if (ch.Used > 0) AddEpmChannelLines(ch, 0, -1);
        }
    }
    return true;
}

bool WriteEpmFile(const QString& path) {
    auto fail = [] {
        platform::MsgBox(U("错误！文件无法操作！"), platform::MsgButtons::Ok, platform::MsgIcon::None);
        return false;
    };
    if (path.isEmpty()) return fail();
    QSaveFile file(path);
    // With no direct-write fallback, a file that cannot be saved through a temporary copy fails
    // instead of being written in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return fail();
    // Line texts are encoded in the system ANSI code page, and bytes are written with CR LF line
    // ends.
    const int cp = platform::SystemAnsiCodePage();
    EpmWriter out(file);
    // The count is clamped to what EpmLines can hold, so the loop below never indexes past it.
    const int count = std::clamp(EpmChannelCount, 0, kEpmLineCapacity / kEpmLinesPerChannel);
    // The header line is the channel count, a comma, then the lines per channel; each stored line
    // follows in double quotes.
    out.Put(QByteArray::number(count) + ',' + QByteArray::number(kEpmLinesPerChannel) + "\r\n");
    for (int i = 0; i < count * kEpmLinesPerChannel; ++i)
        out.Put('"' + platform::EncodeCp(EpmLines[size_t(i)], cp) + "\"\r\n");
    out.PutByteLines(EpmBlockMap(), kMapBlocks);
    out.PutByteLines(ImageBuffer(), int64_t(kImageSize));
    // A write error or a failed commit discards the temporary file, so the target keeps its old
    // contents.
    if (!out.Finish() || !file.commit()) {
        file.cancelWriting();
        return fail();
    }
    return true;
}

bool EpmExportCommand(const std::array<bool, kEpmAreaCount>& boxes) {
    ReadEpmAreaFlags(boxes);
    const QString path = platform::Ui().SaveFileName(QString(), QString(), U("电调生产频 (*.EPM)"));
    if (path.isEmpty()) return false;  // cancelled: nothing is built
    if (!BuildEpmImage()) return false;
    // Returns true once the image was built, whether or not the write succeeded; a failed write
    // shows its own message.
    WriteEpmFile(path);
    return true;
}

const char* EpmAreaCaption(int k) { return k >= 0 && k < kEpmAreaCount ? kCaptions[k] : ""; }
// Boxes 11 and 14 are hidden, and only box 0 starts ticked.
bool EpmAreaBoxVisible(int k) { return k != 11 && k != 14; }
bool EpmAreaBoxTicked(int k) { return k == 0; }
