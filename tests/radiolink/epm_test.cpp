// The production-frequency export: channel lines, the export map of the
// chosen area groups, and when a file is (not) written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "common/langtext.h"
#include "common/formatters.h"
#include "pack_fixture.h"
#include "radiolink/epm.h"

namespace {

using Blocks = std::set<int64_t>;

void AddRange(Blocks& b, int64_t addr, int64_t len) {
    for (int64_t k = addr / 16; k <= (addr + len - 1) / 16; ++k) b.insert(k);
}

Blocks MarkedBlocks(const uint8_t* map) {
    Blocks b;
    for (int64_t k = 0; k < kMapBlocks; ++k)
        if (map[k] == 1) b.insert(k);
    return b;
}

std::array<bool, kEpmAreaCount> Only(std::initializer_list<int> groups) {
    std::array<bool, kEpmAreaCount> a{};
    for (int g : groups) a[size_t(g)] = true;
    return a;
}

class EpmTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        QString ini = "[OTHER]\n";
        for (int id = 10050; id <= 10066; ++id) ini += QString("%1=T%1\n").arg(id);
        home.writeLanguage("english.ini", ini);
        LanguageFile = QStringLiteral("\\language\\english.ini");
        SetImageBuilder({});
    }
    void TearDown() override {
        CloseEpmExport();
        SetImageBuilder({});
        InitEpmAreaFlags();
    }

    static CHInfo& UseChannel(int n, double rx) {
        CHInfo& c = Data.CHTable[n - 1];
        c.EntryNo = int16_t(n);
        c.Used = 1;
        c.RxFreq = rx;
        return c;
    }

    // The export map of one export with the given groups chosen.
    Blocks ExportMarks(const std::array<bool, kEpmAreaCount>& groups) {
        OpenEpmExport();
        ReadEpmAreaFlags(groups);
        EXPECT_TRUE(BuildEpmImage());
        Blocks b = MarkedBlocks(EpmBlockMap());
        CloseEpmExport();
        return b;
    }

    // The blocks that no area choice can leave out: the encryption-key area,
    // and the slot entry and bitmap byte of every unused contact.
    static Blocks UnconditionalMarks() {
        Blocks b;
        AddRange(b, imap::kEmgKeys, imap::kEmgKeysLen);
        for (int n = 0; n < kContactCount; ++n) {
            if (Data.ContactTable[n].Used >= 1) continue;
            AddRange(b, imap::kContactSlots + 4 * n, 4);
            AddRange(b, imap::kContactBitmap + n / 8, 1);
        }
        return b;
    }
};

}  // namespace

TEST_F(EpmTest, ChannelLinesLabelEveryValue) {
    CHInfo& c = UseChannel(1, 430.125);
    c.OffsetDir = 1;
    c.Offset = 5;
    c.RxToneType = 1;
    c.RxCtcss = 3;
    c.TxToneType = 2;
    c.TxDcs = 0x13;
    c.TxPower = 2;
    c.Bandwidth = 1;
    c.OptSignal = 1;
    c.DtmfCode = 4;
    c.ChType = 1;
    UseChannel(7, 440.0);

    ExportMarks(Only({0}));
    ASSERT_EQ(EpmChannelCount, 2);
    const QString rxTone = GetToneText(1, 3, 0, 0);
    const QString txTone = GetToneText(2, 0, 0x13, 0);
    ASSERT_NE(rxTone, txTone);
    const QStringList want = {
        QString::fromUtf8("显示信道ID|1"), QString::fromUtf8("通信信道ID|0"), QString::fromUtf8("接收频率|430.12500"),
        QString::fromUtf8("发射频率|435.12500"), QString::fromUtf8("解码|") + rxTone,
        QString::fromUtf8("编码|") + txTone, QString::fromUtf8("功率|T10059"), QString::fromUtf8("宽窄带|T10062"),
        QString::fromUtf8("可选信令|") + GetSignalText(1, 4, 0, 0), QString::fromUtf8("信道类型|T10054")};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(EpmLines[size_t(k)], want[k]) << k;
    EXPECT_EQ(EpmLines[10], QString::fromUtf8("显示信道ID|7"));
    EXPECT_EQ(EpmLines[11], QString::fromUtf8("通信信道ID|6"));

    // Channels not chosen: no lines. Outside the export window: none either.
    ExportMarks(Only({1}));
    EXPECT_EQ(EpmChannelCount, 0);
    AddEpmChannelLines(c, 0, -1);
    EXPECT_EQ(EpmChannelCount, 0);
}

TEST_F(EpmTest, ExportMapHoldsTheChosenGroupsAndTheUnconditionalMarks) {
    UseChannel(1, 430.0);
    UseChannel(200, 431.0);
    const Blocks always = UnconditionalMarks();

    // No group chosen: only the two unconditional marks.
    EXPECT_EQ(ExportMarks(Only({})), always);

    // Channels only: their bitmap and records on top.
    Blocks channels = always;
    AddRange(channels, imap::kChannelBitmap, 32);
    AddRange(channels, imap::ChannelAddr(0), 64);
    AddRange(channels, imap::ChannelAddr(199), 64);
    EXPECT_EQ(ExportMarks(Only({0})), channels);

    // Every group: exactly the blocks a write of the same data sends.
    std::array<bool, kEpmAreaCount> all;
    all.fill(true);
    const Blocks everything = ExportMarks(all);
    ClearCommBlockMap();
    SetCommDataAll();
    EXPECT_EQ(everything, MarkedBlocks(CommBlockMap()));
    EXPECT_GT(everything.size(), channels.size());
}

TEST_F(EpmTest, WindowSwitchesTheMarkingAndBackOnClose) {
    OpenEpmExport();
    EXPECT_EQ(BlockMarkAll, 0);
    EXPECT_EQ(BlockMarkChanged, -1);
    EXPECT_FALSE(ShouldMarkArea(0));
    EXPECT_TRUE(ShouldMarkArea(1));
    CloseEpmExport();
    EXPECT_EQ(BlockMarkAll, -1);
    EXPECT_EQ(BlockMarkChanged, 0);
    EXPECT_TRUE(ShouldMarkArea(0));
}

TEST_F(EpmTest, NoFileWithoutADialogChoiceOrAfterAFailedPacker) {
    UseChannel(1, 430.0);
    OpenEpmExport();
    ImageBuffer()[0x123450] = 0x5A;

    // Cancelled dialog: nothing built, nothing shown.
    ui.answerFile(QString());
    EXPECT_FALSE(EpmExportCommand(Only({0})));
    EXPECT_EQ(ImageBuffer()[0x123450], 0x5A);
    EXPECT_TRUE(ui.texts().isEmpty());

    // A failed packer: the old file stays as it was.
    const QString path = home.file("out.EPM");
    home.write("out.EPM", "old");
    SetImageBuilder([] {
        ClearImageBuffer();
        ImageBuilt = 0;
    });
    ui.answerFile(path);
    EXPECT_FALSE(EpmExportCommand(Only({0})));
    EXPECT_EQ(home.read("out.EPM"), "old");
    EXPECT_EQ(QDir(home.path()).entryList({"out.EPM*"}, QDir::Files), QStringList{"out.EPM"});  // no temporary left

    // A folder that does not exist: the message, and no file.
    SetImageBuilder({});
    ui.answerFile(home.file("missing/out.EPM"));
    EXPECT_TRUE(EpmExportCommand(Only({0})));
    EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8("错误！文件无法操作！")});
    EXPECT_FALSE(QFile::exists(home.file("missing/out.EPM")));
}
