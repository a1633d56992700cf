/*
 * Builds the encryption code dialog: an id box and a key box, each with its own filter and focus
 * rules run through RunRule. PushControls fits the key box's length limit to editor_.KeyMaxLength
 * before it shows the key text.
 */
#include "frm_x_emg_code1.h"

#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"

Frm_X_EMG_Code1::Frm_X_EMG_Code1(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_EMG_Code1"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 21610 + i);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(90, 16 + 36 * i, i == 0 ? 80 : 280, 24);
        Label1[i]->setGeometry(0, 16 + 36 * i, 60, 24);
    }
    // The id box has only a leave rule. The key box runs one rule on gaining focus and one on
    // losing it, in that slot order.
    MakeFilteredBox(Text1[0], CryptoCodeEditor::IdFilter(),
                    {nullptr, [this] { RunRule([this] { editor_.IdLostFocus(); }); }});
    MakeFilteredBox(Text1[1], CryptoCodeEditor::KeyFilter(),
                    {[this] { RunRule([this] { editor_.KeyGotFocus(); }); },
                     [this] { RunRule([this] { editor_.KeyLostFocus(); }); }});
    setFixedSize(420, 130);
    PlaceButtons(92, 420);
}

void Frm_X_EMG_Code1::InitCaption() {
    for (int i = 0; i < 2; ++i) PlaceLabel(Label1[i], Text1[i]);
}

void Frm_X_EMG_Code1::PullControls() {
    editor_.IdText = Text1[0]->text();
    editor_.KeyText = Text1[1]->text();
}

void Frm_X_EMG_Code1::PushControls() {
    SetBoxTextQuietly(Text1[0], editor_.IdText);
    // Empty first, so that a shorter limit never cuts the text to show.
    if (Text1[1]->maxLength() != editor_.KeyMaxLength) {
        SetBoxTextQuietly(Text1[1], QString());
        // The limit changes only when it differs, so the box is emptied only on a real change.
        Text1[1]->setMaxLength(editor_.KeyMaxLength);
    }
    // The key is set after the new limit, so a limit raised from 16 to 32 lets a 32-character key
    // show in full.
    SetBoxTextQuietly(Text1[1], editor_.KeyText);
}
