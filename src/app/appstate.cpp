#include "app/appstate.h"

QString SoftLanguageTag;
int NoCountryData = -1;
int FactoryTestMode = 0;
long UserLCID = 0x409;
QChar UserDecimalSep = QLatin1Char('.');
QString LocaleIdText = QStringLiteral("409");
int IsVista = 0;
int WinMajorVersion = 0;
int ViewFlags[4] = {0, 0, 0, 0};
int SkipNewConfirm = 0;
