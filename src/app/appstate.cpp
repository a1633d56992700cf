/*
 * Defaults that hold until start-up reads the system: locale id 409, separator '.'.
 */
#include "app/appstate.h"

QString SoftLanguageTag;
long UserLCID = 0x409;
QChar UserDecimalSep = QLatin1Char('.');
QString LocaleIdText = QStringLiteral("409");
int IsVista = 0;
int WinMajorVersion = 0;
