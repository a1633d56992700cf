// Window-free rules of the main window: tree, splitter, close prompt,
// geometry, view flags and the About box.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "common/langtext.h"
#include "mainwindow/mainframe.h"
#include "radiolink/commstate.h"
#include "testenv.h"

namespace {

// Returns an empty QString for ids missing from the map. This lets a test remove a text and watch
// its leaf vanish.
QString Lookup(const std::map<long, QString>& texts, long id) {
    auto it = texts.find(id);
    return it == texts.end() ? QString() : it->second;
}

// Keys come back in plan order, so the comparisons below check the order of leaves as well as
// their presence.
QStringList Keys(const std::vector<TreeNodeSpec>& nodes, const QString& parent) {
    QStringList keys;
    for (const auto& n : nodes)
        if (n.parent == parent) keys << n.key;
    return keys;
}

TEST(MainTree, LeavesFollowTextsAndFeatureFlags) {
    unsigned char ext[100] = {};
    std::map<long, QString> texts;
    for (long id : {12020L, 12021L, 12022L, 12023L, 12024L, 12026L, 12027L, 12028L, 12029L, 12030L, 12031L, 12025L})
        texts[id] = "x";
    auto textOf = [&texts](long id) { return Lookup(texts, id); };

    // BuildTreePlan takes a text lookup and the feature flag bytes. The first node is the expanded
    // root NR, labelled "TQ-58".
    auto nodes = BuildTreePlan(textOf, ext);
    EXPECT_EQ(nodes.front().key, "NR");
    EXPECT_EQ(nodes.front().text, "TQ-58");
    EXPECT_TRUE(nodes.front().expanded);
    // N29 is absent here because bytes 9 and 10 of ext are both zero.
    EXPECT_EQ(Keys(nodes, "NP"), QStringList({"N0", "N2", "N3", "N6", "N7", "N20", "N21", "N26", "N27", "N28"}));
    EXPECT_EQ(Keys(nodes, "ND"), QStringList({"N1", "N5", "N15", "N16", "N30", "N31"}));
    EXPECT_EQ(Keys(nodes, "NA"), QStringList({"N22", "N23", "N24"}));

    ext[10] = 1;  // APRS leaf with either byte 9 or 10
    EXPECT_TRUE(Keys(BuildTreePlan(textOf, ext), "NP").contains("N29"));
    ext[10] = 0;
    ext[9] = 1;
    EXPECT_TRUE(Keys(BuildTreePlan(textOf, ext), "NP").contains("N29"));
    // The flag alone is not enough: without text 12029 the N29 leaf is left out.
    texts.erase(12029);
    EXPECT_FALSE(Keys(BuildTreePlan(textOf, ext), "NP").contains("N29"));

    // Without any texts only the grid leaves remain, with empty labels.
    auto bare = BuildTreePlan([](long) { return QString(); }, ext);
    // The grid leaves N0, N2, N3, N6 and N7 appear even without texts, while every text-dependent
    // leaf disappears.
    EXPECT_EQ(Keys(bare, "NP"), QStringList({"N0", "N2", "N3", "N6", "N7"}));
    EXPECT_EQ(Keys(bare, "ND"), QStringList({"N1", "N5", "N15", "N16"}));
    EXPECT_TRUE(Keys(bare, "NA").isEmpty());
}

TEST(MainTree, Clicks) {
    // Root and parent nodes map to no action. Unknown keys such as N35 map to None as well.
    EXPECT_EQ(TreeClickAction("NR").kind, TreeAction::None);
    EXPECT_EQ(TreeClickAction("NP").kind, TreeAction::None);
    EXPECT_EQ(TreeClickAction("N5").kind, TreeAction::ShowGrid);
    EXPECT_EQ(TreeClickAction("N5").grid, 5);
    EXPECT_EQ(TreeClickAction("N21").form, "Frm_Opt");
    EXPECT_EQ(TreeClickAction("N29").form, "Frm_APRS");
    EXPECT_EQ(TreeClickAction("N27").kind, TreeAction::RadioInfo);
    // N30 is its own action kind but still carries grid 19, which the window switches to.
    EXPECT_EQ(TreeClickAction("N30").kind, TreeAction::EncryptionKeys);
    EXPECT_EQ(TreeClickAction("N30").grid, 19);
    EXPECT_EQ(TreeClickAction("N35").kind, TreeAction::None);
}

TEST(MainTree, VisibleRowCount) {
    // Counts rows from the first argument up to the last one the predicate accepts. From row 1
    // with rows up to 9 fitting the count is 9; from row 4 it is 6 (rows 4 to 9).
    EXPECT_EQ(VisibleRowCount(1, 17, [](int r) { return r <= 9; }), 9);
    EXPECT_EQ(VisibleRowCount(1, 17, [](int) { return true; }), 0);  // all rows fit
    EXPECT_EQ(VisibleRowCount(4, 17, [](int r) { return r <= 9; }), 6);
}

TEST(MainLayout, SplitterLimits) {
    // ClampSplitter keeps the bar at least 30 from either edge, so 8990 in a width of 9000 becomes
    // 8970. A drag is instead limited to the range 30 to half the width, so 6000 becomes 4500.
    EXPECT_EQ(ClampSplitter(10, 9000), 30);
    EXPECT_EQ(ClampSplitter(8990, 9000), 8970);  // a shrinking window pushes the bar in
    EXPECT_EQ(ClampSplitter(2760, 9000), 2760);
    EXPECT_EQ(ClampSplitterDrag(5, 9000), 30);
    EXPECT_EQ(ClampSplitterDrag(6000, 9000), 4500);
    EXPECT_EQ(ClampSplitterDrag(3000, 9000), 3000);
}

TEST(MainClose, PromptOnlyForModifiedData) {
    testenv::TempHome home;
    LanguageFile = QStringLiteral("\\language\\english.ini");
    home.writeLanguage("english.ini", "[MSG]\n9001=SAVE?\n");
    testenv::ScriptedUi ui;
    int saves = 0;
    auto saveOk = [&saves] { ++saves; return true; };
    auto saveFails = [&saves] { ++saves; return false; };

    // Unmodified data closes at once with no prompt and no save.
    EXPECT_TRUE(QueryCloseMain(false, saveOk));
    EXPECT_TRUE(ui.shown.empty());

    ui.answer(platform::MsgAnswer::Cancel);
    EXPECT_FALSE(QueryCloseMain(true, saveOk));
    ui.answer(platform::MsgAnswer::No);
    // No closes without saving. Yes closes only when the save callback returns true.
    EXPECT_TRUE(QueryCloseMain(true, saveOk));
    EXPECT_EQ(saves, 0);
    ui.answer(platform::MsgAnswer::Yes);
    EXPECT_TRUE(QueryCloseMain(true, saveOk));
    ui.answer(platform::MsgAnswer::Yes);
    EXPECT_FALSE(QueryCloseMain(true, saveFails));  // a failed save keeps the window
    EXPECT_EQ(saves, 2);
    // One prompt was shown for each of the four calls with modified data. Each prompt uses the
    // [MSG] 9001 text with Yes, No and Cancel buttons.
    ASSERT_EQ(ui.shown.size(), 4u);
    EXPECT_EQ(ui.shown[0].text, "SAVE?");
    EXPECT_EQ(ui.shown[0].buttons, platform::MsgButtons::YesNoCancel);
}

TEST(MainGeometryStore, DefaultsRoundTripAndBadValues) {
    QTemporaryDir dir;
    QSettings s(dir.filePath("geo.ini"), QSettings::IniFormat);
    // When the keys are missing, width and height take the passed defaults, and left and top take
    // 0.
    MainGeometry g = ReadMainGeometry(s, 19200, 12000);
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);
    EXPECT_EQ(g.width, 19200);
    EXPECT_EQ(g.height, 12000);

