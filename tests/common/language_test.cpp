// The language choice: the dialog's commit switches the language file.
#include <gtest/gtest.h>

#include "common/langtext.h"
#include "common/language.h"
#include "testenv.h"

namespace {
// Puts language 1 back when the test ends, even if a check fails early.
struct LanguageGuard {
    ~LanguageGuard() { SetLanguage(1); }
};
}  // namespace

// The entries come from texts 1501, 1502 and 1504; 1503 is the dialog title. Commit(i) selects
// language i+1: entry 1 picks chinese.ini and entry 2 picks Tchinese.ini, and the hook runs on
// each commit.
TEST(LanguageChoice, CommitSwitchesFileAndRunsHook) {
    testenv::TempHome home;
    LanguageGuard g;
    SetLanguage(1);
    home.writeLanguage("english.ini", "[OTHER]\n1501=English\n1502=Simplified\n1503=Language\n1504=Traditional\n");
    int calls = 0;
    OnLanguageChanged = [&] { ++calls; };
    LanguageChoice c;
    EXPECT_EQ(c.Entries(), QStringList({"English", "Simplified", "Traditional"}));
    EXPECT_EQ(c.CurrentEntry(), 0);
    c.Commit(1);
    EXPECT_EQ(LanguageNo, 2);
    EXPECT_EQ(LanguageFile, "\\language\\chinese.ini");
    c.Commit(2);
    EXPECT_EQ(LanguageFile, "\\language\\Tchinese.ini");
    EXPECT_EQ(calls, 2);
    OnLanguageChanged = nullptr;
}
