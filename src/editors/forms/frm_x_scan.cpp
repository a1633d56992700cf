/*
 * Builds the scan-list dialog: a name box, then a MemberControls block and eight option combos
 * inside Frame1, plus a hidden Combo1[0] and a hidden Combo2. Name edits, name focus, the member
 * and order buttons, and the mode and revert combos each run an editor rule through RunRule.
 * PushControls then refreshes the lists and combos. It also enables the two priority combos and
 * the whole frame from the editor's flags.
 */
#include "frm_x_scan.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"

Frm_X_Scan::Frm_X_Scan(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_Scan"));
    Label2 = new QLabel(this);
    SetLangTag(Label2, 20301);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(170, 14, 200, 24);
    LimitLength(Text1, ScanEditor::kNameMaxLength);
    MakeSelectOnFocus(Text1, {[this] { RunRule([this] { editor_.NameGotFocus(); }); }, nullptr});
    MakeByteLimited(Text1, ScanEditor::kNameMaxLength);
    connect(Text1, &QLineEdit::textChanged, this, [this] { RunRule([this] { editor_.NameChanged(); }); });

    // Frame1 parents the members and the options, so a single setEnabled on FrameEnabled turns
    // them all on or off.
    Frame1 = new QWidget(this);
    Frame1->setGeometry(0, 44, 680, 440);
    Members.Build(Frame1, 20, 0);
    SetLangTag(Members.Label3[0], 20302);
    SetLangTag(Members.Label3[1], 20303);
    connect(Members.CommandIn, &QPushButton::clicked, this, [this] { RunRule([this] { editor_.In(); }); });
    connect(Members.CommandOut, &QPushButton::clicked, this, [this] { RunRule([this] { editor_.Out(); }); });
    // Each order button passes its index 0 to 5 to Order.
    for (int i = 0; i < 6; ++i)
        connect(Members.Command_Order[i], &QPushButton::clicked, this,
                [this, i] { RunRule([this, i] { editor_.Order(i); }); });

    for (int i = 0; i < 9; ++i) {
        Label1[i] = new QLabel(Frame1);
        SetLangTag(Label1[i], 2402 + i);
        Combo1[i] = new QComboBox(Frame1);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // For i = 1 to 4, k is 0 to 3 and the combo sits in the left column at x 170, y 320 to
        // 410. For i = 5 to 8 it sits at x 500 on the same rows. Combo1[0] gets k = -1, so it
        // lands at 170, 320, but it is hidden.
        const int k = i - 1;  // Combo1(1)..(8) in two columns
        Combo1[i]->setGeometry(k < 4 ? 170 : 500, 320 + 30 * (k < 0 ? 0 : k % 4), 150, 24);
    }
    Combo1[0]->hide();
    Label1[0]->hide();
    // Two blank items give InitCaption two indexes to set language texts on.
    Combo1[0]->addItems({QString(), QString()});
    Combo2 = new QComboBox(this);
    Combo2->hide();
    // Only mode and revert have change rules. The other option combos are only read on pull.
    connect(Combo1[1], &QComboBox::activated, this, [this] { RunRule([this] { editor_.ModeChanged(); }); });
    connect(Combo1[4], &QComboBox::activated, this, [this] { RunRule([this] { editor_.RevertChanged(); }); });

    setFixedSize(680, 530);
    PlaceButtons(490, 680);
}

void Frm_X_Scan::InitCaption() {
    PlaceLabel(Label2, Text1);
    Combo1[0]->setItemText(0, GetLangText(2430));
    Combo1[0]->setItemText(1, GetLangText(2431));
    for (int i = 1; i < 9; ++i) PlaceLabel(Label1[i], Combo1[i]);
}

void Frm_X_Scan::PullControls() {
    editor_.NameText = Text1->text();
    Members.Pull(editor_.Lists);
    // The loop starts at 1, so Combo1[0] is never pulled or pushed.
    for (int i = 1; i < 9; ++i) editor_.Combo1List(i).index = Combo1[i]->currentIndex();
}

void Frm_X_Scan::PushControls() {
    SetBoxText(Text1, editor_.NameText);
    Members.Show(editor_.Lists);
    for (int i = 1; i < 9; ++i) ShowComboItems(Combo1[i], editor_.Combo1List(i));
    // Combo2 is filled from RevertFull on every push, even though it is never shown.
    SetComboItems(Combo2, editor_.RevertFull, -1);
    Combo1[2]->setEnabled(editor_.Pri1Enabled);
    Combo1[3]->setEnabled(editor_.Pri2Enabled);
    Frame1->setEnabled(editor_.FrameEnabled);
}
