/*
 * Builds dialogs whose check boxes show and edit stored feature flags, plus a one-box tool-mode
 * dialog. FrmFlagsBase makes one box per flag of its FeatureFlagsEdit, an optional label above
 * them and an OK/Cancel row; a derived constructor sets the captions and then calls Finish, which
 * loads the stored flags into the boxes. OK commits the box states in box order and accepts.
 * Frm_ToolMode reads and commits a single state through ToolModeEdit and keeps fixed English
 * texts.
 */
#include "common/forms/frm_featureflags.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/dialogbuttons.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"

// The label comes from the caller so that it is laid out above the boxes; the base takes it over
// as a child.
FrmFlagsBase::FrmFlagsBase(FeatureFlagsEdit edit, QLabel* label, QWidget* parent) : QDialog(parent), edit_(edit) {
    auto* layout = new QVBoxLayout(this);
    if (label) {
        label->setParent(this);
        layout->addWidget(label);
    }
    for (int i = 0; i < edit_.count(); ++i) {
        auto* box = new QCheckBox(this);
        // Boxes are named Check1_0, Check1_1 and so on, in flag order.
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1.push_back(box);
        layout->addWidget(box);
    }
    // The row fills CommandOK and CommandCancel, which the connect below uses, so it must come
    // first.
    layout->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel, {.okOnEnter = true}));
    connect(CommandOK, &QPushButton::clicked, this, &FrmFlagsBase::OnOk);
}

void FrmFlagsBase::Finish() {
    SetOkCancelText(this);
    const std::vector<bool> on = edit_.Load();
    // The vector from Load is read by box position and needs at least one entry per box.
    for (size_t i = 0; i < Check1.size(); ++i) Check1[i]->setChecked(on[i]);
}

void FrmFlagsBase::OnOk() {
    std::vector<bool> ticked;
    for (QCheckBox* b : Check1) ticked.push_back(b->isChecked());
    edit_.Commit(ticked);
    accept();
}

Frm_Extended::Frm_Extended(QWidget* parent)
    : FrmFlagsBase(FeatureFlagsEdit::Extended(), new QLabel, parent) {
    setObjectName(QStringLiteral("Frm_Extended"));
    // The label handed to the base is not kept there, so it is found again among the children.
    Label1 = findChild<QLabel*>();
    Label1->setObjectName(QStringLiteral("Label1"));
    setWindowTitle(GetLangText(29300));
    Label1->setText(GetLangText(12005));
    // One text number per box, by index; five entries, so the dialog may hold at most five boxes.
    const long ids[] = {10504, 10506, 10507, 10508, 10509};
    for (size_t i = 0; i < Check1.size(); ++i) Check1[i]->setText(GetLangText(ids[i]));
    Finish();
}

Frm_Annex::Frm_Annex(QWidget* parent) : FrmFlagsBase(FeatureFlagsEdit::Annex(), nullptr, parent) {
    setObjectName(QStringLiteral("Frm_Annex"));
    setWindowTitle(GetLangText(29310));
    // The function names are the same in every language.
    const char* names[] = {"GPS", "Bluetooth", "500 Hours Record", "Vibration", "Ana APRS", "Digi Ana APRS"};
    for (size_t i = 0; i < Check1.size(); ++i) Check1[i]->setText(QLatin1String(names[i]));
    Finish();
}

Frm_ToolMode::Frm_ToolMode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_ToolMode"));
    // This dialog shows its designed texts in every language.
    setWindowTitle(QStringLiteral("Mode Select"));
    Check1 = new QCheckBox(QStringLiteral("Contacts name is not unique    Channel name is not unique"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // The box starts from the stored state; only OK writes it back.
    Check1->setChecked(ToolModeEdit::InitialState());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel, {.okOnEnter = true}));
    // These captions replace whatever the button row set.
    CommandOK->setText(QStringLiteral("&OK"));
    CommandCancel->setText(QStringLiteral("&Cancel"));
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        ToolModeEdit::Commit(Check1->isChecked());
        accept();
    });
}
