/*
 * Provides helpers that show a ToneCombo's state in a combo box and turn a line edit into a
 * filtered free-text box.
 */
#include "signalling/forms/toneforms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/forms/boxes.h"
#include "signalling/fivetonedialog.h"

void ShowToneCombo(QComboBox* box, const ToneCombo& c, bool withVisibility) {
    // Signals stay blocked throughout, so showing the state fires none of the box's handlers.
    const QSignalBlocker block(box);
    bool same = box->count() == c.count();
    for (int i = 0; same && i < c.count(); ++i) same = box->itemText(i) == c.items[i];
    if (!same) {
        box->clear();
        box->addItems(c.items);
    }
    // An index of -1 leaves no entry chosen.
    if (box->currentIndex() != c.index) box->setCurrentIndex(c.index);
    box->setEnabled(c.enabled);
    // When isHidden equals visible, the shown state disagrees with the wanted one, and only then
    // is setVisible called.
    if (withVisibility && box->isHidden() == c.visible) box->setVisible(c.visible);
}

void MakeFreeTextBox(QLineEdit* box, const BoxFilter& filter) {
    MakeSelectOnFocus(box);
    if (filter.maxLength > 0) box->setMaxLength(filter.maxLength);
    // Setting the filtered text runs this handler again, and that second pass finds nothing to
    // drop.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, filter] {
        const QString kept = FilterText(filter, box->text());
        if (kept != box->text()) box->setText(kept);
    });
}
