#pragma once
// A small world for the optional settings tests: the default data set, a
// fixture language whose texts name their numbers ("T39006"), feature flags
// all off, scripted messages and a tone recorder on a simulated clock.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <ostream>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/dataset.h"
#include "platform/locale.h"
#include "platform/tone.h"
#include "recordbuilders.h"
#include "settings/optedit.h"
#include "settings_fixture.h"
#include "testenv.h"

// Readable failures of list comparisons.
inline void PrintTo(const PickItem& item, std::ostream* os) {
    *os << '{' << item.Text.toStdString() << ", " << item.Data << '}';
}

namespace optfix {

using namespace testdata;

// Every text the dialog looks up, as "T" + its number, except the changed ones
// (an empty text leaves the key out).
inline QString FixtureLanguage(const std::map<long, QString>& changed = {}) {
    return setfix::NumberedLanguage({{20550, 20552},
                                     {30050, 30229},
                                     {301000, 301000},
                                     {39005, 39082},
                                     {39204, 39208},
                                     {39300, 39316},
                                     {90000, 90001}},
                                    changed);
}

class OptTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.writeLanguage("english.ini", FixtureLanguage());
        testenv::FreshProgramState();
        LanguageFile = QStringLiteral("\\language\\english.ini");
        InitExtFlags.fill(0);
        NoCountryData = 0;
    }
    void TearDown() override {
        InitExtFlags.fill(0);
        NoCountryData = -1;
        platform::SetLocaleOverride(std::nullopt);
    }

    OptionSet& Opt() { return Data.SettingsData.OptionSet; }
    // Opens the dialog's logic on the data.
    OptionsEdit Open() {
        OptionsEdit e;
        e.Load();
        return e;
    }
    // Opens and presses OK at once.
    void OpenAndOk() { Open().Ok(); }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
    platform::ToneRecorder tones;
};

}  // namespace optfix
