#pragma once
// The state of one drop-down list as a dialog's logic holds it, without a
// window: its entries, the chosen one and whether it is enabled and shown.
// The widget side is ShowComboState (common/forms/listctl.h).
#include <QString>
#include <QStringList>

struct ComboState {
    QStringList items;
    int index = -1;  // the chosen entry; -1 none
    bool enabled = true;
    bool visible = true;

    int count() const { return static_cast<int>(items.size()); }
    QString text() const { return index >= 0 && index < count() ? items[index] : QString(); }
    // Chooses the entry equal to text, else the first entry.
    void ChooseText(const QString& text) {
        const int i = static_cast<int>(items.indexOf(text));
        index = i >= 0 ? i : (items.isEmpty() ? -1 : 0);
    }
    // Chooses the entry at pos, else the first entry.
    void ChoosePosition(int pos) { index = pos >= 0 && pos < count() ? pos : (items.isEmpty() ? -1 : 0); }
};
