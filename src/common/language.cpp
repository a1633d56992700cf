#include "common/language.h"

#include "common/langtext.h"

std::function<void()> OnLanguageChanged;

QString LanguageFileNameOf(int languageNo) {
    switch (languageNo) {
        case 2: return QStringLiteral("chinese.ini");
        case 3: return QStringLiteral("Tchinese.ini");
        default: return QStringLiteral("english.ini");
    }
}

void SetLanguage(int languageNo) {
    LanguageNo = (languageNo == 2 || languageNo == 3) ? languageNo : 1;
    LanguageFile = QStringLiteral("\\language\\") + LanguageFileNameOf(LanguageNo);
}

QString LanguageChoice::Title() const { return GetLangText(1503); }

QStringList LanguageChoice::Entries() const { return {GetLangText(1501), GetLangText(1502), GetLangText(1504)}; }

int LanguageChoice::CurrentEntry() const { return LanguageNo - 1; }

void LanguageChoice::Commit(int entry) const {
    if (entry < 0 || entry > 2) return;
    SetLanguage(entry + 1);
    if (OnLanguageChanged) OnLanguageChanged();
}
