/*
 * Builds the two-box address-book dialog over CBEditor: a number box and a name box, each limited
 * to the editor's maximum length. Pull and Push copy both texts between the boxes and NumberText
 * and NameText.
 */
#include "frm_x_cb.h"

#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"

Frm_X_CB::Frm_X_CB(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_CB"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 20410 + i);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(150, 20 + 36 * i, 200, 24);
    }
    LimitLength(Text1[0], CBEditor::kNumberMaxLength);
    LimitLength(Text1[1], CBEditor::kNameMaxLength);  // characters; no byte check
    // When the number box loses focus, NumberLostFocus runs through RunRule: the rule sees the
    // pulled values, its result is pushed back, and nothing runs while the boxes are being filled.
    MakeNumberBox(Text1[0], {nullptr, [this] { RunRule([this] { editor_.NumberLostFocus(); }); }});
    MakeSelectOnFocus(Text1[1]);
    setFixedSize(400, 140);
    PlaceButtons(100, 400);
    setTabOrder(Text1[0], Text1[1]);
}

void Frm_X_CB::InitCaption() {
    for (int i = 0; i < 2; ++i) PlaceLabel(Label1[i], Text1[i]);
}

void Frm_X_CB::PullControls() {
    editor_.NumberText = Text1[0]->text();
    editor_.NameText = Text1[1]->text();
}

void Frm_X_CB::PushControls() {
    SetBoxText(Text1[0], editor_.NumberText);
    SetBoxText(Text1[1], editor_.NameText);
}
