/*
 * Builds the zone dialog and copies the zone name and member lists between it and the ZoneEditor
 * in editor_. Only Text1[1] and the member controls carry data: Pull and Push touch nothing else,
 * and the other boxes and combos stay hidden.
 */
#include "frm_x_zone.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"

Frm_X_Zone::Frm_X_Zone(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_Zone"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 20210 + i);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Both text boxes get the same geometry, so the visible name box sits where the hidden one
        // would.
        Text1[i]->setGeometry(170, 14, 200, 24);
    }
    Text1[0]->hide();
    Label1[0]->hide();
    LimitLength(Text1[1], ZoneEditor::kNameMaxLength);
    // Focusing the name box calls editor_.NameGotFocus through RunRule.
    MakeSelectOnFocus(Text1[1], {[this] { RunRule([this] { editor_.NameGotFocus(); }); }, nullptr});
    MakeByteLimited(Text1[1], ZoneEditor::kNameMaxLength);
    for (int j = 0; j < 3; ++j) {
        Label2[j] = new QLabel(this);
        SetLangTag(Label2[j], 20220 + j);
        Label2[j]->hide();
        Combo1[j] = new QComboBox(this);
        Combo1[j]->hide();
    }
    // The hidden first combo gets the 16 items "0" to "15".
    for (int c = 0; c <= 15; ++c) Combo1[0]->addItem(QString::number(c));

    Members.Build(this, 20, 50);
    SetLangTag(Members.Label3[0], 20201);
    SetLangTag(Members.Label3[1], 20202);
    // The member buttons are wired to editor_.Lists, the same lists that Pull and Show copy.
    ConnectMemberButtons(Members, editor_.Lists);

    setFixedSize(620, 420);
    PlaceButtons(380, 620);
}

void Frm_X_Zone::InitCaption() { PlaceLabel(Label1[1], Text1[1]); }

void Frm_X_Zone::PullControls() {
    editor_.NameText = Text1[1]->text();
    Members.Pull(editor_.Lists);
}

void Frm_X_Zone::PushControls() {
    SetBoxText(Text1[1], editor_.NameText);
    Members.Show(editor_.Lists);
}
