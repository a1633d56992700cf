// Every list exported through an index file and imported back.
#include <QDir>

#include "listdata.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio_fixture.h"

namespace {

using listfix::ListTest;

class RoundTrip : public ListTest {
protected:
    // Exports every list beside the index (a name in the test folder); the
    // index's lines.
    QStringList ExportAll(const QString& index) {
        QDir().mkpath(QFileInfo(home.file(index)).path());
        ExportTally tally;
        ExportToFileList(home.file(index), tally);
        EXPECT_EQ(tally.attempted, 12);
        EXPECT_TRUE(tally.Complete());
        return Read(index).split("\r\n", Qt::SkipEmptyParts);
    }
    // Data that the import replaces: empty lists but the channels and zones
    // in reverse order, with the alarm's channels and the zone setting on
    // them, which follow their channel and zone by name.
    static void ReversedData() {
        const DataSet old = Data;
        Data = DataSet();
        for (int i = 0; i < kChannelCount; ++i) Data.CHTable[i] = old.CHTable[kChannelCount - 1 - i];
        for (int z = 0; z < kZoneCount; ++z) Data.ZoneTable[z] = old.ZoneTable[kZoneCount - 1 - z];
        AlertSet& alarm = Data.SettingsData.AlertSet;
        alarm = old.SettingsData.AlertSet;
        alarm.AnalogChannel = static_cast<int16_t>(kChannelCount - 1 - alarm.AnalogChannel);
        alarm.DigitalChannel = static_cast<int16_t>(kChannelCount - 1 - alarm.DigitalChannel);
        Data.SettingsData.OptionSet.CurrentZone =
            static_cast<int16_t>(kZoneCount - 1 - old.SettingsData.OptionSet.CurrentZone);
    }

    bool ImportAll(const QString& index) {
        ResetConflictState();
        ClearImportFlags();
        ImportTally tally;
        bool stopped = false;
        if (!ImportFromFileList(home.file(index), tally, &stopped)) return false;
        ApplyImportedLists();
        return tally.notApplied == 0;
    }
};

// Under both code pages, with and without equal names: names with commas,
// quotes, line breaks and text beyond ASCII, "|" in the lists' own names,
// and members that point at channels and contacts no longer in use, which
// the files do not carry.
TEST_F(RoundTrip, EveryListComesBackEqualThroughTheIndex) {
    for (const auto& [locale, codePage] : {std::pair{0x804, 936}, std::pair{0x409, 1252}}) {
        platform::SetLocaleOverride(locale);
        for (int sameName : {0, 1}) {
            const std::string pass = QStringLiteral("code page %1, equal names %2").arg(codePage).arg(sameName).toStdString();
            SameName = sameName;
            Data = DataSet();
            listdata::FillEveryList(kContactCount, sameName > 0, {codePage});
            const QStringList before = listdata::CarriedFields(Data);
            const QString index = QStringLiteral("out%1-%2/all.LST").arg(codePage).arg(sameName);
            const QStringList lines = ExportAll(index);
            ASSERT_EQ(lines.size(), 13) << pass;
            EXPECT_EQ(lines[0], "12");
            EXPECT_EQ(lines[1], "0,\"Channel.CSV\"");
            EXPECT_EQ(lines[6], "8,\"Group.CSV\"");
            EXPECT_EQ(lines[12], "14,\"Key.CSV\"");

            ReversedData();
            ASSERT_TRUE(ImportAll(index)) << pass;
            EXPECT_TRUE(ui.shown.empty()) << ui.texts().join('\n').toStdString();
            const QStringList after = listdata::CarriedFields(Data);
            ASSERT_EQ(after.size(), before.size()) << pass;
            for (qsizetype i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << pass;

            // What the files do not carry: the channels' scan-list slots are
            // empty, each zone's A and B are its first two members.
            const std::array<uint8_t, 8> empty = {255, 255, 255, 255, 255, 255, 255, 255};
            for (const CHInfo& c : Data.CHTable)
                if (c.Used > 0) EXPECT_EQ(c.ScanLists, empty);
            for (const ZoneInfo& z : Data.ZoneTable) {
                EXPECT_EQ(z.ChannelA, z.Members.Members[0]);
                EXPECT_EQ(z.ChannelB, z.Members.Members[1]);
            }
        }
    }
}

// The duplicate-name mode's extra columns are read by a program set the
// other way: the channels' GPS flag, the scan lists' revert and timings.
TEST_F(RoundTrip, AFileWrittenWithEqualNamesReadsWithout) {
    SameName = 1;
    listdata::FillEveryList(1000, false, {1252});
    const QStringList before = listdata::CarriedFields(Data);
    const QString index = "same/all.LST";
    ExportAll(index);
    SameName = 0;
    ReversedData();
    ASSERT_TRUE(ImportAll(index));
    const QStringList after = listdata::CarriedFields(Data);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
}

}  // namespace
