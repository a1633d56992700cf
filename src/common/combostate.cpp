/*
 * Builds item lists for ComboState from numbers, tenths or language texts, and implements its
 * lookups and choices by a linear scan in item order, so the first match wins.
 */
#include "common/combostate.h"

#include "common/formatters.h"
#include "common/langtext.h"

QStringList NumberTexts(int from, int to, int step, const QString& suffix) {
    QStringList out;
    for (int v = from; v <= to; v += step) out << QString::number(v) + suffix;
    return out;
}

// Example: 5..7 with "#0.0" gives "0.5", "0.6", "0.7".
QStringList TenthTexts(int from, int to, const QString& pattern) {
    QStringList out;
    for (int j = from; j <= to; ++j) out << FormatPattern(j / 10.0, pattern);
    return out;
}

QStringList LangTexts(std::initializer_list<long> ids) {
    QStringList out;
    for (long id : ids) out << GetLangText(id);
    return out;
}

PickItems PlainItems(const QStringList& texts) {
    PickItems out;
    out.reserve(static_cast<size_t>(texts.size()));
    // The data is read from out.size() before the push, so the items get 0, 1, 2 ...
    for (const QString& t : texts) out.push_back({t, static_cast<int32_t>(out.size())});
    return out;
}

QStringList ItemTexts(const PickItems& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const PickItem& i : items) out << i.Text;
    return out;
}

int ComboState::find(const QString& text) const {
    for (int i = 0; i < count(); ++i)
        if (items[static_cast<size_t>(i)].Text == text) return i;
    return -1;
}

int ComboState::findData(long data) const {
    for (int i = 0; i < count(); ++i)
        if (items[static_cast<size_t>(i)].Data == data) return i;
    return -1;
}

int ComboState::findOrFirst(const QString& text) const {
    const int i = find(text);
    return i >= 0 ? i : (items.empty() ? -1 : 0);
}

void ComboState::ChooseTextAndData(const QString& text, long data) {
    // Item 0 is the default and changes only when one item matches both text and data.
    index = items.empty() ? -1 : 0;
    for (int i = 0; i < count(); ++i) {
        if (items[static_cast<size_t>(i)].Text == text && items[static_cast<size_t>(i)].Data == data) {
            index = i;
            return;
        }
    }
}
