/*
 * Builds the alarm tone dialog: five tabs, each with repeat and pause combos, 14 frequency and
 * duration combos, a curve picture, and Play and Stop buttons. Each pick, tab change and button
 * press goes to logic_ (AlertToneSettings). The form then re-reads the logic's index arrays and
 * playEnabled. The logic calls back through OnShow to refresh the Play buttons and through
 * OnRepaint to redraw a tab's curve. Steps are numbered globally as m = 14·tab + step in the
 * form's arrays and the logic's arrays alike.
 */
#include "settings/forms/frm_alertvoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "settings/forms/settingsboxes.h"

namespace {

// Picture1(k): the pattern's curve, drawn from the boxes DrawAlertTone
// gives for the widget's size in twips.
class TonePicture : public QWidget {
public:
    // The box function runs on every paint with the current size, so the curve follows both
    // resizes and the logic's current values.
    TonePicture(QWidget* parent, std::function<std::vector<ToneBox>(double, double)> boxes)
        : QWidget(parent), boxes_(std::move(boxes)) {
        setMinimumSize(240, 110);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The size goes to the logic in twips, and the boxes come back in twips and are divided
        // back into pixels.
        for (const ToneBox& b : boxes_(width() * kTwipsPerPixel, height() * kTwipsPerPixel)) {
            // Y2 lies above Y1, so (X1, Y2) is the top-left corner. A silent step gives a
            // zero-height rectangle that fills nothing.
            const QRectF r(QPointF(b.X1 / kTwipsPerPixel, b.Y2 / kTwipsPerPixel), QPointF(b.X2 / kTwipsPerPixel, b.Y1 / kTwipsPerPixel));
            p.fillRect(r, QColor::fromRgb(b.Colour));
        }
    }

private:
    std::function<std::vector<ToneBox>(double, double)> boxes_;
};

}  // namespace

Frm_AlertVoice::Frm_AlertVoice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_AlertVoice"));
    BuildForm();
    // Form_Load: the patterns, the captions, the lists, every value shown.
    logic_.OnShow = [this] { ShowButtons(); };
    // update() only queues a repaint; the new curve is computed from logic_.Curve when the paint
    // event runs.
    logic_.OnRepaint = [this](int k) {
        if (Picture1[static_cast<size_t>(k)]) Picture1[static_cast<size_t>(k)]->update();
    };
    // The captions step fills the repeat and pause lists. ShowValues must come after it, because
    // setting an index on an empty combo does not select anything.
    SetAlertVoiceCaptions();
    logic_.Load();
    ShowValues();
    ShowButtons();
}

void Frm_AlertVoice::BuildForm() {
    SetLangTag(this, 30261);
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1, 1);
    for (int k = 0; k < kTabs; ++k) BuildTab(k);
    // The logic decides what a tab change does to playback, and the Play buttons then show its new
    // playEnabled.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int k) {
        logic_.SelectTab(k);
        ShowButtons();
    });

    outer->addLayout(NewOkCancelRow(this, &CommandOK, &CommandCancel, [this] { logic_.Ok(); }));
}

