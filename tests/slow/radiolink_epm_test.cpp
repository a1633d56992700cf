// The ".EPM" file of one used channel, checked as a stream: header, the ten
// quoted channel lines, one line per export-map byte and one per image byte.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "common/langtext.h"
#include "data/dataset.h"
#include "data/defaults.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "radioimage/blockmap.h"
#include "radiolink/commstate.h"
#include "radiolink/epm.h"
#include "radioimage/image.h"
#include "radioimage/pack_records.h"
#include "testenv.h"

namespace {

// Reads a file line by line through a large buffer; each line without CR LF.
class LineReader {
public:
    explicit LineReader(const QString& path) : f_(path) { ok_ = f_.open(QIODevice::ReadOnly); }
    bool ok() const { return ok_; }
    // False at the end of the file; `bad` is set for a line not ended by CR LF.
    bool Next(QByteArray& line) {
        line.clear();
        for (;;) {
            if (pos_ == buf_.size()) {
                buf_ = f_.read(8 << 20);
                pos_ = 0;
                if (buf_.isEmpty()) {
                    if (!line.isEmpty()) bad = true;
                    return !line.isEmpty();
                }
            }
            const int nl = int(buf_.indexOf('\n', pos_));
            if (nl < 0) {
                line.append(buf_.constData() + pos_, buf_.size() - pos_);
                pos_ = int(buf_.size());
                continue;
            }
            line.append(buf_.constData() + pos_, nl - pos_);
            pos_ = nl + 1;
            if (!line.endsWith('\r')) bad = true;
            line.chop(1);
            return true;
        }
    }
    bool bad = false;

private:
    QFile f_;
    QByteArray buf_;
    int pos_ = 0;
    bool ok_ = false;
};

// Compares the next `count` lines with the decimal values of `bytes`;
// returns the index of the first difference, or -1.
int64_t FirstByteLineDifference(LineReader& in, const uint8_t* bytes, int64_t count) {
    static const std::vector<QByteArray> text = [] {
        std::vector<QByteArray> t;
        for (int v = 0; v < 256; ++v) t.push_back(QByteArray::number(v));
        return t;
    }();
    QByteArray line;
    for (int64_t i = 0; i < count; ++i)
        if (!in.Next(line) || line != text[bytes[i]]) return i;
    return -1;
}

}  // namespace

TEST(EpmFile, OneUsedChannelGivesTheWholeImageLineByLine) {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    Data = DataSet();
    InitAllData();
    for (CHInfo& c : Data.CHTable) c.Used = 0;
    CHInfo& ch = Data.CHTable[0];
    ch.EntryNo = 1;
    ch.Used = 1;
    ch.RxFreq = 430.125;
    CommScope[0] = 0;
    CommScope[1] = 1;
    SetImageBuilder({});

    OpenEpmExport();
    std::array<bool, kEpmAreaCount> boxes{};
    for (int k = 0; k < kEpmAreaCount; ++k) boxes[size_t(k)] = EpmAreaBoxTicked(k);  // the window's choice
    const QString path = home.file("prod.EPM");
    ui.answerFile(path);
    ASSERT_TRUE(EpmExportCommand(boxes));
    CloseEpmExport();
    ASSERT_TRUE(ui.texts().isEmpty()) << ui.texts().join('\n').toStdString();

    // The map holds the channel blocks and the unconditional marks.
    const uint8_t* map = EpmBlockMap();
    EXPECT_EQ(map[imap::ChannelAddr(0) / 16], 1);
    EXPECT_EQ(map[imap::kChannelBitmap / 16], 1);
    EXPECT_EQ(map[imap::kEmgKeys / 16], 1);
    EXPECT_EQ(map[(imap::kEmgKeys + imap::kEmgKeysLen - 1) / 16], 1);
    EXPECT_EQ(map[imap::kOptions / 16], 0);  // whole-radio functions were not chosen
    EXPECT_EQ(map[imap::PersonAddr(0) / 16], 0);

    LineReader in(path);
    ASSERT_TRUE(in.ok());
    QByteArray line;
    ASSERT_TRUE(in.Next(line));
    EXPECT_EQ(line, "1,10");
    const int cp = platform::SystemAnsiCodePage();
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(in.Next(line));
        EXPECT_EQ(line, '"' + platform::EncodeCp(EpmLines[size_t(k)], cp) + '"') << k;
    }
    EXPECT_EQ(EpmLines[0], QString::fromUtf8("显示信道ID|1"));
    EXPECT_EQ(EpmLines[2], QString::fromUtf8("接收频率|430.12500"));
    EXPECT_EQ(FirstByteLineDifference(in, map, kMapBlocks), -1);
    EXPECT_EQ(FirstByteLineDifference(in, ImageBuffer(), int64_t(kImageSize)), -1);
    EXPECT_FALSE(in.Next(line)) << "lines after the image";
    EXPECT_FALSE(in.bad);
    // The channel record is in the image the file was written from.
    EXPECT_NE(ImageBuffer()[imap::ChannelAddr(0)], 0);
    QFile::remove(path);
}
