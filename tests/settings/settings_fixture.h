#pragma once
// A small world for the one-touch, alarm, tone-pattern and APRS tests: the
// default data set of a fresh start on a UHF radio, no feature flags,
// scripted window services, and a fixture language file in which every text
// the dialogs use reads "T" followed by its number (30350 is "T30350").
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "common/featureflags.h"
#include "common/langtext.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "platform/locale.h"
#include "recordbuilders.h"
#include "common/combostate.h"
#include "testenv.h"

namespace setfix {

using namespace testdata;

// The data as a data file would hold it, in the system code page.
inline QByteArray DataFileBytes() {
    QByteArray out;
    EXPECT_TRUE(BuildDataFileBytes(Data, QStringLiteral("English"), false, out));
    return out;
}

// A language file holding the texts of the ranges (first, last), each "T"
// followed by its number, except the changed ones (an empty text leaves the
// key out).
inline QString NumberedLanguage(std::initializer_list<std::pair<long, long>> ranges,
                                const std::map<long, QString>& changed = {}) {
    QString ini = QStringLiteral("[OTHER]\n");
    for (auto [first, last] : ranges) {
        for (long id = first; id <= last; ++id) {
            const auto it = changed.find(id);
            const QString text = it == changed.end() ? QStringLiteral("T%1").arg(id) : it->second;
            if (!text.isEmpty()) ini += QStringLiteral("%1=%2\n").arg(id).arg(text);
        }
    }
    return ini;
}

inline QString FixtureLanguage() {
    return NumberedLanguage({
        {2001, 2001},     {2436, 2436},     {2600, 2636},     {20057, 20060},   {20510, 20556},
        {29900, 29998},   {30062, 30067},   {30146, 30146},   {30163, 30163},   {30207, 30213},
        {30260, 30386},   {39022, 39022},   {40000, 40000},   {330200, 330250},
    });
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageFile = QStringLiteral("\\language\\english.ini");
        home.writeLanguage("english.ini", FixtureLanguage());
        testenv::FreshProgramState();
        InitExtFlags.fill(0);
    }
    void TearDown() override {
        InitExtFlags.fill(0);
        platform::SetLocaleOverride(std::nullopt);
    }

    static QString T(long id) { return QStringLiteral("T%1").arg(id); }
    static QStringList Texts(const ComboState& c) { return ItemTexts(c.items); }

    testenv::TempHome home;
    testenv::ScriptedUi ui;
};

}  // namespace setfix
