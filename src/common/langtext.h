#pragma once
// Language texts: every user-visible text is a number looked up in the current
// language file ("english.ini", "chinese.ini" or "Tchinese.ini" in the
// "language" folder of the program folder).
#include <QString>

// 1 English, 2 Simplified Chinese, 3 Traditional Chinese.
extern int LanguageNo;
// "\language\" followed by the file name.
extern QString LanguageFile;
// 0 when "CountryData.ini" names a software variant, else -1 (set by
// start-up). The optional settings store the radio's language from it.
extern int NoCountryData;

// The text of id in section ("OTHER", "MSG", "OPTION") of the current language
// file; "" when the file, section or key is missing. At most 254 bytes of the
// stored value are taken, never half a double-byte character; the value is
// decoded with the file's own code page.
QString GetLangText(long id, const QString& section = QStringLiteral("OTHER"));
// A text of section "OPTION", where the signalling dialogs take most of
// theirs.
inline QString OptionText(long id) { return GetLangText(id, QStringLiteral("OPTION")); }
// The same for a key that is not a number (key "900C" of section "MSG").
QString GetLangText(const QString& key, const QString& section);

// The code page a language file is written in: 936 for "chinese.ini", 950 for
// "Tchinese.ini", 1252 otherwise.
int LanguageFileCodePage(const QString& languageFile);
