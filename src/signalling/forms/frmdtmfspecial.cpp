/*
 * Builds the DTMF special-call dialog around a DtmfSpecialCall it holds by value. Widget signals
 * copy the number text and the kind choice into that logic, and Refresh copies the logic's list,
 * number text and frame visibility back into the controls. Leaving the number box runs NumberLeft
 * and then Refresh, and choosing a kind runs SelectKind and then Refresh. OK copies the text once
 * more, passes the target settings to the logic when there is one, and accepts the dialog either
 * way.
 */
#include "signalling/forms/frmdtmfspecial.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/boxes.h"
#include "common/forms/dialogbuttons.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "editors/forms/editorbase.h"
#include "platform/forms/qtui.h"

FrmDTMFSpecial::FrmDTMFSpecial(DtmfSettings* target, QWidget* parent) : QDialog(parent), target_(target) {
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setWindowTitle(QStringLiteral("DTMF Special Call"));

    Label1 = new QLabel(OptionText(60064), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1_0"));
    MakeEnterMovesOn(Combo1);
    Frame1 = new QGroupBox(this);
    Label2 = new QLabel(OptionText(60076), Frame1);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The text is copied before NumberLeft so that the logic checks what the box shows. Refresh
    // then puts the logic's text back into the box.
    MakeFilteredBox(Text1, DtmfSpecialCall::NumberFilter(), {{}, [this] {
                        logic_.Text1 = Text1->text();
                        logic_.NumberLeft();
                        Refresh();
                    }});
    // The logic follows every keystroke, so it holds the typed number even when the box is never
    // left.
    connect(Text1, &QLineEdit::textChanged, this, [this] { logic_.Text1 = Text1->text(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        logic_.SelectKind(index);
        Refresh();
    });

    QHBoxLayout* buttons = MakeOkCancelRow(this, CommandOK, CommandCancel);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);

    // Each label stands 100 twips left of its control.
    auto* kind = new QHBoxLayout;
    kind->setSpacing(7);
    kind->addStretch(1);
    kind->addWidget(Label1);
    kind->addWidget(Combo1);
    auto* number = new QHBoxLayout(Frame1);
    number->setSpacing(7);
    number->addStretch(1);
    number->addWidget(Label2);
    number->addWidget(Text1);
    // The box is four characters wide plus a 16 pixel margin, and the kind list is made at least
    // as wide as the box.
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    Combo1->setMinimumWidth(Text1->width());
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(kind);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);
    // A fixed size that leaves the title bar room for the caption.
    outer->addStrut(platform::WidthForTitle(windowTitle()));
    // SetFixedSize sizes the dialog to its layout's hint and stops the user from resizing it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    ApplyFormLanguage(this);
    SetOkCancelText(this);
    // This first Refresh fills the kind list and sets the number box and the frame from the
    // logic's starting state.
    Refresh();
}

void FrmDTMFSpecial::Refresh() {
    ShowComboItems(Combo1, logic_.Combo1);
    SetBoxTextQuietly(Text1, logic_.Text1);
    Frame1->setVisible(logic_.FrameShown);
}

void FrmDTMFSpecial::CommandOK_Click() {
    // The text is taken once more here so that Ok works on exactly what the box shows. With no
    // target, nothing is written but the dialog still closes.
    logic_.Text1 = Text1->text();
    if (target_) logic_.Ok(*target_);
    accept();
}