    // Values are kept as doubles, so a height of 6000.5 round-trips unchanged.
    WriteMainGeometry(s, {150, 300, 9000, 6000.5});
    g = ReadMainGeometry(s, 1, 1);
    EXPECT_EQ(g.left, 150);
    EXPECT_EQ(g.width, 9000);
    EXPECT_EQ(g.height, 6000.5);

    // A value that is not a number falls back to that key's default: "wide" gives 19200 and an
    // empty top gives 0. Other keys keep their stored values, so left stays 150.
    s.setValue("Settings/MainWidth", "wide");
    s.setValue("Settings/MainTop", "");
    g = ReadMainGeometry(s, 19200, 12000);
    EXPECT_EQ(g.width, 19200);  // not a number: that key's default
    EXPECT_EQ(g.top, 0);
    EXPECT_EQ(g.left, 150);
}

// Window geometry against a 1600 x 1000 pixel screen (and one whose usable
// area starts right of a 60-pixel panel), with a 30-pixel title bar and
// 4-pixel borders; all in pixels here, twips in the call.
TEST(MainGeometryStore, FitsTheSavedGeometryToTheAvailableScreen) {
    struct Case {
        const char* what;
        MainGeometry saved, area, want;
    };
    const MainGeometry screen{0, 0, 1600, 1000};
    const MainGeometry panel{60, 0, 1540, 1000};
    const Case cases[] = {
        {"fits: kept", {100, 50, 800, 600}, screen, {100, 50, 800, 600}},
        {"fits exactly: kept", {0, 0, 1592, 962}, screen, {0, 0, 1592, 962}},
        {"the screen size as client size", {0, 0, 1600, 1000}, screen, {0, 0, 1592, 962}},
        {"larger than the screen", {200, 100, 2400, 1500}, screen, {0, 0, 1592, 962}},
        {"off the right and bottom", {1200, 900, 800, 600}, screen, {792, 362, 800, 600}},
        {"off the left and top", {-300, -40, 800, 600}, screen, {0, 0, 800, 600}},
        {"left of the usable area", {0, 0, 800, 600}, panel, {60, 0, 800, 600}},
        {"wider than the usable area", {0, 0, 1600, 900}, panel, {60, 0, 1532, 900}},
        {"never below the least width", {0, 0, 300, 100}, {0, 0, 150, 800}, {0, 0, 200, 100}},
    };
    // There are 15 twips per pixel. Cases are written in pixels and converted before the call.
    const double t = 15;
    auto twips = [t](const MainGeometry& g) { return MainGeometry{g.left * t, g.top * t, g.width * t, g.height * t}; };
    // With borders of 4 on the sides and 34 on top, the largest client area on the 1600 × 1000
    // screen is 1592 × 962. Off the right and bottom, left becomes 1600 − 8 − 800 = 792 and top
    // becomes 1000 − 38 − 600 = 362.
    const FrameExtents frame{4 * t, 34 * t, 4 * t, 4 * t};
    for (const Case& c : cases) {
        // The last argument is the least width of 200 pixels. It wins even over the 150-pixel area
        // in the final case.
        const MainGeometry got = FitMainGeometry(twips(c.saved), twips(c.area), frame, 200 * t);
        const MainGeometry want = twips(c.want);
        EXPECT_EQ(got.left, want.left) << c.what;
        EXPECT_EQ(got.top, want.top) << c.what;
        EXPECT_EQ(got.width, want.width) << c.what;
        EXPECT_EQ(got.height, want.height) << c.what;
    }
}

