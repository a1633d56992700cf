#pragma once
// A drop-down list of a signalling dialog without its widget: the items and
// the selected item. Picking an item by code works as a user's pick does, so
// the dialog's click rules run the same way for both.
#include <QString>
#include <QStringList>

struct ChoiceList {
    QStringList Items;
    int Sel = -1;  // -1 none

    // The selected item's text; "" when none is selected.
    QString Text() const { return Sel >= 0 && Sel < Items.size() ? Items[Sel] : QString(); }
    // The selection as a stored index: 0 when none is selected.
    int Index() const { return Sel >= 0 && Sel < Items.size() ? Sel : 0; }
    // The item equal to text, else item 0 (-1 for an empty list).
    int Find(const QString& text) const {
        const int i = static_cast<int>(Items.indexOf(text));
        return i >= 0 ? i : (Items.isEmpty() ? -1 : 0);
    }
    // Item i when it exists, else item fallback.
    int At(int i, int fallback) const { return i >= 0 && i < Items.size() ? i : fallback; }
};
