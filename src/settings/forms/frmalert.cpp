/*
 * Builds the emergency alarm dialog: three group boxes (analog, digital and lone worker) in a
 * grid, above a bottom row holding the man-down check, its delay combo, the tone button and
 * OK/Cancel. Each control writes its change straight into logic_, an AlertSettings. Combo picks in
 * the analog and digital frames also call Refresh, which copies every combo state, box text and
 * check back from the logic. The constructor builds the controls, applies the language texts by
 * tag, loads the logic and shows it, in that order.
 */
#include "settings/forms/frmalert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/boxes.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "settings/forms/settingsboxes.h"

FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAlert"));
    BuildForm();
    // Form_Load: captions, lists, the working copy shown.
    ApplyFormLanguage(this);
    // Load runs after the texts are applied and before the first Refresh, which shows the loaded
    // values.
    logic_.Load();
    Refresh();
}

void FrmAlert::BuildForm() {
    SetLangTag(this, 2600);
    auto* outer = new QVBoxLayout(this);
    auto* frames = new QGridLayout;
    outer->addLayout(frames);

    for (int j = 0; j < 3; ++j) {
        Frame1[static_cast<size_t>(j)] = new QGroupBox(this);
        Frame1[static_cast<size_t>(j)]->setObjectName(QStringLiteral("Frame1_%1").arg(j));
        SetLangTag(Frame1[static_cast<size_t>(j)], 330200 + j);
    }
    // The analog frame goes top left and the lone-worker frame below it, aligned to the top; the
    // digital frame sits at the right, spanning both rows.
    frames->addWidget(Frame1[0], 0, 0);
    frames->addWidget(Frame1[2], 1, 0, Qt::AlignTop);
    frames->addWidget(Frame1[1], 0, 1, 2, 1);

    // Analog alarm: Label1(i) and Combo1(i), texts 2602 + i.
    QGridLayout* analog = NewRowGrid(Frame1[0]);
    for (int i = 0; i < 9; ++i) {
        Label1[static_cast<size_t>(i)] = NewLabel(Frame1[0], QStringLiteral("Label1_%1").arg(i), 2602 + i);
        Combo1[static_cast<size_t>(i)] = MakePickCombo(Frame1[0], QStringLiteral("Combo1_%1").arg(i), [this, i](int k) {
            logic_.PickCombo1(i, k);
            Refresh();
        });
        AddRow(analog, i, 0, Label1[static_cast<size_t>(i)], Combo1[static_cast<size_t>(i)]);
    }

    // Digital alarm: Combo2(0), (1), (3) .. (8), the contact number, the
    // receive-alarm check; Combo2(2), the ring, stays hidden.
    QGridLayout* digital = NewRowGrid(Frame1[1]);
    for (int i = 0; i < 9; ++i) {
        // Caption ids: row 0 uses 2602, row 1 uses 2609 and the rest use 20518 + i, so row 3 gets
        // 20521.
        const long id = i == 0 ? 2602 : i == 1 ? 2609 : 20518 + i;
        Label2[static_cast<size_t>(i)] = NewLabel(Frame1[1], QStringLiteral("Label2_%1").arg(i), id);
        Combo2[static_cast<size_t>(i)] = MakePickCombo(Frame1[1], QStringLiteral("Combo2_%1").arg(i), [this, i](int k) {
            logic_.PickCombo2(i, k);
            Refresh();
        });
    }
    for (int k = 0; k < AlertSettings::kTextCount; ++k) {
        // Caption ids are 20510 + k for k 0 to 2, then 30207 + k, so k = 3 gets 30210.
        Label3[static_cast<size_t>(k)] = NewLabel(Frame1[1], QStringLiteral("Label3_%1").arg(k), k <= 2 ? 20510 + k : 30207 + k);
        auto* box = new QLineEdit(Frame1[1]);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k));
        Text1[static_cast<size_t>(k)] = box;
        // The box is captured so each handler writes its own slot of logic_.Text1.
        connect(box, &QLineEdit::textChanged, this, [this, k, box] { logic_.Text1[static_cast<size_t>(k)] = box->text(); });
    }
    MakeNumberBox(Text1[0]);
    Check2 = new QCheckBox(Frame1[1]);
    Check2->setObjectName(QStringLiteral("Check2"));
    SetLangTag(Check2, 330250);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { logic_.Check2 = on; });
    int row = 0;
    // Display order is Combo2 rows 0, 1 and 3, the contact box, then rows 4 to 8. That fills grid
    // rows 0 to 8, so Check2 lands on row 9 with the stretch below it.
    for (int i : {0, 1, 3}) AddRow(digital, row++, 0, Label2[static_cast<size_t>(i)], Combo2[static_cast<size_t>(i)]);
    AddRow(digital, row++, 0, Label3[0], Text1[0]);
    for (int i : {4, 5, 6, 7, 8}) AddRow(digital, row++, 0, Label2[static_cast<size_t>(i)], Combo2[static_cast<size_t>(i)]);
    digital->addWidget(Check2, row++, 1);
    digital->setRowStretch(row, 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{Combo2[2], Label2[2]}) hidden->hide();
    // Only the contact box is shown. Boxes 1 and up stay hidden but still receive their text from
    // Refresh.
    for (int k = 1; k < AlertSettings::kTextCount; ++k) {
        Text1[static_cast<size_t>(k)]->hide();
        Label3[static_cast<size_t>(k)]->hide();
    }

    // Lone worker: Label4(j) and Combo3(j), texts 330220 + j.
    QGridLayout* lone = NewRowGrid(Frame1[2]);
    for (int j = 0; j < 3; ++j) {
        Label4[static_cast<size_t>(j)] = NewLabel(Frame1[2], QStringLiteral("Label4_%1").arg(j), 330220 + j);
        // Lone-worker picks do not call Refresh, and neither do Combo4 picks, so no other control
        // changes after them.
        Combo3[static_cast<size_t>(j)] = MakePickCombo(Frame1[2], QStringLiteral("Combo3_%1").arg(j), [this, j](int k) { logic_.PickCombo3(j, k); });
        AddRow(lone, j, 0, Label4[static_cast<size_t>(j)], Combo3[static_cast<size_t>(j)]);
    }

    // Man-down alarm, its delay, the tone patterns, OK and Cancel.
    auto* bottom = new QHBoxLayout;
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    SetLangTag(Check1, 30146);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { logic_.Check1 = on; });
    Label5 = NewLabel(this, QStringLiteral("Label5"), 30163);
    Combo4 = MakePickCombo(this, QStringLiteral("Combo4"), [this](int k) { logic_.PickCombo4(k); });
    Command_RB = new QPushButton(this);
    Command_RB->setObjectName(QStringLiteral("Command_RB"));
    Command_RB->setAutoDefault(false);
    SetLangTag(Command_RB, 30260);
    // A static call: nothing from this dialog or its logic is passed.
    connect(Command_RB, &QPushButton::clicked, this, [] { AlertSettings::TonesClick(); });
    bottom->addWidget(Check1);
    bottom->addSpacing(20);
    bottom->addWidget(Label5);
    bottom->addSpacing(7);
    bottom->addWidget(Combo4);
    bottom->addSpacing(20);
    bottom->addWidget(Command_RB);
    // OK runs logic_.Ok through the row helper, and the row takes stretch 1 to absorb the spare
    // width.
    bottom->addLayout(NewOkCancelRow(this, &CommandOK, &CommandCancel, [this] { logic_.Ok(); }), 1);
    outer->addLayout(bottom);
}

void FrmAlert::Refresh() {
    for (size_t i = 0; i < Combo1.size(); ++i) ShowComboState(Combo1[i], logic_.Combo1[i]);
    for (size_t i = 0; i < Combo2.size(); ++i) ShowComboState(Combo2[i], logic_.Combo2[i]);
    for (size_t j = 0; j < Combo3.size(); ++j) ShowComboState(Combo3[j], logic_.Combo3[j]);
    ShowComboState(Combo4, logic_.Combo4);
    for (size_t k = 0; k < Text1.size(); ++k) SetBoxTextQuietly(Text1[k], logic_.Text1[k]);
    // If setChecked changes the state, it fires toggled, which stores the same value back into the
    // logic.
    Check1->setChecked(logic_.Check1);
    Check2->setChecked(logic_.Check2);
}
