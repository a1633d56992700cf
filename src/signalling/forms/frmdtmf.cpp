/*
 * Builds the DTMF settings dialog and keeps its widgets and logic_ in step. The lists, boxes and
 * checks write into logic_ as the user edits them, and Refresh writes logic_ back into them. The
 * filling_ flag stops Refresh's own writes from being echoed into logic_. The most recently
 * constructed dialog is recorded for Instance. OK starts a single-shot timer, and the settings are
 * saved and the dialog accepted only when that timer fires.
 */
#include "signalling/forms/frmdtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/forms/boxes.h"
#include "common/forms/dialogbuttons.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "editors/forms/editorbase.h"
#include "platform/ui.h"

namespace {

// Set by the constructor and cleared by the destructor only if it still points to this dialog, so
// destroying an older dialog does not clear a newer one's entry.
FrmDTMF* g_open = nullptr;

// Room between a label and its control: 100 twips.
constexpr int kLabelGap = 7;

// Texts of the lists' labels (Label3(i), section "OTHER").
long ListLabelText(int list) {
    // Any list not named here gets 0.
    switch (list) {
    case DtmfSettings::kSendTime: return 1741;
    case DtmfSettings::kSeparator: return 1604;
    case DtmfSettings::kGroupCode: return 1605;
    case DtmfSettings::kDecodeResponse: return 1606;
    case DtmfSettings::kFirstDigitDelay: return 1607;
    case DtmfSettings::kPreSendDelay: return 1608;
    case DtmfSettings::kAutoReset: return 1609;
    case DtmfSettings::kPostSendDelay: return 1610;
    case DtmfSettings::kPauseTime: return 1611;
    case DtmfSettings::kDCodePause: return 1615;
    default: return 0;
    }
}

// Texts of the special codes' labels (Label1(16..19), section "OPTION").
constexpr long kSpecialLabelText[4] = {60302, 60303, 60069, 60093};

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDTMF"));
    g_open = this;
    Build();
    InitCaptions();
    logic_.Load();
    Refresh();
}

FrmDTMF::~FrmDTMF() {
    if (g_open == this) g_open = nullptr;
}

FrmDTMF* FrmDTMF::Instance() { return g_open; }

void FrmDTMF::Build() {
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(kLabelGap);
    int row = 0;
    // Each call takes the next row and advances row, so rows follow the order of the calls.
    auto addRow = [&](QLabel* label, QWidget* control) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left->addWidget(label, row, 0);
        left->addWidget(control, row, 1);
        ++row;
    };
    for (int list : DtmfSettings::kShownLists) {
        Label3[list] = new QLabel(this);
        Combo1[list] = new QComboBox(this);
        Combo1[list]->setObjectName(QStringLiteral("Combo1_%1").arg(list));
        Combo1[list]->setMaxVisibleItems(16);
        MakeEnterMovesOn(Combo1[list]);
        addRow(Label3[list], Combo1[list]);
        // The own-ID box gets its own row directly below the send-time list.
        if (list == DtmfSettings::kSendTime) {
            Label3[4] = new QLabel(this);
            Text3 = new QLineEdit(this);
            Text3->setObjectName(QStringLiteral("Text3"));
            addRow(Label3[4], Text3);
        }
        // currentIndexChanged also fires when Refresh changes the index, so filling_ is checked;
        // Refresh follows Select so any change the choice makes to other values is shown.
        connect(Combo1[list], &QComboBox::currentIndexChanged, this, [this, list](int index) {
            if (filling_) return;
            logic_.Select(list, index);
            Refresh();
        });
    }
    for (int i = 0; i < 2; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        left->addWidget(Check1[i], row++, 0, 1, 2);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (!filling_) logic_.Check1[i] = on;
        });
    }
    // Boxes from 16 up to kEditableBoxes are shown, each with its label above it. The rest are
    // still created so the loops over kCodeBoxes reach them and their texts keep travelling
    // through logic_.
    for (int i = 16; i < DtmfSettings::kCodeBoxes; ++i) {
        Label1[i] = new QLabel(this);
        Text2[i] = new QLineEdit(this);
        if (i < DtmfSettings::kEditableBoxes) {
            left->addWidget(Label1[i], row++, 0, 1, 2);
            left->addWidget(Text2[i], row++, 0, 1, 2);
        } else {
            // The remote kill and stun codes ride along unseen.
            Label1[i]->hide();
            Text2[i]->hide();
        }
    }
    left->setRowStretch(row, 1);

    Frame1 = new QGroupBox(this);
    auto* codes = new QGridLayout(Frame1);
    codes->setHorizontalSpacing(kLabelGap);
    // The sixteen memory codes are labelled M1..M16.
    for (int k = 0; k < 16; ++k) {
        Label1[k] = new QLabel(QStringLiteral("M%1").arg(k + 1), Frame1);
        Label1[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text2[k] = new QLineEdit(Frame1);
        codes->addWidget(Label1[k], k, 0);
        codes->addWidget(Text2[k], k, 1);
    }
    Label2 = new QLabel(Frame1);
    Label2->setWordWrap(true);
    codes->addWidget(Label2, 16, 0, 1, 2);
    CommandSpecial = new QPushButton(Frame1);
    CommandSpecial->setObjectName(QStringLiteral("CommandSpecial"));
    codes->addWidget(CommandSpecial, 17, 1, Qt::AlignRight);

    for (int i = 0; i < DtmfSettings::kCodeBoxes; ++i) {
        QLineEdit* box = Text2[i];
        box->setObjectName(QStringLiteral("Text2_%1").arg(i));
        // Wide enough for kCodeLength copies of 'D' plus 12 pixels.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('D')) * DtmfSettings::kCodeLength + 12);
        MakeFilteredBox(box, DtmfSettings::CodeFilter(), {[this, i] { logic_.CodeFocused(i); }, {}});
        connect(box, &QLineEdit::textChanged, this, [this, i, box] {
            if (!filling_) logic_.Text2[i] = box->text();
        });
    }
    // The text is copied before OwnIdLeft runs, so the rule always sees the box's final text.
    MakeFilteredBox(Text3, DtmfSettings::OwnIdFilter(), {{}, [this] {
                        logic_.Text3 = Text3->text();
                        logic_.OwnIdLeft();
                        Refresh();
                    }});
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (!filling_) logic_.Text3 = Text3->text();
    });

    // Turning off auto-default stops Enter in a box from pressing this button.
    CommandSpecial->setAutoDefault(false);
    QHBoxLayout* buttons = MakeOkCancelRow(this, CommandOK, CommandCancel);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addWidget(Frame1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(buttons);
    // The dialog's size is fixed to its layout's size hint.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: the left column top to bottom, the codes, then the buttons.
    QList<QWidget*> order;
    for (int list : DtmfSettings::kShownLists) {
        order << Combo1[list];
        if (list == DtmfSettings::kSendTime) order << Text3;
    }
    order << Check1[0] << Check1[1] << Text2[16] << Text2[17];
    for (int k = 0; k < 16; ++k) order << Text2[k];
    order << CommandSpecial << CommandOK << CommandCancel;
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    OKTimer = new QTimer(this);
    OKTimer->setObjectName(QStringLiteral("OKTimer"));
    OKTimer->setSingleShot(true);
    OKTimer->setInterval(DtmfSettings::kOkDelayMs);
    connect(OKTimer, &QTimer::timeout, this, &FrmDTMF::OKTimer_Timer);
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
}

