/*
 * Start-up reads the program folder's files and the user settings, chooses the language and sets
 * the program-wide state. Main runs the steps in a fixed order. The country data must be read
 * before the language is chosen, because the choice reads NoCountryData and SoftLanguageTag. The
 * locale text and OS version are needed before DataFileEnv is built. The reset runs before the
 * factory and view flags are read. The steps that belong to other parts run through StartupSteps,
 * whose hooks callers may replace before Main, as the program's entry does for showMainWindow.
 */
#include "app/startup.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "app/appstate.h"
#include "common/featureflags.h"
#include "common/langtext.h"
#include "common/language.h"
#include "common/textnum.h"
#include "data/band.h"
#include "data/datafile.h"
#include "data/defaults.h"
#include "data/gridstate.h"
#include "mainwindow/mwstate.h"
#include "platform/codepage.h"
#include "platform/locale.h"
#include "platform/profile.h"
#include "platform/progfolder.h"
#include "platform/recordfile.h"
#include "platform/ui.h"
#include "radioimage/blockmap.h"
#include "radiolink/commstate.h"

namespace {

// Every user setting is a key of this section in the user settings file.
const QString kSection = QStringLiteral("language");

// A missing key gives an empty text, which the parsers below treat as not a number.
QString SettingValue(const QString& key) {
    return platform::GetProfileString(kSection, key, QString(), 512, UserSettingsPath());
}

// A decimal integer: optional sign and digits only (the profile reader has
// already trimmed the spaces around the value).
bool ParseDecimal(const QString& text, qlonglong* out) {
    if (text.isEmpty()) return false;
    // At most 18 digits are accepted, so toLongLong cannot overflow: 999999999999999999 is below
    // the qlonglong maximum. A lone sign is rejected.
    int i = (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
    if (i == text.size() || text.size() - i > 18) return false;
    for (int k = i; k < text.size(); ++k)
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9')) return false;
    *out = text.toLongLong();
    return true;
}

int Int16Setting(const QString& key) {
    qlonglong v = 0;
    // A value outside the 16-bit range reads as 0: "40000" gives 0, "-5" gives -5.
    if (!ParseDecimal(SettingValue(key), &v) || v < -32768 || v > 32767) return 0;
    return static_cast<int>(v);
}

bool FirstRunSetting() {
    const QString v = SettingValue(QStringLiteral("IsFirstRun"));
    // "TRUE" gives true and "0" gives false. An empty or non-numeric value such as "abc" counts as
    // a first run.
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    qlonglong n = 0;
    if (!ParseDecimal(v, &n)) return true;
    return n != 0;
}

// The first item of a text file read as a delimited item: up to the first
// comma or line end, surrounding double quotes removed.
QString FirstDelimitedItem(const QByteArray& data) {
    // Only the first line counts; it is decoded in the system ANSI code page.
    int end = 0;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
    QString line = platform::DecodeCp(data.left(end), platform::SystemAnsiCodePage());
    int b = 0;
    while (b < line.size() && (line[b] == QLatin1Char(' ') || line[b] == QLatin1Char('\t'))) ++b;
    line = line.mid(b);
    // A quoted item runs to the next quote and keeps any commas inside it. An unclosed quote takes
    // the rest of the line. Unquoted, " Soft_English ,1" gives "Soft_English".
    if (line.startsWith(QLatin1Char('"'))) {
        const int close = line.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? line.mid(1) : line.mid(1, close - 1);
    }
    const int comma = line.indexOf(QLatin1Char(','));
    return (comma < 0 ? line : line.left(comma)).trimmed();
}

}  // namespace

StartupHooks DefaultStartupSteps() {
    StartupHooks h;
    h.setModelAndBand = [] { InitModelAndBand(); };
    h.resetGridState = [] { ResetGridState(); };
    h.initAllData = [] { InitAllData(); };
    h.initRadioInfo = [] { InitRadioInfo(); };
    return h;
}

StartupHooks& StartupSteps() {
    // Built once on the first call, so changes made to the hooks persist for later calls and for
    // Main.
    static StartupHooks hooks = DefaultStartupSteps();
    return hooks;
}

QString UserSettingsPath() { return platform::AppPath(QStringLiteral("\\language\\mysetup.ini")); }

void ReadCountryData() {
    // -1 means no recognised country data; only the two known tags set it to 0. Only the first
    // 4096 bytes are read.
    NoCountryData = -1;
    SoftLanguageTag.clear();
    const QString path = platform::AppPath(QStringLiteral("CountryData.ini"));
    if (!QFileInfo(path).isFile()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    SoftLanguageTag = RTrimNul(FirstDelimitedItem(f.read(4096)));
    if (SoftLanguageTag == QLatin1String("Soft_English") || SoftLanguageTag == QLatin1String("Soft_TChina"))
        NoCountryData = 0;
}

void ReadTestDataFlag() {
    const QString path = platform::AppPath(QStringLiteral("TestData.ini"));
    // A missing file clears the flag. An unreadable record leaves the flag as it was.
    if (!QFileInfo(path).isFile()) {
        FactoryTestMode = 0;
        return;
    }
    QByteArray rec;
    if (!platform::ReadRecord(path, 1, 128, &rec)) return;
    const QString text = RTrimNul(platform::DecodeCp(rec, platform::SystemAnsiCodePage()));
    FactoryTestMode = text == QLatin1String(kFactoryMarker) ? -1 : 0;
}

void ChooseLanguage() {
    // The locale id as upper-case hex: 0x804 gives "804". The language is 1 unless the id is "804"
    // (2) or "404" (3).
    LocaleIdText = QString::number(platform::SystemDefaultLCID(), 16).toUpper();
    int no = 1;
    if (LocaleIdText == QLatin1String("804"))
        no = 2;
    else if (LocaleIdText == QLatin1String("404"))
        no = 3;
    // A software variant overrides only a Simplified-Chinese system.
    if (NoCountryData == 0 && no == 2) {
        // On a "804" system with "Soft_English" the language becomes 1; with "Soft_TChina" it
        // becomes 3.
        if (SoftLanguageTag == QLatin1String("Soft_English"))
            no = 1;
        else if (SoftLanguageTag == QLatin1String("Soft_TChina"))
            no = 3;
    }
    SetLanguage(no);
}

void ReadViewFlags() {
    QByteArray rec;
    // When record 1 cannot be read, all four flags become 1.
    if (!platform::ReadRecord(platform::AppPath(QStringLiteral("Setting.ini")), 1, 8, &rec, true)) {
        for (int& f : ViewFlags) f = 1;
        return;
    }
    // Four little-endian signed 16-bit values: bytes 01 00 give 1, and FF FF give -1.
    for (int i = 0; i < 4; ++i) {
        const auto lo = static_cast<unsigned char>(rec[2 * i]);
        const auto hi = static_cast<unsigned char>(rec[2 * i + 1]);
        ViewFlags[i] = static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
    }
}

UserSettings ReadUserSettings() {
    UserSettings s;
    s.firstRun = FirstRunSetting();
    s.comPort = Int16Setting(QStringLiteral("comPort"));
    s.sameName = Int16Setting(QStringLiteral("SameName"));
    s.commHandle = Int16Setting(QStringLiteral("CommHandle"));
    return s;
}

void ResetProgramState() {
    const StartupHooks& steps = StartupSteps();
    // A missing hook is skipped. Model and band are set before the default data set, which depends
    // on them.
    ResetLinkState();
    SkipNewConfirm = 0;
    if (steps.setModelAndBand) steps.setModelAndBand();
    if (steps.resetGridState) steps.resetGridState();
    if (steps.initAllData) steps.initAllData();
    if (steps.initRadioInfo) steps.initRadioInfo();
}

bool Main() {
    // A write past the file-size limit (ulimit -f) fails like a full disk
    // instead of ending the program with the unsaved edits.
    std::signal(SIGXFSZ, SIG_IGN);

    ReadCountryData();
    InitEpmAreaFlags();
    ReadInitExt();

    // The user's decimal separator is only read: the program formats and
    // parses numbers with "." itself and never changes a system setting.
    UserLCID = platform::UserDefaultLCID();
    UserDecimalSep = platform::UserDecimalSeparator();

    ChooseLanguage();
    // Without its language file the program would open with no menu, no
    // captions and no messages.
    const QString missing = MissingLanguageFileText();
    if (!missing.isEmpty()) {
        platform::MsgBox(missing, platform::MsgButtons::Ok, platform::MsgIcon::Critical, kMissingLanguageFileTitle);
        return false;
    }

    const platform::OsVersion os = platform::GetOsVersion();
    if (os.ok) {
        // IsVista is 1 only for platform id 2 with version 6.0.
        IsVista = (os.platformId == 2 && os.major == 6 && os.minor == 0) ? 1 : 0;
        WinMajorVersion = os.major;
    } else {
        // When the version cannot be read, a message box is shown and both values are zero.
        platform::MsgBox(QString::fromUtf8("未知操作系统"), platform::MsgButtons::Ok);
        IsVista = 0;
        WinMajorVersion = 0;
    }
    DataFileEnv = DataFileEnvironment{LocaleIdText, WinMajorVersion, SoftLanguageTag};

    const UserSettings settings = ReadUserSettings();
    SameName = settings.sameName;
    // An NT 6.0 system takes the stored port unchecked.
    TakePortSettings(settings.comPort, settings.commHandle, IsVista != 1);

    // On a first run SameName is forced to 0. The tool-mode dialog is shown only with recognised
    // country data, then the annex dialog. IsFirstRun is then written as "0", which
    // FirstRunSetting reads as false at the next start.
    if (settings.firstRun) {
        SameName = 0;
        if (NoCountryData == 0) platform::Ui().ShowForm(QStringLiteral("Frm_ToolMode"));
        platform::Ui().ShowForm(QStringLiteral("Frm_Annex"));
        platform::WriteProfileString(kSection, QStringLiteral("IsFirstRun"), QStringLiteral("0"), UserSettingsPath());
    }
    SaveComPortSetting();

    // Runs only after the language and DataFileEnv are set.
    ResetProgramState();

    // Without recognised country data, SameName is 0 whatever the setting said.
    if (NoCountryData != 0) SameName = 0;
    ReadTestDataFlag();
    ReadViewFlags();

    const StartupHooks& steps = StartupSteps();
    // The main window comes last; Main returns true without waiting for it to close.
    if (steps.showMainWindow) steps.showMainWindow();
    return true;
}
