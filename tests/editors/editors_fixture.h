#pragma once
// A small world for the editor tests: empty data, a fixture language file
// whose texts name their numbers ("T99001"), scripted messages and recorded
// row redraws. The tests build their records with tests/support's builders.
#include <gtest/gtest.h>

#include <optional>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/dataset.h"
#include "data/gridstate.h"
#include "platform/locale.h"
#include "recordbuilders.h"
#include "testenv.h"

namespace edfix {

using namespace testdata;  // the shared record builders

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini",
                           "[OTHER]\n20100=RadioID\n20200=Zone\n20300=Scan\n20400=Book\n20500=Contact\n"
                           "20900=Inbox\n20903=Preset\n2430=Off\n10320=Sel\n2403=Pri\n2432=Time\n2433=Search\n"
                           "2434=Last\n2435=Used\n20550=Private\n20551=Group\n20552=All\n"
                           "99000=T99000\n99001=T99001\n99002=T99002\n99003=T99003\n99006=T99006\n");
        Data = DataSet();
        for (int i = 0; i < kChannelCount; ++i) {
            Data.CHTable[i].EntryNo = static_cast<int16_t>(i + 1);
            Data.CHTable[i].ScanLists.fill(255);
            Data.CHTable[i].RelinkContact = -1;
        }
        ResetGridState();
        platform::SetLocaleOverride(0x409);
    }
    void TearDown() override { platform::SetLocaleOverride(std::nullopt); }

    // Opens record n of grid k for an editor.
    static void Open(int grid, long n) {
        EditListIndex = static_cast<int16_t>(grid);
        EditRecordNo[static_cast<size_t>(grid)] = static_cast<int32_t>(n);
    }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    testenv::RecordingViews views;
};

}  // namespace edfix
