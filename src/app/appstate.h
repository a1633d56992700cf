#pragma once
// What start-up learns of the system and the program folder. It hands what
// other parts need to them: LanguageNo and LanguageFile live in
// common/langtext.h, the feature flags and SameName in common/featureflags.h,
// the data file's view of the system in data/datafile.h (DataFileEnv), the
// link state in radiolink/commstate.h, the start-up mode and view flags of
// the main window in mainwindow/mwstate.h.
#include <QChar>
#include <QString>

extern QString SoftLanguageTag;  // first item of "CountryData.ini", "" when none
extern long UserLCID;            // the user's locale id at start-up
extern QChar UserDecimalSep;     // the user's decimal separator (read, never changed)
extern QString LocaleIdText;     // system locale id in upper-case hex ("804", "404", "409")
extern int IsVista;              // 1 on an NT 6.0 system, else 0
extern int WinMajorVersion;      // major OS version, 0 when unknown
