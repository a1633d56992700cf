#pragma once
// Program-wide configuration decided at start-up and read by the rest of the
// program. LanguageNo and LanguageFile live in common/langtext.h, the feature
// flags and SameName in common/featureflags.h, the link state in
// radiolink/commstate.h.
#include <QChar>
#include <QString>

extern QString SoftLanguageTag;  // first item of "CountryData.ini", "" when none
extern int NoCountryData;        // 0 when a software variant is present, else -1
extern int FactoryTestMode;      // -1 when "TestData.ini" holds the factory marker
extern long UserLCID;            // the user's locale id at start-up
extern QChar UserDecimalSep;     // the user's decimal separator (read, never changed)
extern QString LocaleIdText;     // system locale id in upper-case hex ("804", "404", "409")
extern int IsVista;              // 1 on an NT 6.0 system, else 0
extern int WinMajorVersion;      // major OS version, 0 when unknown
extern int ViewFlags[4];         // the main window's view flags from "Setting.ini"
extern int SkipNewConfirm;       // set by the file commands; start-up clears it
