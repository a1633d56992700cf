/*
 * Builds the digital-contact dialog and moves data between its widgets and the editor_ from the
 * EditorForm base. PullControls copies box texts and combo indexes into the editor. PushControls
 * writes the editor's values back, shows or hides the five optional texts and lays the rows out
 * again. Widgets are placed by row number through RowTop, so screen order differs from array
 * order: the name, Text1[1], sits above the number, Text1[0]. Focus and combo actions reach the
 * editor's rules only through RunRule.
 */
#include "frm_x_contact.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

Frm_X_Contact::Frm_X_Contact(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_Contact"));
    // Rows: name, call type, number, ring, then the optional texts that are
    // shown (LayoutRows), then the buttons.
    for (int i = 0; i < 7; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 20510 + i);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->resize(kBoxWidth, kRowHeight);
    }
    // The name takes row 0 and the number row 2 (y = 16 + 32 * 2 = 80), leaving row 1 for the call
    // type combo between them.
    Text1[1]->move(kBoxLeft, RowTop(0));
    Text1[0]->move(kBoxLeft, RowTop(2));
    LimitLength(Text1[0], ContactEditor::kNumberMaxLength);
    LimitLength(Text1[1], ContactEditor::kNameMaxLength);
    // The k + 2 offset maps Text1[2..6] onto kExtraMaxLength[0..4], so the city box uses entry 0.
    for (int k = 0; k < 5; ++k) LimitLength(Text1[k + 2], ContactEditor::kExtraMaxLength[static_cast<size_t>(k)]);
    // Only the number box has a leave-focus rule. The first callback slot, for gaining focus,
    // stays empty.
    MakeNumberBox(Text1[0], {nullptr, [this] { RunRule([this] { editor_.NumberLostFocus(); }); }});
    for (int i = 1; i < 7; ++i) {
        MakeSelectOnFocus(Text1[i]);
        // Index 1 is the name and takes the name limit. For the others i - 2 picks the entry, so i
        // = 3 uses kExtraMaxLength[1].
        MakeByteLimited(Text1[i], i == 1 ? ContactEditor::kNameMaxLength
                                         : ContactEditor::kExtraMaxLength[static_cast<size_t>(i - 2)]);
    }
    for (int j = 0; j < 2; ++j) {
        Label2[j] = new QLabel(this);
        SetLangTag(Label2[j], 20520 + j);
        Combo1[j] = new QComboBox(this);
        Combo1[j]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
    }
    Combo1[1]->setGeometry(kBoxLeft, RowTop(1), kBoxWidth, kRowHeight);
    Combo1[0]->setGeometry(kBoxLeft, RowTop(3), kBoxWidth, kRowHeight);
    // Only the call type combo runs a rule when changed. The ring combo is only read on pull.
    connect(Combo1[1], &QComboBox::activated, this, [this] { RunRule([this] { editor_.CallTypeChanged(); }); });

    setTabOrder(Text1[1], Combo1[1]);
    setTabOrder(Combo1[1], Text1[0]);
    setTabOrder(Text1[0], Combo1[0]);
    LayoutRows();
    setTabOrder(Combo1[0], Text1[2]);
    // Tab order follows the screen rows: name, call type, number, ring, then the optional texts.
    for (int i = 2; i < 6; ++i) setTabOrder(Text1[i], Text1[i + 1]);
}

void Frm_X_Contact::InitCaption() {
    for (int i = 0; i < 7; ++i) PlaceLabel(Label1[i], Text1[i]);
    for (int j = 0; j < 2; ++j) PlaceLabel(Label2[j], Combo1[j]);
}

void Frm_X_Contact::LayoutRows() {
    // Row 4 is the first row after the four fixed ones, and hidden texts take no row. With two
    // texts shown, the buttons sit at RowTop(6) + 8 = 216 and the form is 216 + 24 + 14 = 254
    // high.
    int row = 4;
    for (int k = 2; k < 7; ++k) {
        if (Text1[k]->isHidden()) continue;
        Text1[k]->move(kBoxLeft, RowTop(row++));
        PlaceLabel(Label1[k], Text1[k]);
    }
    const int buttons = RowTop(row) + 8;
    setFixedSize(kFormWidth, buttons + kRowHeight + 14);
    PlaceButtons(buttons, kFormWidth);
}

void Frm_X_Contact::PullControls() {
    editor_.NumberText = Text1[0]->text();
    editor_.NameText = Text1[1]->text();
    for (int k = 0; k < 5; ++k) editor_.Extra[static_cast<size_t>(k)] = Text1[k + 2]->text();
    editor_.RingList.index = Combo1[0]->currentIndex();
    editor_.CallTypeList.index = Combo1[1]->currentIndex();
}

void Frm_X_Contact::PushControls() {
    SetBoxText(Text1[0], editor_.NumberText);
    SetBoxText(Text1[1], editor_.NameText);
    for (int k = 0; k < 5; ++k) {
        SetBoxText(Text1[k + 2], editor_.Extra[static_cast<size_t>(k)]);
        // A hidden text still carries its stored value through a save.
        const bool shown = editor_.ExtraVisible[static_cast<size_t>(k)];
        Text1[k + 2]->setVisible(shown);
        Label1[k + 2]->setVisible(shown);
    }
    // The layout is redone after the visibility changes so that the shown rows close up with no
    // gaps.
    LayoutRows();
    ShowComboItems(Combo1[0], editor_.RingList);
    ShowComboItems(Combo1[1], editor_.CallTypeList);
    // The enabled states come from the editor on every push, after its rules have run.
    Combo1[0]->setEnabled(editor_.RingEnabled);
    Text1[0]->setEnabled(editor_.NumberEnabled);
}
