/*
 * Lays out kListBoxCount rows, each a browse button and a file box, then the List, Go and Close
 * buttons; ListFileBoxes decides which rows are shown and enabled. The export and import dialogs
 * connect these buttons to their logic objects. Before every command the box texts are copied into
 * the logic, and after a browse they are copied back. The import window exists at most once,
 * deletes itself when closed, refuses to close while an import is busy, and installs an
 * application-modal progress view for as long as a command runs.
 */
#include "listio/forms/frm_listfiles.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/langtext.h"
#include "data/forms/frm_showprogress.h"
#include "listio/listimport.h"

FrmListFiles::FrmListFiles(QWidget* parent, const char* goName) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    for (int i = 0; i < kListBoxCount; ++i) {
        CommandIn[i] = new QPushButton(this);
        CommandIn[i]->setObjectName(QStringLiteral("CommandIn_%1").arg(i));
        // No button is auto-default, so none becomes the default button that Enter in a file box
        // would press.
        CommandIn[i]->setAutoDefault(false);
        Text_File[i] = new QLineEdit(this);
        Text_File[i]->setObjectName(QStringLiteral("Text_File_%1").arg(i));
        Text_File[i]->setMinimumWidth(360);
        rows->addWidget(CommandIn[i], i, 0);
        rows->addWidget(Text_File[i], i, 1);
        // A row's button and box share the same visibility and enabled state, both taken from
        // ListFileBoxes for that index.
        const bool shown = ListFileBoxes::RowShown(i);
        CommandIn[i]->setVisible(shown);
        Text_File[i]->setVisible(shown);
        CommandIn[i]->setEnabled(ListFileBoxes::RowEnabled(i));
        Text_File[i]->setEnabled(ListFileBoxes::RowEnabled(i));
    }
    // Only the file-box column takes extra width.
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    auto* buttons = new QHBoxLayout;
    Command_List = new QPushButton(this);
    Command_List->setObjectName(QStringLiteral("Command_List"));
    Command_Go = new QPushButton(this);
    // goName becomes the Go button's object name; Command_Export and Command_Import are references
    // to this same button.
    Command_Go->setObjectName(QLatin1String(goName));
    Command_Close = new QPushButton(this);
    Command_Close->setObjectName(QStringLiteral("Command_Close"));
    for (QPushButton* b : {Command_List, Command_Go, Command_Close}) b->setAutoDefault(false);
    buttons->addWidget(Command_List);
    buttons->addStretch();
    buttons->addWidget(Command_Go);
    buttons->addWidget(Command_Close);
    layout->addLayout(buttons);
    // Close goes through reject, which Frm_Import overrides so that it does nothing while an
    // import is busy.
    connect(Command_Close, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmListFiles::InitListCaptions(long formId, long listId, long goId) {
    setWindowTitle(GetLangText(formId));
    Command_List->setText(GetLangText(listId));
    Command_Go->setText(GetLangText(goId));
    Command_Close->setText(GetLangText(29103));
    for (int i = 0; i < kListBoxCount; ++i) CommandIn[i]->setText(ListFileBoxes::Caption(i));
}

void FrmListFiles::BoxesToLogic(ListFileBoxes& boxes) const {
    // Every box is copied, hidden and disabled rows included.
    for (int i = 0; i < kListBoxCount; ++i) boxes.Text_File[i] = Text_File[i]->text();
}

void FrmListFiles::LogicToBoxes(const ListFileBoxes& boxes) {
    for (int i = 0; i < kListBoxCount; ++i) Text_File[i]->setText(boxes.Text_File[i]);
}

// ---- Export ---------------------------------------------------------------------------------

Frm_Export::Frm_Export(QWidget* parent) : FrmListFiles(parent, "Command_Export") {
    setObjectName(QStringLiteral("Frm_Export"));
    InitListCaptions(29130, 29131, 29132);
    for (int i = 0; i < kListBoxCount; ++i)
        connect(CommandIn[i], &QPushButton::clicked, this, [this, i] { CommandIn_Click(i); });
    connect(Command_Export, &QPushButton::clicked, this, &Frm_Export::Command_Export_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Export::Command_List_Click);
}

void Frm_Export::CommandIn_Click(int i) {
    // Boxes go into the logic first so it sees any typed edits, and come back afterwards so a file
    // picked by browsing appears in its box.
    BoxesToLogic(logic_);
    logic_.CommandIn_Click(i);
    LogicToBoxes(logic_);
}

void Frm_Export::Command_Export_Click() {
    BoxesToLogic(logic_);
    // The dialog closes only when the command reports success; otherwise it stays open with the
    // boxes as they were.
    if (logic_.Command_Export_Click()) accept();
}

void Frm_Export::Command_List_Click() {
    BoxesToLogic(logic_);
    if (logic_.Command_List_Click()) accept();
}

// ---- Import ---------------------------------------------------------------------------------

namespace {
// The QPointer turns null once the window is deleted on close, so the next ShowModeless builds a
// fresh window.
QPointer<Frm_Import> g_import;
}

Frm_Import::Frm_Import(QWidget* parent) : FrmListFiles(parent, "Command_Import") {
    setObjectName(QStringLiteral("Frm_Import"));
    setAttribute(Qt::WA_DeleteOnClose);
    InitListCaptions(29100, 29101, 29102);
    logic_.Form_Load();
    for (int i = 0; i < kListBoxCount; ++i)
        connect(CommandIn[i], &QPushButton::clicked, this, [this, i] { CommandIn_Click(i); });
    connect(Command_Import, &QPushButton::clicked, this, &Frm_Import::Command_Import_Click);
    connect(Command_List, &QPushButton::clicked, this, &Frm_Import::Command_List_Click);
}

Frm_Import* Frm_Import::Instance() { return g_import; }

Frm_Import* Frm_Import::ShowModeless(QWidget* parent) {
    // An existing window is only brought to the front; the parent passed on later calls is not
    // used.
    if (!g_import) g_import = new Frm_Import(parent);
    g_import->show();
    g_import->raise();
    g_import->activateWindow();
    return g_import;
}

void Frm_Import::closeEvent(QCloseEvent* e) {
    // While an import is busy the close is ignored and the window stays open.
    if (ListImportDialog::Busy())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void Frm_Import::reject() {
    // Escape and Close both end up here, and both are ignored while busy.
    if (!ListImportDialog::Busy()) QDialog::reject();
}

void Frm_Import::CommandIn_Click(int i) {
    BoxesToLogic(logic_);
    logic_.CommandIn_Click(i);
    LogicToBoxes(logic_);
}

template <class Fn>
void Frm_Import::RunImport(Fn command) {
    // A second command clicked while one is running returns at once.
    if (ListImportDialog::Busy()) return;
    BoxesToLogic(logic_);
    // The previous progress view is saved so it can be restored after the command, because the
    // modal view is a local object that is destroyed when this method returns.
    ProgressView* previous = CurrentProgressView();
    ProgressWindowView modal(this, Qt::ApplicationModal);
    SetProgressView(&modal);
    const bool done = RunGuardedImport(command);
    SetProgressView(previous);
    // The window closes only when the guarded command returns true.
    if (done) accept();
}

void Frm_Import::Command_Import_Click() {
    RunImport([this] { return logic_.Command_Import_Click(); });
}

void Frm_Import::Command_List_Click() {
    RunImport([this] { return logic_.Command_List_Click(); });
}
