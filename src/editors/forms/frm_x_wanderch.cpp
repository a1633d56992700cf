/*
 * Builds the roaming channel dialog and copies values between its boxes and the RoamChannelEditor
 * in editor_. The constructor makes three text boxes (receive, transmit, name) and two combo boxes
 * (colour code, time slot). The text boxes go on rows 0, 1 and 4, so the combos fill rows 2 and 3.
 * PullControls copies the boxes into the editor before a store. PushControls writes the editor
 * back into the boxes and hands the focus to the box FocusBox names, once.
 */
#include "frm_x_wanderch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

Frm_X_WanderCH::Frm_X_WanderCH(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_WanderCH"));
    // Rows from the top: receive, transmit, colour code, time slot, name.
    const int textRow[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(this);
        // Labels 0 and 1 take tags 21901 and 21902, while the name label takes 21905, because
        // 21903 and 21904 go to the combo labels below.
        SetLangTag(Label1[i], i < 2 ? 21901 + i : 21905);
        TextBox1[i] = new QLineEdit(this);
        TextBox1[i]->setObjectName(QStringLiteral("TextBox1_%1").arg(i));
        TextBox1[i]->setGeometry(190, 16 + 34 * textRow[i], 170, 24);
        Label1[i]->setGeometry(0, 16 + 34 * textRow[i], 100, 24);
    }
    for (int i = 0; i < 2; ++i) MakeFilteredBox(TextBox1[i], RoamChannelEditor::FreqFilter());
    MakeFilteredBox(TextBox1[2], RoamChannelEditor::NameFilter());
    LimitLength(TextBox1[2], RoamChannelEditor::kNameMaxLength);
    // The name box is capped twice at kNameMaxLength, by LimitLength and by MakeByteLimited.
    MakeByteLimited(TextBox1[2], RoamChannelEditor::kNameMaxLength);
    for (int j = 0; j < 2; ++j) {
        Label2[j] = new QLabel(this);
        SetLangTag(Label2[j], 21903 + j);
        Combo1[j] = new QComboBox(this);
        Combo1[j]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        Combo1[j]->setGeometry(190, 16 + 34 * (2 + j), 170, 24);
        Label2[j]->setGeometry(0, 16 + 34 * (2 + j), 100, 24);
    }
    // The tab order follows the rows on screen rather than creation order, so the name box comes
    // after both combos.
    setTabOrder(TextBox1[0], TextBox1[1]);
    setTabOrder(TextBox1[1], Combo1[0]);
    setTabOrder(Combo1[0], Combo1[1]);
    setTabOrder(Combo1[1], TextBox1[2]);
    setFixedSize(400, 230);
    PlaceButtons(190, 400);
}

void Frm_X_WanderCH::InitCaption() {
    for (int i = 0; i < 3; ++i) PlaceLabel(Label1[i], TextBox1[i]);
    for (int j = 0; j < 2; ++j) PlaceLabel(Label2[j], Combo1[j]);
}

void Frm_X_WanderCH::PullControls() {
    editor_.RxText = TextBox1[0]->text();
    editor_.TxText = TextBox1[1]->text();
    editor_.NameText = TextBox1[2]->text();
    editor_.ColourList.index = Combo1[0]->currentIndex();
    editor_.SlotList.index = Combo1[1]->currentIndex();
}

void Frm_X_WanderCH::PushControls() {
    SetBoxTextQuietly(TextBox1[0], editor_.RxText);
    SetBoxTextQuietly(TextBox1[1], editor_.TxText);
    SetBoxTextQuietly(TextBox1[2], editor_.NameText);
    ShowComboItems(Combo1[0], editor_.ColourList);
    ShowComboItems(Combo1[1], editor_.SlotList);
    // Only 0..2 index TextBox1; resetting FocusBox to -1 keeps a later push from moving the focus
    // again.
    if (editor_.FocusBox >= 0 && editor_.FocusBox < 3) {
        TextBox1[static_cast<size_t>(editor_.FocusBox)]->setFocus(Qt::OtherFocusReason);
        editor_.FocusBox = -1;
    }
}
