/*
 * Selects a settings combo's item by index, text or data, and builds item lists whose item data is
 * each item's position.
 */
#include "settings/settingscombo.h"

#include "common/langtext.h"

void SettingsCombo::SelectListIndex(long i) {
    // An empty list selects nothing; otherwise an index outside 0..count-1 falls back to item 0,
    // as 7 does on a five-item list.
    if (items.empty())
        index = -1;
    else
        index = i >= 0 && i < count() ? static_cast<int>(i) : 0;
}

void SettingsCombo::SelectText(const QString& text) {
    // Item 0 is preset, so a text matching nothing leaves it selected; the loop stops at the first
    // match, so among duplicate texts the earliest wins.
    index = items.empty() ? -1 : 0;
    for (int i = 0; i < count(); ++i) {
        if (items[i].Text == text) {
            index = i;
            return;
        }
    }
}

void SettingsCombo::SelectTextAndData(const QString& text, long data) {
    index = items.empty() ? -1 : 0;
    for (int i = 0; i < count(); ++i) {
        if (items[i].Text == text && items[i].Data == data) {
            index = i;
            return;
        }
    }
}

int SettingsCombo::FindData(long data) const {
    for (int i = 0; i < count(); ++i)
        if (items[i].Data == data) return i;
    return -1;
}

PickItems NumberItems(int from, int to, int step, const QString& suffix) {
    PickItems out;
    // i counts items, so NumberItems(30, 240, 30) gives data 0 to 7, not 30 to 240.
    for (int v = from, i = 0; v <= to; v += step, ++i) out.push_back({QString::number(v) + suffix, i});
    return out;
}

PickItems TextItems(std::initializer_list<long> ids) {
    PickItems out;
    // out.size() is read before the push, so it is this item's position.
    for (long id : ids) out.push_back({GetLangText(id), static_cast<int32_t>(out.size())});
    return out;
}

QStringList ItemTexts(const PickItems& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const PickItem& i : items) out << i.Text;
    return out;
}

PickItems PlainItems(std::initializer_list<const char*> texts) {
    PickItems out;
    for (const char* t : texts) out.push_back({QString::fromLatin1(t), static_cast<int32_t>(out.size())});
    return out;
}
