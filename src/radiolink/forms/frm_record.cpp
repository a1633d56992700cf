/*
 * Builds two dialogs over the recording helpers. Frm_X_Record shows one recording read-only,
 * filled from GetRecordViewTexts, and its buttons start the audio fetch, the export or the commit
 * of the edit. Frm_Opt_Record shows kRecordRows grid rows from RecordRowCells. Its buttons and
 * double-clicks only set a step name in step_ (and a row in stepRow_) and start a single-shot
 * timer, whose tick hands both to RunRecordTimerStep. Button state lives in buttons_, so every
 * helper call that changes it is followed by ApplyButtons.
 */
#include "radiolink/forms/frm_record.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "platform/ui.h"
#include "radiolink/commstate.h"

// ---- Frm_X_Record ----

Frm_X_Record::Frm_X_Record(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_X_Record"));
    setWindowTitle(GetLangText(21400) + QStringLiteral("---") + QString::number(RecordIndex));
    auto* form = new QFormLayout;
    Content = new QPlainTextEdit(this);
    Content->setReadOnly(true);
    // Row 4 takes the multi-line Content box instead of a line edit, so Text1[4] stays nullptr,
    // and ShowRecordInfo skips it through its null check.
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(GetLangText(21410 + i), this);
        if (i == 4) {
            form->addRow(Label1[i], Content);
            continue;
        }
        Text1[i] = new QLineEdit(this);
        Text1[i]->setReadOnly(true);
        form->addRow(Label1[i], Text1[i]);
    }
    // Each row holds the text ids of one combo's items; a 0 entry is skipped, so the second combo
    // gets two items and the others three.
    const long items[3][3] = {{21450, 21451, 21452}, {91000, 91001, 0}, {21460, 21461, 21462}};
    for (int j = 0; j < 3; ++j) {
        Label2[j] = new QLabel(GetLangText(21420 + j), this);
        Combo1[j] = new QComboBox(this);
        for (long id : items[j])
            if (id) Combo1[j]->addItem(GetLangText(id));
        Combo1[j]->setCurrentIndex(0);
        form->addRow(Label2[j], Combo1[j]);
    }
    Command3 = new QPushButton(GetLangText(30504), this);
    Command2 = new QPushButton(GetLangText(30503), this);
    CommandOK = new QPushButton(GetLangText(90000), this);
    CommandCancel = new QPushButton(GetLangText(90001), this);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command2, CommandOK, CommandCancel}) row->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(row);

    connect(Command3, &QPushButton::clicked, this, [] { StartRecordAudioFetch(); });
    connect(Command2, &QPushButton::clicked, this, [] { ExportRecordCommand(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // The commit flag is true only when the first field has text. accept() goes through the
        // overridden done(), so if CanCloseRecordViewer refuses, the window stays open after the
        // commit.
        CommitRecordEdit(!Text1[0]->text().isEmpty());
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    LoadRecordEdit();
    ShowRecordInfo();
}

void Frm_X_Record::ShowRecordInfo() {
    RecordViewTexts t;
    if (!GetRecordViewTexts(t)) return;
    for (int i = 0; i < 6; ++i)
        if (Text1[i]) Text1[i]->setText(t.text[i]);
    Content->setPlainText(t.text[4]);
    for (int j = 0; j < 3; ++j) Combo1[j]->setCurrentIndex(t.combo[j]);
}

void Frm_X_Record::ShowDataByComm() { ShowRecordInfo(); }

void Frm_X_Record::done(int r) {
    // Accept, reject, Cancel and OK all end here, so none of them closes the window while this
    // check fails.
    if (!CanCloseRecordViewer()) return;  // its fetch still runs
    QDialog::done(r);
}

// ---- Frm_Opt_Record ----

Frm_Opt_Record::Frm_Opt_Record(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Opt_Record"));
    MSFlexGrid1 = new QTableWidget(kRecordRows, 9, this);
    QStringList headers;
    for (int i = 1; i <= 8; ++i) headers << GetLangText(11400 + i);
    headers << QString();
    MSFlexGrid1->setHorizontalHeaderLabels(headers);
    MSFlexGrid1->verticalHeader()->setToolTip(GetLangText(11400));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    CommandRead = new QPushButton(this);
    Command_PlayMode = new QPushButton(this);
    // Single-shot at 100 ms, so each start gives one tick for one step. Starting it again before
    // the tick restarts the wait, so only one tick runs, with the step_ set last.
    Timer_Comm = new QTimer(this);
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);
    auto* row = new QHBoxLayout;
    row->addWidget(CommandRead);
    row->addWidget(Command_PlayMode);
    row->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(MSFlexGrid1);
    lay->addLayout(row);
    resize(900, 600);

    setWindowTitle(GetLangText(30400));
    CommandRead->setText(GetLangText(30401));
    InitRecordListWindow(buttons_);
    ApplyButtons();
    for (long r = 1; r <= kRecordRows; ++r) ShowRecordRow(r);

    // The play-mode result reaches this window through the shared PlayModeOverSink; the destructor
    // empties it so that no result reaches a deleted window.
    PlayModeOverSink = [this](int err) { Command_PlayMode_Over(err); };
    connect(CommandRead, &QPushButton::clicked, this, [this] {
        if (!StartRecordListRead()) return;
        step_ = QStringLiteral("CommLink");
        Timer_Comm->start();
    });
    connect(Command_PlayMode, &QPushButton::clicked, this, [this] {
        // CommandPlayModeClick updates buttons_ and returns the next step; an empty step means
        // only the buttons change and no tick is needed.
        step_ = CommandPlayModeClick(buttons_);
        ApplyButtons();
        if (!step_.isEmpty()) Timer_Comm->start();
    });
    connect(Timer_Comm, &QTimer::timeout, this, [this] { RunRecordTimerStep(step_, stepRow_); });
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // Grid rows count from 0 and record rows from 1, so a double-click on the first grid row
        // gives row 1.
        const long row = r + 1;
        const QString what = RecordRowDoubleClick(row);
        if (what == QLatin1String("viewer")) {
            platform::Ui().ShowForm(QStringLiteral("Frm_X_Record"));
            ShowRecordRow(RecordIndex);
        } else if (what == QLatin1String("play")) {
            step_ = QStringLiteral("Play_Record");
            stepRow_ = row;
            Timer_Comm->start();
        }
    });
}

