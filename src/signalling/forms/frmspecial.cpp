/*
 * Lays out the special-call builder dialog over a SpecialCallBuilder that is bound to the 5-tone
 * dialog's state, and keeps the widgets and the builder in step. Picks in the lists go straight to
 * the builder. Typed text reaches the builder only through Pull, which runs before a kind change,
 * before a called-ID check and before OK. Refresh then shows the builder's lists, texts,
 * code-number caption and frame visibility. The constructor sets the fixed captions, loads the
 * builder, and only then refreshes and sizes the two frames.
 */
#include "signalling/forms/frmspecial.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/boxes.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "platform/forms/qtui.h"
#include "common/forms/dialogbuttons.h"

FrmSpecial::FrmSpecial(FiveToneDialog& fiveTone, QWidget* parent) : QDialog(parent), logic_(fiveTone) {
    setObjectName(QStringLiteral("FrmSpecial"));
    auto* outer = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        outer->addWidget(Label1[i], i, 0, Qt::AlignRight);
        outer->addWidget(Combo1[i], i, 1);
    }
    // A number pick changes nothing else that is shown, so no Refresh follows it.
    connect(Combo1[0], &QComboBox::activated, this, [this](int idx) { logic_.UserPickNumber(idx); });
    connect(Combo1[1], &QComboBox::activated, this, [this](int idx) {
        // Pull has to come first because Refresh rewrites the boxes from the builder. Without it,
        // text typed before switching kind would be lost.
        Pull();
        logic_.UserPickKind(idx);
        Refresh();
    });

    // The message and ANI frames share one place; at most one is shown.
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    for (int i = 0; i < 2; ++i) {
        QGroupBox* frame = i == 0 ? Frame2 : Frame4;
        Label2[i] = new QLabel(frame);
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Leaving a called-ID box runs the length check for that box's index: 0 in the message
        // frame, 1 in the ANI frame.
        MakeFilteredBox(Text1[i], SpecialCallBuilder::CalledIdFilter(), {nullptr, [this, i] { LeaveCalledIdBox(i); }});
    }
    Label3 = new QLabel(Frame2);
    Text2 = new QLineEdit(Frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    MakeFilteredBox(Text2, SpecialCallBuilder::MessageFilter());
    Label5 = new QLabel(Frame4);
    Combo3 = new QComboBox(Frame4);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    connect(Combo3, &QComboBox::activated, this, [this](int idx) { logic_.UserPickSeparator(idx); });
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(Label2[0], 0, 0, Qt::AlignRight);
    g2->addWidget(Text1[0], 0, 1);
    g2->addWidget(Label3, 1, 0, Qt::AlignRight);
    g2->addWidget(Text2, 1, 1);
    auto* g4 = new QGridLayout(Frame4);
    g4->addWidget(Label2[1], 0, 0, Qt::AlignRight);
    g4->addWidget(Text1[1], 0, 1);
    g4->addWidget(Label5, 1, 0, Qt::AlignRight);
    g4->addWidget(Combo3, 1, 1);
    outer->addWidget(Frame2, 2, 0, 1, 2);
    outer->addWidget(Frame4, 2, 0, 1, 2);

    outer->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel), 3, 0, 1, 2);
    connect(CommandOK, &QPushButton::clicked, this, &FrmSpecial::CommandOK_Click);
    // Row 2 takes the extra height, so the button row stays at the bottom.
    outer->setRowStretch(2, 1);

    ApplyFormLanguage(this);  // the language's font
    setWindowTitle(OptionText(60062));
    // The minimum width leaves room for the translated title in the title bar.
    setMinimumWidth(platform::WidthForTitle(windowTitle()));
    // Label1[0] is not set here because its caption depends on the mode, and Refresh sets it from
    // label1Text.
    Label1[1]->setText(OptionText(60064));
    Frame2->setTitle(OptionText(60073));
    Label2[0]->setText(OptionText(60076));
    Label2[1]->setText(OptionText(60076));
    Label3->setText(OptionText(60077));
    Label5->setText(OptionText(60313));
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));

    logic_.Load();
    Refresh();
    // Both frames take the same place: the larger one sets its height.
    const int h = std::max(Frame2->sizeHint().height(), Frame4->sizeHint().height());
    // Both frames get the taller hint as their minimum, so switching between message and ANI does
    // not change the dialog's height.
    Frame2->setMinimumHeight(h);
    Frame4->setMinimumHeight(h);
}

void FrmSpecial::Pull() {
    // Only the text boxes are copied. List choices already reach the builder through their
    // activated handlers.
    for (int i = 0; i < 2; ++i) logic_.text1[i] = Text1[i]->text();
    logic_.text2 = Text2->text();
}

void FrmSpecial::Refresh() {
    const SpecialCallBuilder& b = logic_;
    Label1[0]->setText(OptionText(b.label1Text));
    for (int i = 0; i < 2; ++i) {
        ShowComboState(Combo1[i], b.combo1[i]);
        // The boxes are rewritten from the builder, which is why every caller that changes builder
        // state runs Pull first.
        SetBoxTextQuietly(Text1[i], b.text1[i]);
    }
    ShowComboState(Combo3, b.combo3);
    SetBoxTextQuietly(Text2, b.text2);
    Frame2->setVisible(b.frame2Visible);
    // Frame4's title follows the chosen kind's text, so it is set on every refresh.
    Frame4->setTitle(b.frame4Caption);
    Frame4->setVisible(b.frame4Visible);
}

void FrmSpecial::LeaveCalledIdBox(int i) {
    Pull();
    // OK tests the called ID itself, and Cancel writes nothing.
    QWidget* to = QApplication::focusWidget();
    // For example, typing 12 and then clicking OK shows no message here. OK's own check shows it
    // once instead.
    if (to == CommandOK || to == CommandCancel || !isVisible()) return;
    // The result is ignored: a short ID only brings up the message.
    logic_.LeaveCalledId(i);
}

void FrmSpecial::CommandOK_Click() {
    Pull();
    // OK refuses when the chosen kind's called ID is short, and the dialog then stays open.
    if (logic_.OK()) accept();
}
