#pragma once
// The language choice: which language file is current, the hook that lets the
// main window re-apply its texts after a change, and the logic of the language
// dialog.
#include <QString>
#include <QStringList>
#include <functional>

// "english.ini" for 1, "chinese.ini" for 2, "Tchinese.ini" for 3 (any other
// number counts as English).
QString LanguageFileNameOf(int languageNo);
// Sets LanguageNo and LanguageFile ("\language\" + file name).
void SetLanguage(int languageNo);

// The current language file's full path in the program folder.
QString LanguageFilePath();
// "" when the current language file is there to be read; else a message, in
// fixed English (there is no language to take a text from), that names the
// missing file and the folder it was looked for in.
QString MissingLanguageFileText();
// Its title.
inline const QString kMissingLanguageFileTitle = QStringLiteral("Language file missing");

// Run after the language dialog's OK has switched the language; the main
// window sets it to re-apply its texts. Empty until then.
extern std::function<void()> OnLanguageChanged;

// Logic of the language dialog: entries 0, 1, 2 stand for LanguageNo 1, 2, 3.
class LanguageChoice {
public:
    QString Title() const;          // text 1503 (also the prompt)
    QStringList Entries() const;    // texts 1501, 1502, 1504
    int CurrentEntry() const;       // LanguageNo - 1
    // OK: switches the language and runs OnLanguageChanged.
    void Commit(int entry) const;
};