Frm_Opt_Record::~Frm_Opt_Record() { PlayModeOverSink = nullptr; }

void Frm_Opt_Record::ShowRecordRow(long row) {
    if (row < 1 || row > kRecordRows) return;
    const QStringList cells = RecordRowCells(row);
    for (int c = 0; c < 9; ++c) {
        auto* item = MSFlexGrid1->item(row - 1, c);
        // A never-filled empty cell gets no item. An existing item is always overwritten, so a
        // cell whose text became empty is cleared.
        if (!item && cells[c].isEmpty()) continue;
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(row - 1, c, item);
        }
        item->setText(cells[c]);
    }
}

void Frm_Opt_Record::ApplyButtons() {
    Command_PlayMode->setText(GetLangText(buttons_.playModeCaption));
    Command_PlayMode->setEnabled(buttons_.playModeEnabled);
    CommandRead->setEnabled(buttons_.readEnabled);
}

void Frm_Opt_Record::ShowDataByComm() {
    // All rows are redrawn before RecordListReadDone updates buttons_ and ApplyButtons shows the
    // new state.
    for (long r = 1; r <= kRecordRows; ++r) ShowRecordRow(r);
    RecordListReadDone(buttons_);
    ApplyButtons();
}

void Frm_Opt_Record::Command_PlayMode_Over(int err) {
    CommandPlayModeOver(buttons_, err);
    ApplyButtons();
}
