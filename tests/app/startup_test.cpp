/*
 * Tests of the start-up path: choosing the language file from the locale and the first line of
 * CountryData.ini, reading the factory marker, the view flags and the user settings, and then
 * whole runs of Main(). Those runs check which dialogs Main() shows, the order of its hooked
 * steps, what it writes back to mysetup.ini, the OS version and port checks, and how it handles a
 * missing language file, damaged files and a file-size limit. The code under test keeps its state
 * in process-wide globals and overrides. So each case builds a fresh temporary home, and
 * StartupEnv puts the overrides back when the case ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/appstate.h"
#include "app/startup.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/language.h"
#include "data/datafile.h"
#include "mainwindow/mwstate.h"
#include "platform/locale.h"
#include "platform/profile.h"
#include "radioimage/blockmap.h"
#include "radiolink/commstate.h"
#include "testenv.h"

namespace {

// Restores the process-wide overrides a start-up test sets.
struct StartupEnv {
    testenv::TempHome home;
    testenv::ScriptedUi ui;
    // Main() stops when the chosen language file is missing, so every env starts with a minimal
    // english.ini that lets start-up run to the end.
    StartupEnv() { home.write("language/english.ini", "[OTHER]\r\n1=TQ\r\n"); }
    // The locale and OS overrides, the step hooks and the language are process-wide, so they are
    // reset here or they would carry over into the next case.
    ~StartupEnv() {
        platform::SetLocaleOverride(std::nullopt);
        platform::SetOsVersionOverride(std::nullopt);
        StartupSteps() = StartupHooks{};
        SetLanguage(1);
    }
    QString setting(const QString& key) const {
        return platform::GetProfileString("language", key, "<none>", 512, home.file("language/mysetup.ini"));
    }
};

}  // namespace

// With the locale 0x804 the country tag picks the file. Under 0x404 and 0x409 the locale wins over
// any tag. A tag in the wrong case falls back to the locale's file, and a quoted tag followed by a
// comma field still counts.
TEST(Startup, LanguageChoice) {
    struct Case {
        long lcid;
        const char* country;  // nullptr: no file
        const char* file;
        int no;
    };
    const Case cases[] = {
        {0x804, nullptr, "chinese.ini", 2},         {0x804, "Soft_English", "english.ini", 1},
        {0x804, "Soft_TChina", "Tchinese.ini", 3},  {0x404, "Soft_English", "Tchinese.ini", 3},
        {0x409, "Soft_TChina", "english.ini", 1},   {0x804, "Soft_China", "chinese.ini", 2},
        {0x804, "\"Soft_English\",x", "english.ini", 1}, {0x804, "soft_english", "chinese.ini", 2},
    };
    for (const Case& c : cases) {
        StartupEnv env;
        platform::SetLocaleOverride(c.lcid);
        // The extra line after the tag checks that only the first line is read as the tag.
        if (c.country) env.home.write("CountryData.ini", QByteArray(c.country) + "\r\nmore\r\n");
        ReadCountryData();
        ChooseLanguage();
        EXPECT_EQ(LanguageFile, QString("\\language\\") + c.file) << c.lcid << " " << (c.country ? c.country : "-");
        EXPECT_EQ(LanguageNo, c.no);
    }
    // ReadCountryData sets NoCountryData to -1 when the file is there. ChooseLanguage keeps the
    // locale as bare hex text, so 0x404 becomes "404".
    StartupEnv env;
    env.home.write("CountryData.ini", "Soft_China\r\n");
    ReadCountryData();
    EXPECT_EQ(NoCountryData, -1);
    EXPECT_EQ(SoftLanguageTag, "Soft_China");
    platform::SetLocaleOverride(0x404);
    ChooseLanguage();
    EXPECT_EQ(LocaleIdText, "404");
}

TEST(Startup, FactoryMarker) {
    const QByteArray marker(kFactoryMarker);
    struct Case {
        QByteArray content;
        int mode;
    };
    // The mode is -1 only when the marker is followed by padding of NULs or spaces, or by nothing.
    // A non-padding byte inside the 96-byte record, or a marker cut to 31 bytes, gives 0. Bytes
    // after the record are ignored.
    const Case cases[] = {
        {marker + QByteArray(96, '\0'), -1}, {marker + QByteArray(96, ' '), -1}, {marker, -1},
        {marker + "x" + QByteArray(95, '\0'), 0}, {marker.left(31), 0}, {QByteArray(), 0},
        {marker + QByteArray(96, ' ') + "beyond the record", -1},
    };
    for (const Case& c : cases) {
        testenv::TempHome home;
        home.write("TestData.ini", c.content);
        // Presetting 5 proves that ReadTestDataFlag always writes the mode and does not keep the
        // old value.
        FactoryTestMode = 5;
        ReadTestDataFlag();
        EXPECT_EQ(FactoryTestMode, c.mode) << c.content.toStdString();
    }
    // Without a TestData.ini file, a leftover -1 from an earlier run is cleared to 0.
    testenv::TempHome home;
    FactoryTestMode = -1;
    ReadTestDataFlag();
    EXPECT_EQ(FactoryTestMode, 0);
}

TEST(Startup, ViewFlags) {
    {
        testenv::TempHome home;
        // A missing Setting.ini is created empty and all four flags read as 0.
        ReadViewFlags();
        EXPECT_TRUE(QFile::exists(home.file("Setting.ini")));
        EXPECT_EQ(home.read("Setting.ini").size(), 0);
        EXPECT_EQ(std::vector<int>(ViewFlags, ViewFlags + 4), (std::vector<int>{0, 0, 0, 0}));
    }
    {
        testenv::TempHome home;
        // The values are signed 16-bit little-endian, so FF FF reads as -1.
        home.write("Setting.ini", QByteArray("\x01\x00\x00\x00\xFF\xFF\x02\x00", 8));
        ReadViewFlags();
        EXPECT_EQ(std::vector<int>(ViewFlags, ViewFlags + 4), (std::vector<int>{1, 0, -1, 2}));
        // In the three-byte record the lone trailing byte still becomes the second flag (7), and
        // the flags that are not present are zeroed.
        home.write("Setting.ini", QByteArray("\x05\x00\x07", 3));  // a short record
        ReadViewFlags();
        EXPECT_EQ(std::vector<int>(ViewFlags, ViewFlags + 4), (std::vector<int>{5, 7, 0, 0}));
    }
    {
        testenv::TempHome home;
        QDir().mkpath(home.file("Setting.ini"));  // unreadable: a folder
        ReadViewFlags();
        // A path that cannot be read as a file gives all four flags 1, the same face as the
        // damaged-files run.
        EXPECT_EQ(std::vector<int>(ViewFlags, ViewFlags + 4), (std::vector<int>{1, 1, 1, 1}));
    }
}

TEST(Startup, UserSettingsParsing) {
    struct Case {
        const char* ini;
        bool firstRun;
        int comPort;
        int sameName;
        int handle;
    };
    // IsFirstRun is false only for "0" and "False"; "TRUE", "yes" and "7" all count as a first
    // run. The numbers must fit in a signed 16 bits, so 32768 gives 0. Decimals, hex and letters
    // give 0, while spaces around a number are allowed.
    const Case cases[] = {
        {"", true, 0, 0, 0},
        {"[language]\nIsFirstRun=0\ncomPort=3\nSameName=1\nCommHandle=-12\n", false, 3, 1, -12},
        {"[language]\nIsFirstRun=False\ncomPort=32767\n", false, 32767, 0, 0},
        {"[language]\nIsFirstRun=TRUE\ncomPort=32768\nSameName=1.5\nCommHandle=abc\n", true, 0, 0, 0},
        {"[language]\nIsFirstRun=yes\ncomPort=-32768\nSameName= 2 \n", true, -32768, 2, 0},
        {"[language]\nIsFirstRun=7\ncomPort=0x10\n", true, 0, 0, 0},
        {"\x01\x02\xff\xfe garbage\n[language\nIsFirstRun=0", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        testenv::TempHome home;
        // An empty ini string means no file is written, so the first case covers a missing
        // mysetup.ini.
        if (*c.ini) home.write("language/mysetup.ini", c.ini);
        const UserSettings s = ReadUserSettings();
        EXPECT_EQ(s.firstRun, c.firstRun) << c.ini;
        EXPECT_EQ(s.comPort, c.comPort) << c.ini;
        EXPECT_EQ(s.sameName, c.sameName) << c.ini;
        EXPECT_EQ(s.commHandle, c.handle) << c.ini;
    }
}

TEST(Startup, FirstRunWithVariantShowsBothDialogsInOrder) {
    StartupEnv env;
    platform::SetLocaleOverride(0x804);
    env.home.write("CountryData.ini", "Soft_English\r\n");
    env.home.write("language/mysetup.ini", "[language]\r\nIsFirstRun=1\r\nSkin=4\r\nSameName=1\r\nCommHandle=9\r\n"
                                           "[other]\r\nk=v\r\n");
    // The scripted tool-mode dialog commits true and returns 1; that commit is where SameName=1
    // comes from.
    env.ui.onForm("Frm_ToolMode", [] {
        ToolModeEdit::Commit(true);
        return 1;
    });
    env.ui.onForm("Frm_Annex", [] { return 1; });
    std::vector<QString> order;
    StartupHooks& h = StartupSteps();
    h.setModelAndBand = [&] { order.push_back("band"); };
    h.resetGridState = [&] { order.push_back("grid"); };
    h.initAllData = [&] { order.push_back("data"); };
    h.initRadioInfo = [&] { order.push_back("info"); };
    h.showMainWindow = [&] { order.push_back("show"); };
    // The file's CommHandle=9 must not reach CommHandleValue, and on a first run the file's value
    // is rewritten as 0.
    CommHandleValue = 0;
    Main();
    EXPECT_EQ(env.ui.formsShown, QStringList({"Frm_ToolMode", "Frm_Annex"}));
    EXPECT_EQ(order, (std::vector<QString>{"band", "grid", "data", "info", "show"}));
    EXPECT_EQ(LanguageFile, "\\language\\english.ini");
    EXPECT_EQ(SameName, 1);  // chosen in the tool-mode dialog; a variant is present
    EXPECT_EQ(CommHandleValue, 0);
    EXPECT_EQ(env.setting("IsFirstRun"), "0");
    EXPECT_EQ(env.setting("CommHandle"), "0");
    EXPECT_EQ(env.setting("Skin"), "4");
    EXPECT_NE(env.setting("comPort"), "<none>");
    // The rewrite keeps unrelated sections and keys such as Skin.
    EXPECT_EQ(platform::GetProfileString("other", "k", "", 512, env.home.file("language/mysetup.ini")), "v");
    EXPECT_EQ(CommScope[0], 0);
    EXPECT_EQ(CommScope[1], 1);
    EXPECT_EQ(CommNoEcho, -1);
    EXPECT_EQ(EpmAreaFlags[17], 1);
    // No message box appears on a good first run.
    EXPECT_TRUE(env.ui.shown.empty());

    // The next start shows neither dialog.
    env.ui.formsShown.clear();
    // The first run wrote IsFirstRun=0, so this start shows no dialog.
    Main();
    EXPECT_TRUE(env.ui.formsShown.isEmpty());
}

TEST(Startup, WithoutVariantNoToolModeAndSameNameForcedOff) {
    StartupEnv env;
    env.home.write("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\nSameName=1\r\nCommHandle=0\r\n");
    // With no country file there is no variant, so SameName=1 from the file is forced to 0 and the
    // tool-mode dialog is skipped.
    Main();
    EXPECT_TRUE(env.ui.formsShown.isEmpty());
    EXPECT_EQ(SameName, 0);
    EXPECT_EQ(env.setting("CommHandle"), "0");

    // First run without a variant: only the accessory dialog.
    QFile::remove(env.home.file("language/mysetup.ini"));
    env.ui.onForm("Frm_Annex", [] { return 1; });
    Main();
    EXPECT_EQ(env.ui.formsShown, QStringList({"Frm_Annex"}));
}

TEST(Startup, VersionFlagsAndPortCheck) {
    StartupEnv env;
    env.home.write("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\ncomPort=200\r\n");
    // On major 6, minor 0 IsVista is set and comPort=200 is kept without checking it.
    platform::SetOsVersionOverride(platform::OsVersion{true, 2, 6, 0});
    Main();
    EXPECT_EQ(IsVista, 1);
    EXPECT_EQ(WinMajorVersion, 6);
    EXPECT_EQ(DataFileEnv.winMajorVersion, 6);  // handed to the data file
    EXPECT_EQ(ComPortNo, 200);  // taken unchecked on 6.0
    EXPECT_EQ(env.setting("comPort"), "200");

    // Later versions replace a port that is not present by the first one.
    QDir().mkpath(env.home.file("ports"));
    // A link named COM3 in the home's ports folder makes port 3 the first present port, so on 6.1
    // the absent port 200 becomes 3 and is saved.
    QFile::link("/dev/null", env.home.file("ports/COM3"));
    platform::SetOsVersionOverride(platform::OsVersion{true, 2, 6, 1});
    Main();
    EXPECT_EQ(IsVista, 0);
    EXPECT_EQ(ComPortNo, 3);
    EXPECT_EQ(env.setting("comPort"), "3");

    // An unreadable OS version gives a single message and leaves both version flags at 0.
    platform::SetOsVersionOverride(platform::OsVersion{false, 0, 0, 0});
    Main();
    EXPECT_EQ(env.ui.texts(), QStringList({QString::fromUtf8("未知操作系统")}));
    EXPECT_EQ(IsVista, 0);
    EXPECT_EQ(WinMajorVersion, 0);
}

// A program folder without the chosen language file: a message that names the
// file and where it was looked for, and start-up stops before it writes a
// setting, shows a dialog or builds data.
TEST(Startup, MissingLanguageFileStopsWithItsNameAndFolder) {
    struct Case {
        long lcid;
        const char* present;  // a language file that is there, or nullptr
        const char* missing;
        bool folderInItsPlace;  // a folder where the file should be
    };
    const Case cases[] = {
        {0x409, nullptr, "english.ini", false},
        {0x804, "english.ini", "chinese.ini", false},
        {0x404, "english.ini", "Tchinese.ini", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        testenv::TempHome home;
        testenv::ScriptedUi ui;
        platform::SetLocaleOverride(c.lcid);
        if (c.present) home.write(QStringLiteral("language/") + c.present, "[OTHER]\r\n1=TQ\r\n");
        // A folder standing where the file should be must count as missing, not as the file.
        if (c.folderInItsPlace) QDir().mkpath(home.file(QStringLiteral("language/") + c.missing));
        std::vector<QString> steps;
        StartupHooks& h = StartupSteps();
        h.setModelAndBand = [&] { steps.push_back("band"); };
        h.initAllData = [&] { steps.push_back("data"); };
        h.showMainWindow = [&] { steps.push_back("show"); };

        // Main() returns false after one titled message that quotes the file name and gives the
        // native folder path followed by a newline. No hooked step runs, no dialog opens and
        // mysetup.ini is never written.
        EXPECT_FALSE(Main());
        ASSERT_EQ(ui.shown.size(), 1u);
        const QString text = ui.shown[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(c.missing))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(home.file("language")) + "\n")) << text.toStdString();
        EXPECT_EQ(ui.shown[0].title, kMissingLanguageFileTitle);
        EXPECT_TRUE(steps.empty());
        EXPECT_TRUE(ui.formsShown.isEmpty());
        EXPECT_FALSE(QFile::exists(home.file("language/mysetup.ini")));

        // With the file in place the same folder starts.
        QDir(home.file(QStringLiteral("language/") + c.missing)).removeRecursively();
        home.write(QStringLiteral("language/") + c.missing, "[OTHER]\r\n1=TQ\r\n");
        ui.shown.clear();
        EXPECT_TRUE(Main());
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_EQ(steps.back(), "show");

        // This loop has no StartupEnv, so the same overrides are reset by hand.
        platform::SetLocaleOverride(std::nullopt);
        StartupSteps() = StartupHooks{};
        SetLanguage(1);
    }
}

TEST(Startup, DamagedFilesDoNotStopStartUp) {
    StartupEnv env;
    QByteArray junk;
    // Deterministic junk built from multiples of 37, shared by the settings, country and test-data
    // files.
    for (int i = 0; i < 2000; ++i) junk.append(char((i * 37) & 0xFF));
    env.home.write("language/mysetup.ini", junk);
    QDir().mkpath(env.home.file("Setting.ini"));
    env.home.write("Init.EXT", QByteArray());
    env.home.write("CountryData.ini", junk);
    env.home.write("TestData.ini", junk);
    bool shown = false;
    StartupSteps().showMainWindow = [&] { shown = true; };
    Main();
    EXPECT_TRUE(shown);
    // The junk mysetup.ini has no readable IsFirstRun=0, so only the accessory dialog shows, just
    // as on a first run without a variant.
    EXPECT_EQ(env.ui.formsShown, QStringList({"Frm_Annex"}));  // a damaged file counts as a first run
    EXPECT_EQ(std::vector<int>(ViewFlags, ViewFlags + 4), (std::vector<int>{1, 1, 1, 1}));
    // An empty Init.EXT leaves every feature flag at 0.
    EXPECT_EQ(InitExtFlags, (std::array<unsigned char, 100>{}));
    EXPECT_EQ(NoCountryData, -1);
    EXPECT_EQ(FactoryTestMode, 0);
}

// Under a file-size limit a save fails with its message; the program goes on.
// The start-up and the save run in a child process that starts with the
// signal's default action, as a fresh program does.
TEST(Startup, SaveBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    StartupEnv env;
    env.home.write("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\n");
    env.home.write("language/english.ini", "[OTHER]\r\n99113=FAILED\r\n");
    // The child runs a full default start-up and then lowers its soft file-size limit to 4096
    // bytes before saving. It reports through its exit code only, and the parent checks that it
    // was not killed by a signal.
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ ends the process, so a child that exits normally shows the
        // save itself copes with the limit, whatever the test runner set.
        std::signal(SIGXFSZ, SIG_DFL);
        StartupSteps() = DefaultStartupSteps();
        Main();
        env.ui.shown.clear();
        DataFilePath = env.home.file("limited.rdt");
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = SaveDataFile();
        // Exit code 0 only when the save reports failure and the only message is text 99113, which
        // english.ini maps to "FAILED". _exit skips the exit handlers and static destructors
        // shared with the parent.
        _exit(!saved && env.ui.texts() == QStringList({"FAILED"}) ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A failed save must leave no partial data file behind.
    EXPECT_FALSE(QFile::exists(env.home.file("limited.rdt")));
}
