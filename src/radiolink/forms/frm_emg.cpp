/*
 * Shows two read-only information dialogs. FrmEMG lays out the fields of the radio's embedded
 * information. ShowByData fills them from the view that BuildEmgView makes of RadioInfoData,
 * RadioFwVersion and LanguageNo, and calling it again reads those values anew. Frm_Normal builds
 * five labelled rows once from BuildNormalTexts, and row 1 is a two-line box for the band. The
 * user can edit nothing: the edits are read-only and the model combo box is disabled.
 */
#include "radiolink/forms/frm_emg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "radiolink/commstate.h"
#include "radiolink/radioinfo.h"

namespace {
// Creates a line edit that only displays a value.
QLineEdit* ReadOnlyLine(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}
QPlainTextEdit* ReadOnlyBox(QWidget* parent, int lines) {
    auto* e = new QPlainTextEdit(parent);
    e->setReadOnly(true);
    // The height fits exactly the given number of text lines plus 12 pixels; for example, a line
    // spacing of 16 with 3 lines gives 60 pixels.
    e->setFixedHeight(e->fontMetrics().lineSpacing() * lines + 12);
    return e;
}
}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEMG"));
    // Only these nine slots get a line edit; the other entries of Text1 stay null, and ShowByData
    // checks for that before setting text.
    for (int i : {0, 1, 2, 3, 6, 9, 10, 11, 14}) Text1[i] = ReadOnlyLine(this);
    Combo1[0] = new QComboBox(this);
    Combo1[0]->setEnabled(false);
    Combo1[1] = new QComboBox(this);
    // The band item list is kept but hidden; the band is shown as text in Text2.
    Combo1[1]->setVisible(false);
    Text2 = ReadOnlyBox(this, 2);
    Text4 = ReadOnlyBox(this, 3);
    CommandClose = new QPushButton(GetLangText(90002), this);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    // Every label is created here; their texts are set in ShowByData.
    for (auto& l : Labels) l = new QLabel(this);
    // These two texts are shown by others: the description's label takes its
    // second line, the dealer frame's title the dealer caption.
    Labels[kEmgRepair2]->hide();
    Labels[kEmgDealer]->hide();
    Dealer = new QGroupBox(this);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(Labels[kEmgAreaCode], Text1[0]);
    form->addRow(Labels[kEmgManufacture], Text1[6]);
    form->addRow(Labels[kEmgModel], Combo1[0]);
    form->addRow(Labels[kEmgBand], Text2);
    form->addRow(Labels[kEmgVersion], Text1[14]);
    form->addRow(Labels[kEmgSerial], Text1[1]);
    form->addRow(Labels[kEmgProduced], Text1[2]);
    form->addRow(Labels[kEmgRepairDate], Text1[3]);
    form->addRow(Labels[kEmgRepair1], Text4);
    // The stock, sale and seller rows sit inside the dealer group box, whose title is set in
    // ShowByData.
    auto* dform = new QFormLayout(Dealer);
    dform->setLabelAlignment(Qt::AlignRight);
    dform->addRow(Labels[kEmgStock], Text1[9]);
    dform->addRow(Labels[kEmgSell], Text1[10]);
    dform->addRow(Labels[kEmgSeller], Text1[11]);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(Dealer);
    lay->addWidget(CommandClose, 0, Qt::AlignRight);
    // Fills the fields once at construction; later calls refresh them.
    ShowByData();
}

void FrmEMG::ShowByData() {
    const EmgView v = BuildEmgView(RadioInfoData, RadioFwVersion, LanguageNo);
    setWindowTitle(v.caption);
    for (int i = 0; i < kEmgLabelCount; ++i)
        if (i != kEmgRepair2 && i != kEmgDealer) Labels[i]->setText(v.labels[i]);
    // The repair description's label has two lines; the second is empty in Chinese.
    Labels[kEmgRepair1]->setText(v.labels[kEmgRepair1] + QLatin1Char('\n') + v.labels[kEmgRepair2]);
    Dealer->setTitle(v.labels[kEmgDealer]);
    Combo1[0]->clear();
    Combo1[0]->addItems(v.modelItems);
    Combo1[0]->setCurrentIndex(v.modelIndex);
    Combo1[1]->clear();
    Combo1[1]->addItems(v.bandItems);
    Combo1[1]->setCurrentIndex(v.bandIndex);
    // Windows line ends in the band text become plain LF for the plain-text box.
    Text2->setPlainText(QString(v.bandText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Null slots of Text1 are skipped, so the view's texts 4, 5, 7, 8, 12 and 13 are not shown
    // through Text1.
    for (int i = 0; i < 15; ++i)
        if (Text1[i]) Text1[i]->setText(v.text[i]);
    // Slot 4 of the view has no line edit; its text goes to the repair description box.
    Text4->setPlainText(v.text[4]);
}

Frm_Normal::Frm_Normal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Normal"));
    setWindowTitle(GetLangText(30000));
    // The code below reads indexes 0 to 4, so BuildNormalTexts must return at least five strings.
    const QStringList texts = BuildNormalTexts(NormalInfoProvider());
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    BandBox = ReadOnlyBox(this, 2);
    for (int i = 0; i < 5; ++i) {
        // The row labels use language texts 30010 to 30014 in order.
        Label1[i] = new QLabel(GetLangText(30010 + i), this);
        // Row 1 uses BandBox in place of a line edit, so Text1[1] stays null.
        if (i == 1) {
            BandBox->setPlainText(QString(texts[1]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            form->addRow(Label1[i], BandBox);
            continue;
        }
        Text1[i] = ReadOnlyLine(this);
        Text1[i]->setText(texts[i]);
        form->addRow(Label1[i], Text1[i]);
    }
    CommandClose = new QPushButton(GetLangText(90002), this);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(CommandClose, 0, Qt::AlignRight);
}
