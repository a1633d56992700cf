/*
 * Builds the encryption key dialog over CryptoKeyEditor: a key id combo that can only change
 * through its list, and a filtered key box. Choosing an id runs KeyIdChosen through RunRule. The
 * key text is read on pull and written back with SetBoxTextQuietly on push.
 */
#include "frm_x_emg_code.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

Frm_X_EMG_Code::Frm_X_EMG_Code(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_EMG_Code"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 21610 + i);
    }
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(90, 16, 120, 24);
    Label1[0]->setGeometry(0, 16, 60, 24);
    ComboBox1->setMaxVisibleItems(16);
    // Typed characters would pick an item by its first letters: the id is
    // only chosen from the list.
    ComboBox1->installEventFilter(this);
    // The popup view gets the filter too, because while the list is open key presses go to the
    // view rather than the combo.
    ComboBox1->view()->installEventFilter(this);
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int index) { RunRule([this, index] { editor_.KeyIdChosen(index); }); });

    txtText1[0] = new QLineEdit(this);
    txtText1[0]->setObjectName(QStringLiteral("txtText1_0"));
    txtText1[0]->setGeometry(90, 52, 500, 24);
    Label1[1]->setGeometry(0, 52, 60, 24);
    MakeFilteredBox(txtText1[0], CryptoKeyEditor::KeyFilter());
    setFixedSize(610, 130);
    PlaceButtons(92, 610);
}

bool Frm_X_EMG_Code::eventFilter(QObject* watched, QEvent* event) {
    // Printable keys above space are swallowed unless Ctrl is held. Typing "A" is dropped, while
    // arrows, Tab and Ctrl shortcuts still pass. Arrows carry empty text, and Tab's character is
    // below 32.
    if ((watched == ComboBox1 || watched == ComboBox1->view()) && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        // Space still opens the list.
        if (!text.isEmpty() && text.at(0).unicode() > 32 && !(k->modifiers() & Qt::ControlModifier)) return true;
    }
    // All other events, and other watched objects, go on to EditorBase's filter.
    return EditorBase::eventFilter(watched, event);
}

void Frm_X_EMG_Code::InitCaption() {
    PlaceLabel(Label1[0], ComboBox1);
    PlaceLabel(Label1[1], txtText1[0]);
}

void Frm_X_EMG_Code::PullControls() {
    editor_.KeyIdList.index = ComboBox1->currentIndex();
    editor_.KeyText = txtText1[0]->text();
}

void Frm_X_EMG_Code::PushControls() {
    ShowComboItems(ComboBox1, editor_.KeyIdList);
    SetBoxTextQuietly(txtText1[0], editor_.KeyText);
}
