/*
 * Builds the APRS dialog from four parts: the analog beacon group, a row of general combos, the
 * two position tabs, and the digital report column, with OK and Cancel below. Each combo pick, box
 * edit, box exit and tab change goes to logic_ (APRSSettings). Refresh then writes the logic's
 * whole state back into every combo, box and the tab widget, because one rule may change controls
 * other than the one acted on. Combo i is captioned 29930 + i and box i 29910 + i.
 */
#include "settings/forms/frm_aprs.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/forms/boxes.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "settings/forms/settingsboxes.h"

Frm_APRS::Frm_APRS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_APRS"));
    BuildForm();
    // Form_Load: captions, lists, every control from the data.
    ApplyFormLanguage(this);
    // The eight report rows are labelled 1 to 8.
    for (int i = 0; i < APRSSettings::kReportCount; ++i) Label4[static_cast<size_t>(i)]->setText(QString::number(i + 1));
    // A short box is at least as wide as its longest number.
    for (int i = 0; i < APRSSettings::kTextCount; ++i) {
        QLineEdit* box = Text1[static_cast<size_t>(i)];
        // A box's width comes from its maximum length, never less than 5 characters. A 3-character
        // box gets the width of "00000" plus 16 px. Boxes longer than 12 characters get no minimum
        // and take what the layout gives.
        const int chars = std::max(APRSSettings::TextFilter(i).maxLength, 5);
        if (chars <= 12) box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16);
    }
    // The path box shows a path of its full 20 characters whole.
    Text1[3]->setMinimumWidth(Text1[3]->fontMetrics().horizontalAdvance(QStringLiteral("WIDE1-1,WIDE2-1,WIDE")) + 16);
    // Load fills the logic from APRSData with the click rules quiet; Refresh then shows the result
    // in the controls.
    logic_.Load();
    Refresh();
}

void Frm_APRS::MakeCombo1(int i, QWidget* parent) {
    Label1[static_cast<size_t>(i)] = NewLabel(parent, QStringLiteral("Label1_%1").arg(i), 29930 + i);
    // A pick may change other combos, boxes or the tab, so every pick ends in a full Refresh.
    Combo1[static_cast<size_t>(i)] = MakePickCombo(parent, QStringLiteral("Combo1_%1").arg(i), [this, i](int k) {
        logic_.PickCombo1(i, k);
        Refresh();
    });
}

void Frm_APRS::MakeText1(int i, QWidget* parent) {
    Label2[static_cast<size_t>(i)] = NewLabel(parent, QStringLiteral("Label2_%1").arg(i), 29910 + i);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[static_cast<size_t>(i)] = box;
    // The box's text as it stands once every change handler has run.
    connect(box, &QLineEdit::textChanged, this, [this, i, box] { logic_.SetText(i, box->text()); });
    auto leave = [this, i] {
        // Leaving the frequency box for OK or Cancel runs no check: OK checks
        // it itself, so its warning shows once and the click on OK is not
        // lost under the message; Cancel discards the text.
        QWidget* next = QApplication::focusWidget();
        if (i == 0 && next && (next == CommandOK || next == CommandCancel)) return;
        logic_.LeaveText(i);
        Refresh();
    };
    // The filter of box i limits keys and length. Only the leave handler is given; the first
    // handler is left empty.
    MakeFilteredBox(box, APRSSettings::TextFilter(i), {nullptr, leave});
}

