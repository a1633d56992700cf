/*
 * Builds the radio-ID dialog over PersonEditor: an id number box and a name box, plus a hidden
 * combo that carries editor_.ColourIndex through every pull and push. Focus rules run through
 * RunRule: leaving the id box runs IdLostFocus, and entering the name box runs NameGotFocus.
 */
#include "frm_x_person.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

Frm_X_Person::Frm_X_Person(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_Person"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 20110 + i);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(150, 20 + 36 * i, 200, 24);
        Label1[i]->setGeometry(20, 20 + 36 * i, 120, 24);
    }
    LimitLength(Text1[0], PersonEditor::kIdMaxLength);
    LimitLength(Text1[1], PersonEditor::kNameMaxLength);
    MakeNumberBox(Text1[0], {nullptr, [this] { RunRule([this] { editor_.IdLostFocus(); }); }});
    // The id box has both a character limit and a byte limit, both set from kIdMaxLength.
    MakeByteLimited(Text1[0], PersonEditor::kIdMaxLength);
    MakeSelectOnFocus(Text1[1], {[this] { RunRule([this] { editor_.NameGotFocus(); }); }, nullptr});
    MakeByteLimited(Text1[1], PersonEditor::kNameMaxLength);

    // The colour code has no visible control; the hidden list carries it.
    Label2 = new QLabel(this);
    SetLangTag(Label2, 20101);
    Label2->hide();
    Combo1 = new QComboBox(this);
    // The items are 0 to 15 in order, so a combo index equals the colour code it stands for.
    for (int i = 0; i <= 15; ++i) Combo1->addItem(QString::number(i));
    Combo1->setGeometry(150, 92, 200, 24);
    Combo1->hide();

    setFixedSize(400, 140);
    // The buttons go at y 100, just below the two text rows at 20 and 56.
    PlaceButtons(100, 400);
    setTabOrder(Text1[0], Text1[1]);
}

void Frm_X_Person::InitCaption() {
    PlaceLabel(Label2, Combo1);
    for (int i = 0; i < 2; ++i) PlaceLabel(Label1[i], Text1[i]);
}

void Frm_X_Person::PullControls() {
    editor_.IdText = Text1[0]->text();
    editor_.NameText = Text1[1]->text();
    editor_.ColourIndex = Combo1->currentIndex();
}

void Frm_X_Person::PushControls() {
    SetBoxText(Text1[0], editor_.IdText);
    SetBoxText(Text1[1], editor_.NameText);
    // The index is set directly, with no rule run, because nothing can change the hidden combo
    // between push and pull.
    Combo1->setCurrentIndex(editor_.ColourIndex);
}