TEST(MainViewFlags, WritesOnlyTheFirstEightBytes) {
    testenv::TempHome home;
    home.write("Setting.ini", QByteArray("ABCDEFGHtail", 12));
    const int flags[4] = {1, 0, -1, 258};
    // Each flag is written as a little-endian 16-bit value with the upper bits dropped: -1 becomes
    // FF FF and 258 becomes 02 01. Four flags fill exactly eight bytes, and the rest of the file
    // stays as it was.
    ASSERT_TRUE(WriteViewFlagsFile(flags));
    EXPECT_EQ(home.read("Setting.ini"), QByteArray("\x01\x00\x00\x00\xFF\xFF\x02\x01tail", 12));
}

TEST(MainAbout, VersionLineAndLogSwitch) {
    testenv::TempHome home;
    LanguageFile = QStringLiteral("\\language\\english.ini");
    home.writeLanguage("english.ini", "[OTHER]\n2200=Version\n");
    // The version line is the text 2200, a space, then major, a dot, the minor digit, and the
    // third number padded to two digits: (2,3,12) gives "2.312".
    EXPECT_EQ(AboutVersionLine(1, 0, 5), "Version 1.05");
    EXPECT_EQ(AboutVersionLine(2, 3, 12), "Version 2.312");
    CommLogOn = -1;
    // false stores 0 and true stores -1.
    AboutCommitLogSwitch(false);
    EXPECT_EQ(CommLogOn, 0);
    AboutCommitLogSwitch(true);
    EXPECT_EQ(CommLogOn, -1);

    testenv::ScriptedUi ui;
    // The system info request shows a single fixed message through the platform UI.
    AboutShowSysInfo();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, QString::fromUtf8("此时系统信息不可用"));
}

}  // namespace
