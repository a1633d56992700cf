/*
 * Holds the current language settings and reads language texts from the current language file
 * through the platform profile reader. Each text is decoded with the code page that its file name
 * implies.
 */
#include "common/langtext.h"

#include <QFileInfo>

#include "platform/profile.h"
#include "platform/progfolder.h"

int LanguageNo = 1;
QString LanguageFile = QStringLiteral("\\language\\english.ini");
int NoCountryData = -1;

int LanguageFileCodePage(const QString& languageFile) {
    QString name = languageFile;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last path part counts, with case ignored: "\language\Tchinese.ini" gives 950.
    name = name.section(QLatin1Char('/'), -1).toLower();
    if (name == QLatin1String("chinese.ini")) return 936;
    if (name == QLatin1String("tchinese.ini")) return 950;
    return 1252;
}

QString GetLangText(long id, const QString& section) { return GetLangText(QString::number(id), section); }

QString GetLangText(const QString& key, const QString& section) {
    return platform::GetProfileString(section, key, QString(), 255, platform::AppPath(LanguageFile),
                                      LanguageFileCodePage(LanguageFile));
}