void Frm_APRS::BuildForm() {
    SetLangTag(this, 29900);
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);

    // The work mode stays hidden.
    MakeCombo1(0, this);
    // Combo 0 is hidden, and Refresh afterwards sets only its label's visibility from the logic's
    // visible flag.
    Label1[0]->hide();
    Combo1[0]->hide();

    // Analog beacon.
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    SetLangTag(Frame3, 29901);
    left->addWidget(Frame3);
    // The beacon frame holds combos 1, 2, 3, 4, 7, 13, 14 and 16 and boxes 0–6; they are created
    // by index, not in display order.
    for (int i : {1, 2, 3, 4, 7, 13, 14, 16}) MakeCombo1(i, Frame3);
    for (int i = 0; i <= 6; ++i) MakeText1(i, Frame3);
    QGridLayout* beacon = NewRowGrid(Frame3);
    const std::array<std::pair<QLabel*, QWidget*>, 14> cells{{
        {Label2[0], Text1[0]}, {Label1[1], Combo1[1]},
        {Label1[2], Combo1[2]}, {Label1[3], Combo1[3]},
        {Label1[4], Combo1[4]}, {Label1[16], Combo1[16]},
        {Label2[1], Text1[1]}, {Label1[13], Combo1[13]},
        {Label2[2], Text1[2]}, {Label1[14], Combo1[14]},
        {Label2[3], Text1[3]}, {Label1[7], Combo1[7]},
        {Label2[4], Text1[4]}, {Label2[5], Text1[5]},
    }};
    // Two cells go on each row: cell n goes to row n / 2, pair n % 2. Cell 5 (combo 16) lands on
    // row 2, second pair, and the 14 cells fill rows 0 to 6.
    for (size_t n = 0; n < cells.size(); ++n) AddRow(beacon, static_cast<int>(n / 2), static_cast<int>(n % 2), cells[n].first, cells[n].second);
    Label2[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    beacon->addWidget(Label2[6], 7, 0);
    // The comment box takes row 7 alone, spanning columns 1 to 3.
    beacon->addWidget(Text1[6], 7, 1, 1, 3);

    // Timing, fixed beacon, power; then the position.
    auto* general = new QWidget(this);
    QGridLayout* generalGrid = NewRowGrid(general);
    generalGrid->setContentsMargins(0, 0, 0, 0);
    for (int i : {5, 6, 8, 15}) MakeCombo1(i, general);
    AddRow(generalGrid, 0, 0, Label1[5], Combo1[5]);
    AddRow(generalGrid, 0, 1, Label1[6], Combo1[6]);
    AddRow(generalGrid, 1, 0, Label1[8], Combo1[8]);
    AddRow(generalGrid, 1, 1, Label1[15], Combo1[15]);
    left->addWidget(general);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* tab0 = new QWidget(SSTab1);
    auto* tab1 = new QWidget(SSTab1);
    // Tab 0 (degrees and minutes) holds combos 9–12 and boxes 7–8, and tab 1 (decimal degrees)
    // holds boxes 9–10 and combos 17–18.
    for (int i : {9, 10, 11, 12}) MakeCombo1(i, tab0);
    for (int i : {7, 8}) MakeText1(i, tab0);
    for (int i : {17, 18}) MakeCombo1(i, tab1);
    for (int i : {9, 10}) MakeText1(i, tab1);
    QGridLayout* dm = NewRowGrid(tab0);
    AddRow(dm, 0, 0, Label1[9], Combo1[9]);
    AddRow(dm, 0, 1, Label2[7], Text1[7]);
    AddRow(dm, 0, 2, Label1[10], Combo1[10]);
    AddRow(dm, 1, 0, Label1[11], Combo1[11]);
    AddRow(dm, 1, 1, Label2[8], Text1[8]);
    AddRow(dm, 1, 2, Label1[12], Combo1[12]);
    QGridLayout* dd = NewRowGrid(tab1);
    AddRow(dd, 0, 0, Label2[9], Text1[9]);
    AddRow(dd, 0, 1, Label1[17], Combo1[17]);
    AddRow(dd, 1, 0, Label2[10], Text1[10]);
    AddRow(dd, 1, 1, Label1[18], Combo1[18]);
    // The tab captions are fixed format patterns, not language texts.
    SSTab1->addTab(tab0, QStringLiteral("ddd.mm.mm"));
    SSTab1->addTab(tab1, QStringLiteral("ddd.ddddd"));
    left->addWidget(SSTab1);
    left->addStretch();
    // The logic converts the tab being left into the other; Refresh then shows the converted boxes
    // and combos.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        logic_.SelectTab(tab);
        Refresh();
    });

    // Digital reports: eight channels with their slots, call type, upload.
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    SetLangTag(Frame4, 29902);
    columns->addWidget(Frame4);
    QGridLayout* reports = NewRowGrid(Frame4);
    for (int c = 0; c < 3; ++c) {
        // All three column headings use the same language text 29925.
        Label3[static_cast<size_t>(c)] = NewLabel(Frame4, QStringLiteral("Label3_%1").arg(c), 29925);
        reports->addWidget(Label3[static_cast<size_t>(c)], 0, c);
    }
    for (int i = 0; i < APRSSettings::kReportCount; ++i) {
        const size_t s = static_cast<size_t>(i);
        Label4[s] = new QLabel(Frame4);
        Label4[s]->setObjectName(QStringLiteral("Label4_%1").arg(i));
        Label4[s]->setAlignment(Qt::AlignCenter);
        Combo2[s] = MakePickCombo(Frame4, QStringLiteral("Combo2_%1").arg(i), [this, i](int k) { logic_.PickCombo2(i, k); });
        Combo3[s] = MakePickCombo(Frame4, QStringLiteral("Combo3_%1").arg(i), [this, i](int k) { logic_.PickCombo3(i, k); });
        reports->addWidget(Label4[s], i + 1, 0);
        reports->addWidget(Combo2[s], i + 1, 1);
        reports->addWidget(Combo3[s], i + 1, 2);
    }
    MakeCombo1(19, Frame4);
    MakeText1(11, Frame4);
    QGridLayout* call = NewRowGrid(nullptr);
    AddRow(call, 0, 0, Label1[19], Combo1[19]);
    AddRow(call, 1, 0, Label2[11], Text1[11]);
    // The call type and upload rows sit in row 9 below the eight report rows, spanning all three
    // columns; row 10 takes any spare height.
    reports->addLayout(call, APRSSettings::kReportCount + 1, 0, 1, 3);
    reports->setRowStretch(APRSSettings::kReportCount + 2, 1);

    outer->addLayout(NewOkCancelRow(this, &CommandOK, &CommandCancel, [this] { logic_.Ok(); }));
}

void Frm_APRS::Refresh() {
    // Combos are shown first, then boxes and their enabled state, then the tab widget.
    for (size_t i = 0; i < Combo1.size(); ++i) ShowComboState(Combo1[i], logic_.Combo1[i]);
    for (size_t i = 0; i < Combo2.size(); ++i) {
        ShowComboState(Combo2[i], logic_.Combo2[i]);
        ShowComboState(Combo3[i], logic_.Combo3[i]);
    }
    Label1[0]->setVisible(logic_.Combo1[0].visible);
    for (size_t i = 0; i < Text1.size(); ++i) {
        // Every box is rewritten from the logic on each refresh, so a rule that reformats or
        // clears a box's text shows at once.
        SetBoxTextQuietly(Text1[i], logic_.Text1[i]);
        Text1[i]->setEnabled(logic_.textEnabled[i]);
    }
    SSTab1->setEnabled(logic_.tabEnabled);
}
