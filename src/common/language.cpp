/*
 * Maps language numbers to language files, sets the current one and checks that its file can be
 * read. Also supplies the language dialog's logic: Commit turns a dialog entry into a language
 * number, applies it through SetLanguage, then runs the OnLanguageChanged hook when one is set.
 */
#include "common/language.h"

#include <QDir>
#include <QFileInfo>

#include "common/langtext.h"
#include "platform/progfolder.h"

std::function<void()> OnLanguageChanged;

QString LanguageFileNameOf(int languageNo) {
    switch (languageNo) {
        case 2: return QStringLiteral("chinese.ini");
        case 3: return QStringLiteral("Tchinese.ini");
        default: return QStringLiteral("english.ini");
    }
}

void SetLanguage(int languageNo) {
    // Numbers other than 2 and 3 become 1, so LanguageNo stays within 1..3, which CurrentEntry
    // maps to entries 0..2.
    LanguageNo = (languageNo == 2 || languageNo == 3) ? languageNo : 1;
    LanguageFile = QStringLiteral("\\language\\") + LanguageFileNameOf(LanguageNo);
}

QString LanguageFilePath() { return platform::AppPath(LanguageFile); }

QString MissingLanguageFileText() {
    const QFileInfo file(LanguageFilePath());
    // A readable regular file gives ""; a missing file, a folder of that name or an unreadable
    // file gives the message.
    if (file.isFile() && file.isReadable()) return QString();
    return QStringLiteral("The language file \"%1\" is missing or cannot be read.\n\n"
                          "It was looked for in the folder\n%2\n\n"
                          "Every menu, caption and message of the program is taken from it: "
                          "put the program's \"language\" folder back and start the program again.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString LanguageChoice::Title() const { return GetLangText(1503); }

QStringList LanguageChoice::Entries() const { return {GetLangText(1501), GetLangText(1502), GetLangText(1504)}; }

int LanguageChoice::CurrentEntry() const { return LanguageNo - 1; }

void LanguageChoice::Commit(int entry) const {
    // Entries outside 0..2 change nothing and run no hook.
    if (entry < 0 || entry > 2) return;
    SetLanguage(entry + 1);
    if (OnLanguageChanged) OnLanguageChanged();
}
