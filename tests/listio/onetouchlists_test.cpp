// Quick calls, status messages and one-touch keys: lines, key names, and a
// key's target found again by name.
#include "listio_fixture.h"

namespace {

using listfix::ListTest;
using OneTouchLists = ListTest;

TEST_F(OneTouchLists, QuickCallsAndStatusMessages) {
    OneKeySet& keys = Data.SettingsData.OneKeySet;
    keys.QuickCalls[1] = {2, 12};
    EXPECT_EQ(ExportLines(12), (QStringList{"\"1\",\"T30350\",\"T30350\"", "\"2\",\"T30352\",\"12\"",
                                            "\"3\",\"T30350\",\"T30350\"", "\"4\",\"T30350\",\"T30350\""}));
    ASSERT_EQ(ImportText(12, "T30310,T30311,T30312\r\n3,T30351,9\r\n"), FileImport::Read);
    EXPECT_EQ(keys.QuickCalls[1].SignalType, 0);
    EXPECT_EQ(keys.QuickCalls[2].SignalType, 1);
    EXPECT_EQ(keys.QuickCalls[2].CodeNo, 0);  // DTMF code 9 is not in use
    EXPECT_EQ(ImportText(12, "T30310,T30311,T30312\r\n1,T30351,40000\r\n"), FileImport::NotRead);

    for (StatusInfo& m : keys.StatusMessages) {
        m.StatusUsed = 1;
        m.StatusNo = 99;
    }
    ASSERT_EQ(ImportText(13, "T30320,T30321\r\n3,Ready\r\n"), FileImport::Read);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(keys.StatusMessages[i].StatusUsed, i == 2 ? 1 : 0) << i;
        EXPECT_EQ(keys.StatusMessages[i].StatusNo, i + 1) << i;
    }
    EXPECT_EQ(ExportLines(13), QStringList{"\"3\",\"Ready\""});
}

TEST_F(OneTouchLists, KeyLinesAndTargets) {
    OneKeySet& keys = Data.SettingsData.OneKeySet;
    Contact(4, 44, "Dispatch");
    keys.QuickCalls[3] = {1, 1};
    keys.OneKeys[0] = {0, 3, 1, 4, 2, 7, -1, -1};
    keys.OneKeys[1] = {1, 14, 1, 9, 0, 0, -1, -1};  // no such quick call
    keys.OneKeys[2] = {0, 0, 2, 5, 1, 0, -1, -1};
    const QStringList lines = ExportLines(14);
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], "\"1\",\"T30354\",\"T30372\",\"T30356\",\"QuickCall 4\",\"T30359\",\"7\"");
    EXPECT_EQ(lines[1], "\"2\",\"T30355\",\"T30350\",\"T30356\",\"T30350\",\"T30350\",\"0\"");
    EXPECT_EQ(lines[2], "\"3\",\"T30354\",\"T30350\",\"T30357\",\"Dispatch\",\"T30358\",\"0\"");
    // Lines placed by key name, in any order; target names read back.
    const QString header = "T30330,T30334,T30333\r\n";
    ASSERT_EQ(ImportText(14, header + "K3,QuickCall 4,T30356\r\nK1,QuickCall 5,T30356\r\nK2,QuickCall 2.5,T30356\r\n"
                                      "Key-0,QuickCall,T30356\r\nKey-#,Dispatch,T30357\r\n"),
              FileImport::Read);
    EXPECT_EQ(keys.OneKeys[2].CallTarget, 4);
    EXPECT_EQ(keys.OneKeys[0].CallTarget, 0);
    EXPECT_EQ(keys.OneKeys[1].CallTarget, 2);
    EXPECT_EQ(keys.OneKeys[6].CallTarget, 0);
    EXPECT_EQ(keys.OneKeys[17].CallTarget, 5);
    // Keys the file does not name have the defaults.
    EXPECT_EQ(keys.OneKeys[3].KeyMode, 1);
    EXPECT_EQ(keys.OneKeys[16].KeyFunction, 4);
    EXPECT_EQ(keys.OneKeys[16].KeySpare2, -1);
    // An import of contacts without the key's contact: no target.
    ASSERT_EQ(ImportText(listtype::Contacts, "Radio ID,Name\r\n1,Other\r\n"), FileImport::Read);
    EXPECT_EQ(keys.OneKeys[17].CallTarget, 0);
}

TEST_F(OneTouchLists, TheNumberPicksAmongEqualContactNames) {
    OneKeySet& keys = Data.SettingsData.OneKeySet;
    Contact(1, 11, "Same");
    Contact(2, 22, "Same");
    keys.OneKeys[0] = {0, 1, 2, 3, 0, 0, -1, -1};
    SameName = 1;
    const QStringList lines = ExportLines(14);
    EXPECT_EQ(lines[0], "\"1\",\"T30354\",\"T30370\",\"T30357\",\"Same\",\"22\",\"T30350\",\"0\"");
    ASSERT_EQ(ImportOne(home.file("out14.CSV"), 14), FileImport::Read);
    EXPECT_EQ(keys.OneKeys[0].CallTarget, 3);
    SameName = 0;
    ASSERT_EQ(ImportOne(home.file("out14.CSV"), 14), FileImport::Read);
    EXPECT_EQ(keys.OneKeys[0].CallTarget, 2);

    // A number beyond the contacts' range names the contact that the contact
    // import holds to the range's end, as a file of both lists would.
    Contact(3, 16776415, "Same");
    SameName = 1;
    QString file = Read("out14.CSV");
    file.replace("\"22\"", "\"99999999\"");
    ASSERT_EQ(ImportText(14, file), FileImport::Read);
    EXPECT_EQ(keys.OneKeys[0].CallTarget, 4);
    SameName = 0;
}

}  // namespace