void Frm_AlertVoice::BuildTab(int k) {
    const size_t ks = static_cast<size_t>(k);
    auto* page = new QWidget(SSTab1);
    auto* pageLayout = new QVBoxLayout(page);
    // Frame1[k] holds all of tab k's controls, and Frame2[k] holds its step grid.
    QGroupBox* frame = Frame1[ks] = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(k));
    pageLayout->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    // Repeat count and pause.
    QGridLayout* top = NewRowGrid(nullptr);
    Label1[ks] = NewLabel(frame, QStringLiteral("Label1_%1").arg(k), 30262);
    Combo1[ks] = MakePickCombo(frame, QStringLiteral("Combo1_%1").arg(k), [this, k](int i) { logic_.PickRepeat(k, i); });
    Label2[ks] = NewLabel(frame, QStringLiteral("Label2_%1").arg(k), 30263);
    Combo2[ks] = MakePickCombo(frame, QStringLiteral("Combo2_%1").arg(k), [this, k](int i) { logic_.PickPause(k, i); });
    AddRow(top, 0, 0, Label1[ks], Combo1[ks]);
    AddRow(top, 0, 1, Label2[ks], Combo2[ks]);
    top->setColumnStretch(4, 1);
    layout->addLayout(top);

    // The 14 steps in two columns of seven, under their headings.
    QGroupBox* steps = Frame2[ks] = new QGroupBox(frame);
    steps->setObjectName(QStringLiteral("Frame2_%1").arg(k));
    QGridLayout* grid = NewRowGrid(steps);
    for (int half = 0; half < 2; ++half) {
        // Heading index h runs across tabs: tab 2, right column gives h = 5.
        const size_t h = static_cast<size_t>(2 * k + half);
        Label3[h] = NewLabel(steps, QStringLiteral("Label3_%1").arg(h), 30264);
        Label4[h] = NewLabel(steps, QStringLiteral("Label4_%1").arg(h), 30265);
        grid->addWidget(Label3[h], 0, 3 * half + 1);
        grid->addWidget(Label4[h], 0, 3 * half + 2);
    }
    grid->setColumnMinimumWidth(3, 24);
    const QStringList freq = ItemTexts(AlertToneSettings::FrequencyItems());
    const QStringList dur = ItemTexts(AlertToneSettings::DurationItems());
    for (int j = 0; j < kSteps; ++j) {
        // For example, tab 1 step 3 gives m = 17, the same index the logic's frequencyIndex and
        // durationIndex use.
        const int m = kSteps * k + j;
        const size_t ms = static_cast<size_t>(m);
        Label5[ms] = new QLabel(steps);
        Label5[ms]->setObjectName(QStringLiteral("Label5_%1").arg(m));
        Label5[ms]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo3[ms] = MakePickCombo(steps, QStringLiteral("Combo3_%1").arg(m), [this, m](int i) { logic_.PickFrequency(m, i); });
        Combo3[ms]->addItems(freq);
        Combo4[ms] = MakePickCombo(steps, QStringLiteral("Combo4_%1").arg(m), [this, m](int i) { logic_.PickDuration(m, i); });
        Combo4[ms]->addItems(dur);
        // Steps 0–6 fill the left column and 7–13 the right. Each half takes three grid columns
        // (label, frequency, duration); j = 9 lands in row 3, columns 3–5. Column 3 holds the
        // right half's step labels, hence its minimum width.
        const int half = j / 7, row = 1 + j % 7;
        grid->addWidget(Label5[ms], row, 3 * half);
        grid->addWidget(Combo3[ms], row, 3 * half + 1);
        grid->addWidget(Combo4[ms], row, 3 * half + 2);
    }
    layout->addWidget(steps);

    // The curve with Play and Stop.
    auto* bottom = new QHBoxLayout;
    Picture1[ks] = new TonePicture(frame, [this, k](double w, double h) { return logic_.Curve(k, w, h); });
    Picture1[ks]->setObjectName(QStringLiteral("Picture1_%1").arg(k));
    bottom->addWidget(Picture1[ks], 1);
    auto* play = new QVBoxLayout;
    Command1[ks] = new QPushButton(frame);
    Command1[ks]->setObjectName(QStringLiteral("Command1_%1").arg(k));
    SetLangTag(Command1[ks], 30266);
    Command2[ks] = new QPushButton(frame);
    Command2[ks]->setObjectName(QStringLiteral("Command2_%1").arg(k));
    SetLangTag(Command2[ks], 30267);
    for (QPushButton* b : {Command1[ks], Command2[ks]}) {
        // With autoDefault off, a focused Play or Stop does not become the default button that
        // Enter presses.
        b->setAutoDefault(false);
        play->addWidget(b);
    }
    play->addStretch();
    bottom->addLayout(play);
    layout->addLayout(bottom);
    connect(Command1[ks], &QPushButton::clicked, this, [this, k] { PlayClick(k); });
    // Stop only sets the logic's stop state; a running Play returns at its next step boundary,
    // inside PlayClick.
    connect(Command2[ks], &QPushButton::clicked, this, [this, k] {
        logic_.StopAlertTone(k);
        ShowButtons();
    });

    // The tab caption is left empty here and set by SetAlertVoiceCaptions.
    SSTab1->addTab(page, QString());
}

void Frm_AlertVoice::SetAlertVoiceCaptions() {
    ApplyFormLanguage(this);
    const QString title = GetLangText(30261);
    // Tabs are titled with the language text followed by 1 to 5.
    for (int k = 0; k < kTabs; ++k) SSTab1->setTabText(k, title + QString::number(k + 1));
    const QString step = GetLangText(30268);
    // Step labels restart at 0 on each tab: m = 17 is shown as step 3.
    for (int m = 0; m < kTabs * kSteps; ++m) Label5[static_cast<size_t>(m)]->setText(step + QLatin1Char(' ') + QString::number(m % kSteps));
    const QStringList repeat = ItemTexts(AlertToneSettings::RepeatItems());
    const QStringList pause = ItemTexts(AlertToneSettings::PauseItems());
    for (int k = 0; k < kTabs; ++k) {
        Combo1[static_cast<size_t>(k)]->addItems(repeat);
        Combo2[static_cast<size_t>(k)]->addItems(pause);
    }
}

void Frm_AlertVoice::ShowValues() {
    for (int k = 0; k < kTabs; ++k) {
        Combo1[static_cast<size_t>(k)]->setCurrentIndex(logic_.repeatIndex[static_cast<size_t>(k)]);
        Combo2[static_cast<size_t>(k)]->setCurrentIndex(logic_.pauseIndex[static_cast<size_t>(k)]);
    }
    for (size_t m = 0; m < Combo3.size(); ++m) {
        Combo3[m]->setCurrentIndex(logic_.frequencyIndex[m]);
        Combo4[m]->setCurrentIndex(logic_.durationIndex[m]);
    }
}

void Frm_AlertVoice::ShowButtons() {
    // Only Play's enabled state follows the logic; Stop stays enabled.
    for (size_t k = 0; k < Command1.size(); ++k) Command1[k]->setEnabled(logic_.playEnabled[k]);
}

void Frm_AlertVoice::PlayClick(int k) {
    // Play returns only once the pattern has ended or been stopped. ShowButtons then shows the
    // state after playback.
    logic_.Play(k);
    ShowButtons();
}

void Frm_AlertVoice::done(int r) {
    // Close runs before the dialog closes, which stops any playback still looping inside a
    // PlayClick handler.
    AlertToneSettings::Close();
    QDialog::done(r);
}