void FrmDTMF::InitCaptions() {
    setWindowTitle(QStringLiteral("DTMF"));
    for (int list : DtmfSettings::kShownLists) SetLangTag(Label3[list], ListLabelText(list));
    SetLangTag(Label3[4], 3002);
    SetLangTag(Frame1, 1602);
    SetLangTag(Label2, 1603);
    SetLangTag(Check1[0], 1612);
    SetLangTag(Check1[1], 1614);
    SetLangTag(CommandSpecial, 3003);
    ApplyFormLanguage(this);
    // These texts are also set on the hidden labels.
    for (int i = 0; i < 4; ++i) Label1[16 + i]->setText(OptionText(kSpecialLabelText[i]));
    SetOkCancelText(this);
}

void FrmDTMF::Refresh() {
    // Every widget write below is made with filling_ set, so the change handlers skip copying
    // values back into logic_.
    filling_ = true;
    for (int list : DtmfSettings::kShownLists) ShowComboItems(Combo1[list], logic_.Combo1[list]);
    for (int i = 0; i < DtmfSettings::kCodeBoxes; ++i) SetBoxTextQuietly(Text2[i], logic_.Text2[i]);
    SetBoxTextQuietly(Text3, logic_.Text3);
    for (int i = 0; i < 2; ++i) Check1[i]->setChecked(logic_.Check1[i]);
    filling_ = false;
}

void FrmDTMF::CommandSpecial_Click() {
    // The special form is opened by name only when logic_ allows it, and logic_ is shown again
    // afterwards.
    if (!logic_.CanOpenSpecial()) return;
    platform::Ui().ShowForm(QStringLiteral("FrmDTMFSpecial"));
    Refresh();
}

void FrmDTMF::CommandOK_Click() {
    // While the timer runs, further OK clicks are ignored, so the settings are saved only once.
    if (OKTimer->isActive()) return;
    if (logic_.Ok()) OKTimer->start();
}

void FrmDTMF::OKTimer_Timer() {
    OKTimer->stop();
    // Saving is done here, after the delay, rather than in CommandOK_Click.
    logic_.Save();
    accept();
}

void FrmDTMF::done(int r) {
    // Stopping the timer means a pending save cannot run after the dialog has closed by any path.
    OKTimer->stop();
    QDialog::done(r);
}
