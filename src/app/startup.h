#pragma once
// Program start-up: the country and factory-marker files, the language choice,
// the user settings in "\language\mysetup.ini", the view flags, the reset of
// the program-wide state, and Main, which runs every step in order and returns
// after showing the main window.
#include <QString>
#include <functional>

// Sets NoCountryData and SoftLanguageTag from "CountryData.ini".
void ReadCountryData();
// Sets FactoryTestMode from "TestData.ini".
void ReadTestDataFlag();
// Chooses LanguageNo and LanguageFile from the system locale and the software
// variant; sets LocaleIdText.
void ChooseLanguage();
// Reads ViewFlags from record 1 of "Setting.ini" (created empty when missing;
// all four 1 when it cannot be read).
void ReadViewFlags();

// The user settings as start-up reads them. "IsFirstRun" is a decimal integer
// (non-zero: first run) or True/False in any case; anything else or a missing
// key counts as a first run. The others take 0 when missing, not a decimal
// integer, or outside -32768..32767.
struct UserSettings {
    bool firstRun = true;
    int comPort = 0;
    int sameName = 0;
    int commHandle = 0;
};
UserSettings ReadUserSettings();
QString UserSettingsPath();

// Steps of start-up that belong to other parts of the program. Each runs when
// set; the data model fills in the first four, the program's entry the last.
struct StartupHooks {
    std::function<void()> setModelAndBand;  // RadioModel, BandText, BandCode, then ParseBandText
    std::function<void()> resetGridState;   // the main window's grid state
    std::function<void()> initAllData;      // the default data set of the model and band
    std::function<void()> initRadioInfo;    // the radio-information defaults
    std::function<void()> showMainWindow;   // load and show the main window (modeless)
};
StartupHooks& StartupSteps();
// The steps the program runs: model and band defaults, grid state, default
// data set and radio-information defaults; no main window.
StartupHooks DefaultStartupSteps();

// Sets the program-wide state of a fresh start, once the language is chosen
// and the system's view handed to the data file: the link state, the file
// commands' flag, then the steps model and band, grid state, default data set
// and radio-information defaults. Start-up runs it; tests start from it.
void ResetProgramState();

// The factory marker text of "TestData.ini".
inline const char kFactoryMarker[] = "DZ7075_8021_Vkalm_WwrsdWxctYbtrk";

// The program's entry procedure. It first makes a write beyond the file-size
// limit fail instead of ending the process (SIGXFSZ ignored). Returns false,
// after a message that names the file and its folder, when the chosen
// language file is missing: the program then stops before it writes or
// shows anything else.
bool Main();
