/*
 * Handles the main window's commands: data file New, Open, Save and Save As, reading from and
 * writing to the radio, external tools and forms, grid row commands and key presses, and zone
 * moves. A busy depth counts running saves, loads and list imports, and MainCommandsBusy also
 * treats a radio job (TransferType not 0) as busy; most commands return at once while busy.
 * DataFilePath changes before a save or load because those calls take no path, and it is put back
 * when they fail. The radio commands set TransferType while their confirmation is shown, and
 * HandOverRadioJob clears it again before starting the job.
 */
#include "mainwindow/commands.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <utility>

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/clipboard.h"
#include "data/compact.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "data/fileimage.h"
#include "data/gridstate.h"
#include "data/listregistry.h"
#include "data/refs.h"
#include "editors/chedit.h"
#include "listio/listimport.h"
#include "mainwindow/gridregistry.h"
#include "mainwindow/mainframe.h"
#include "mainwindow/mwstate.h"
#include "platform/progfolder.h"
#include "platform/ui.h"
#include "radioimage/image.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// When set, it starts radio jobs instead of StartRadioJob.
std::function<bool(int)> RadioJobStarter;

namespace {

// Nesting depth of CommandBusyScope objects plus any list import running; above 0 blocks the
// commands.
int g_busyDepth = 0;

QString Text(long id) { return GetLangText(id); }

}  // namespace

// ---- Busy state --------------------------------------------------------------

bool MainCommandsBusy() { return g_busyDepth > 0 || TransferType != 0; }

// The scope guard keeps the depth balanced even when the wrapped call returns early.
CommandBusyScope::CommandBusyScope() { ++g_busyDepth; }
CommandBusyScope::~CommandBusyScope() { --g_busyDepth; }

// ---- File commands -----------------------------------------------------------

QString DataFileFilter() { return Text(99116) + QStringLiteral(" (*.rdt)"); }

// Returns true when the caller may go on: the data is unmodified, it was saved, or the user chose
// No. Cancel, or a failed save, gives false.
bool AskSaveFirst(long textId, const QString& section) {
    if (!IsDataModified()) return true;
    switch (platform::MsgBox(GetLangText(textId, section), MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        // Going on after a cancelled or failed save would discard the data.
        case MsgAnswer::Yes: return mnuFileSave_Click();
        case MsgAnswer::No: return true;
        default: return false;
    }
}

bool SaveCurrentFile() {
    CommandBusyScope busy;
    return SaveDataFile();
}

// Only g_busyDepth blocks a save, not a radio job. Untitled data goes to Save As; otherwise the
// user confirms a text that starts with the quoted file title.
bool mnuFileSave_Click() {
    if (g_busyDepth > 0) return false;
    if (DataUntitled != 0) return mnuFileSaveAs_Click();
    const QString text = QLatin1Char('"') + FileTitleOf(DataFilePath) + QLatin1Char('"') + Text(99114);
    if (platform::MsgBox(text, MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) return false;
    return SaveCurrentFile();
}

// An empty name means the dialog was cancelled.
bool mnuFileSaveAs_Click() {
    if (g_busyDepth > 0) return false;
    const QString chosen = platform::Ui().SaveFileName(QString(), DataFilePath, DataFileFilter());
    if (chosen.isEmpty()) return false;
    const QString previous = DataFilePath;
    DataFilePath = chosen;
    if (SaveCurrentFile()) return true;
    // Nothing was written: the data keeps the file it belonged to.
    DataFilePath = previous;
    platform::Views().UpdateCaption();
    return false;
}

bool mnuFileNew_Click() {
    if (MainCommandsBusy()) return false;
    if (!AskSaveFirst()) return false;
    // A SkipNewConfirm other than 0 skips the second confirmation.
    if (SkipNewConfirm == 0 &&
        platform::MsgBox(Text(99112), MsgButtons::OkCancel, MsgIcon::Exclamation) != MsgAnswer::Ok)
        return false;
    NewData();
    return true;
}

// SkipNewConfirm stays -1 only for this one call, so a later New still asks.
bool MnuSetInit_Click() {
    SkipNewConfirm = -1;
    const bool done = mnuFileNew_Click();
    SkipNewConfirm = 0;
    return done;
}

// Like New, but a failed save after Yes stops the open.
bool mnuFileOpen_Click() {
    if (MainCommandsBusy()) return false;
    if (IsDataModified()) {
        switch (platform::MsgBox(Text(99115), MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
            case MsgAnswer::Yes:
                if (!mnuFileSave_Click()) return false;
                break;
            case MsgAnswer::No: break;
            default: return false;
        }
    }
    return OpenDataFileDialog();
}

// The busy scope closes before the caption is updated, so the views see the command as finished.
bool OpenDataFileDialog() {
    const QString chosen = platform::Ui().OpenFileName(QString(), QString(), DataFileFilter());
    if (chosen.isEmpty()) return false;
    const QString previous = DataFilePath;
    DataFilePath = chosen;
    bool loaded = false;
    {
        CommandBusyScope busy;
        loaded = LoadDataFile();
    }
    if (!loaded) {
        // The data stayed as it was, so it stays with its own file: a later
        // Save must not write it over the file that failed to load.
        DataFilePath = previous;
        platform::Views().UpdateCaption();
    }
    return loaded;
}

bool QueryCloseMainWindow() {
    if (MainCommandsBusy()) return false;
    // The save callback lets closing go on only when the save succeeded.
    return QueryCloseMain(IsDataModified(), [] { return mnuFileSave_Click(); });
}

// ---- Radio commands ----------------------------------------------------------

void HandOverRadioJob(int transferType) {
    // The link takes a job only while none runs; it sets the job type itself.
    TransferType = 0;
    if (RadioJobStarter)
        RadioJobStarter(transferType);
    else
        StartRadioJob(transferType);
}

// TransferType is set before the confirmation, so other commands count as busy while the box is
// open; Cancel resets it. HandOverRadioJob sets it to 0 again just before starting.
void mnuProRead_Click() {
    if (MainCommandsBusy()) return;
    if (!AskSaveFirst()) return;
    TransferType = 1;
    if (platform::MsgBox(Text(99105), MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) {
        TransferType = 0;
        return;
    }
    CommScope[0] = 0;
    CommScope[1] = 1;
    HandOverRadioJob(1);
}

void MnuProWrite_Click() {
    if (MainCommandsBusy()) return;
    TransferType = 2;
    if (platform::MsgBox(Text(99106), MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) {
        TransferType = 0;
        return;
    }
    CommScope[0] = 0;
    CommScope[1] = 1;
    // Tables are checked in the order persons, contacts, zones; only the first empty one is named
    // in the message, and the write is dropped.
    long empty = 0;
    if (IsPersonTableEmpty())
        empty = 12001;
    else if (IsContactTableEmpty())
        empty = 12005;
    else if (IsZoneTableEmpty())
        empty = 12002;
    if (empty != 0) {
        platform::MsgBox(Text(empty) + QLatin1Char(' ') + Text(99125), MsgButtons::Ok, MsgIcon::None);
        TransferType = 0;
        return;
    }
    // However the dialog is closed, the write goes on.
    platform::Ui().ShowForm(QStringLiteral("Frm_TimeCheck"));
    HandOverRadioJob(2);
}

// Starts job 3 with no confirmation.
void ReadRMGDataFromRadio() {
    if (MainCommandsBusy()) return;
    TransferType = 3;
    HandOverRadioJob(3);
}

// ---- Tool commands -----------------------------------------------------------

bool StartExternalTool(const QString& relativePath) {
    // The tool's path is taken relative to the application folder; false when it is not an
    // existing executable file.
    const QFileInfo tool(platform::AppPath(relativePath));
    if (!tool.isFile() || !tool.isExecutable()) return false;
    // The program itself, no shell: nothing in the path is ever interpreted.
    return QProcess::startDetached(tool.absoluteFilePath(), {}, tool.absolutePath());
}

bool MnuToolRec_Click() { return StartExternalTool(QStringLiteral("\\Record\\ZIZezuvo.exe")); }

bool MnuToolUpdate_Click() { return StartExternalTool(QStringLiteral("\\Update\\Firmware_Update.exe")); }

void MnuToolOut_Click() {
    if (MainCommandsBusy()) return;
    platform::Ui().ShowForm(QStringLiteral("Frm_Export"));
}

// The hook adds 1 to the busy depth when an import starts and takes it off when it ends.
// ImportDone other than 0 redraws the lists from the data.
void MnuToolIn_Click(const std::function<void()>& showImportWindow) {
    // An import changes the data: the other commands wait while it runs.
    ListImportRunningHook = [](bool running) { g_busyDepth += running ? 1 : -1; };
    showImportWindow();
    if (ImportDone != 0) platform::Views().ShowListByData();
}

QString HelpFilePath() {
    return platform::AppPath(LanguageNo == 2 ? QStringLiteral("M391C.chm") : QStringLiteral("M391E.chm"));
}

// Opens the help file with the desktop's handler; false when the file does not exist.
bool MnuHelpContent_Click() {
    const QFileInfo help(HelpFilePath());
    if (!help.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(help.absoluteFilePath()));
}

void MnuToolDefaultCH_Click() {
    // TemplateEditMode is -1 only while the form is shown and is reset when ShowForm returns.
    TemplateEditMode = -1;
    platform::Ui().ShowForm(QStringLiteral("Frm_X_CH"));
    TemplateEditMode = 0;
}

void MnuView5Tone_Click() { platform::Ui().ShowForm(QStringLiteral("Frm5Tone")); }

// ---- Grid events and row commands ------------------------------------------

QString GridEditorForm(int grid) {
    // Empty when the grid is unknown or has no editor form.
    const GridDescriptor* g = FindGrid(grid);
    return g && g->editorForm ? QString::fromLatin1(g->editorForm) : QString();
}

// A grid outside EditRecordNo, or a row below 1, is ignored. The record and column are stored for
// the editor to read.
void OpenGridEditor(int grid, long row, int col) {
    if (grid < 0 || grid >= static_cast<int>(EditRecordNo.size()) || row < 1) return;
    if (MainCommandsBusy()) return;
    EditRecordNo[grid] = static_cast<int32_t>(row);
    EditColumnNo[grid] = col;
    const QString form = GridEditorForm(grid);
    if (!form.isEmpty()) platform::Ui().ShowForm(form);
    // The editor may have moved on with Previous or Next.
    platform::Views().ShowGridRow(grid, EditRecordNo[grid]);
}

// The row is 1-based; r is its 0-based table index. A row counts as used only when its table has a
// used flag, the record is in use and keepOnDelete does not keep it; each menu rule is then On,
// IfUsed or IfClipboard.
ListEditMenuState SetListEditMenu(int grid, long row) {
    const GridDescriptor* g = FindGrid(grid);
    if (!g) return {};
    const ListDescriptor& l = ListOf(g->kind);
    const long r = row - 1;
    const bool used = l.table && l.table->HasUsedFlag() && l.table->InUse(Data, r) &&
                      !(l.keepOnDelete && l.keepOnDelete(r));
    const bool paste = ClipboardHoldsRecordFor(grid);
    const auto on = [&](MenuRule rule) {
        return rule == MenuRule::On || (rule == MenuRule::IfUsed && used) || (rule == MenuRule::IfClipboard && paste);
    };
    return {on(g->menu.copy), on(g->menu.cut), on(g->menu.paste), on(g->menu.del)};
}

namespace {
// Row commands need a known grid that allows them and no busy state.
bool RowCommandsAllowed(int grid) {
    const GridDescriptor* g = FindGrid(grid);
    return g && g->rowCommands && !MainCommandsBusy();
}
}  // namespace

void MnuLECopy_Click(int grid, long row) {
    if (!RowCommandsAllowed(grid)) return;
    CopyGridRow(grid, row);
}

void MnuLECut_Click(int grid, long row) {
    if (!RowCommandsAllowed(grid)) return;
    // The row is redrawn only when the cut or paste changed something; Delete always redraws.
    if (CutGridRow(grid, row)) platform::Views().ShowGridRow(grid, static_cast<int>(row));
}

void MnuLEPaste_Click(int grid, long row) {
    if (!RowCommandsAllowed(grid)) return;
    if (PasteGridRow(grid, row)) platform::Views().ShowGridRow(grid, static_cast<int>(row));
}

void MnuLEDelete_Click(int grid, long row) {
    if (!RowCommandsAllowed(grid)) return;
    DeleteGridRow(grid, row);
    platform::Views().ShowGridRow(grid, static_cast<int>(row));
}

// The keypad flag is masked off so Ctrl with keypad keys still matches, and only Ctrl alone
// counts. Delete acts under any other modifiers, Shift+Delete included.
bool GridKeyDown(int grid, long row, int key, Qt::KeyboardModifiers mods) {
    mods &= ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_C: MnuLECopy_Click(grid, row); return true;
            case Qt::Key_V: MnuLEPaste_Click(grid, row); return true;
            case Qt::Key_X: MnuLECut_Click(grid, row); return true;
            default: return false;
        }
    }
    if (key == Qt::Key_Delete) {
        MnuLEDelete_Click(grid, row);
        return true;
    }
    return false;
}

// ---- Zone moves --------------------------------------------------------------

void SwapZones(int a, int b) {
    // Records swap but each EntryNo stays with its slot; SwapZoneRefs is then called with the two
    // slot indexes.
    auto& zones = Data.ZoneTable;
    const int16_t entryA = zones[a].EntryNo;
    const int16_t entryB = zones[b].EntryNo;
    std::swap(zones[a], zones[b]);
    zones[a].EntryNo = entryA;
    zones[b].EntryNo = entryB;
    SwapZoneRefs(a, b);
}

// The row is 1-based: row 3 swaps indexes 1 and 2, redraws rows 2 and 3 of grid 2 and returns 2.
// Row 1, rows above kZoneGridRows - 1 and a busy state return the row unchanged.
long MoveZoneUp(long row) {
    if (MainCommandsBusy() || row < 2 || row > kZoneGridRows - 1) return row;
    SwapZones(static_cast<int>(row - 2), static_cast<int>(row - 1));
    platform::Views().ShowGridRow(2, static_cast<int>(row - 1));
    platform::Views().ShowGridRow(2, static_cast<int>(row));
    return row - 1;
}

long MoveZoneDown(long row) {
    // The bound is one row lower than in MoveZoneUp, because row + 1 must stay within the rows a
    // move may reach.
    if (MainCommandsBusy() || row < 1 || row >= kZoneGridRows - 1) return row;
    SwapZones(static_cast<int>(row - 1), static_cast<int>(row));
    platform::Views().ShowGridRow(2, static_cast<int>(row));
    platform::Views().ShowGridRow(2, static_cast<int>(row + 1));
    return row + 1;
}

// The top row puts `row` near the middle of the view, clamped to 1..rows-1. Row 10, 6 visible, 50
// rows: c = 13, top = 8. Row 48: c = 51 is cut to 49, top = 44. Row 1: top = -1 becomes 1.
long ZoneScrollTopRow(long row, int visibleRows, int rows) {
    const long n = visibleRows;
    long c = row + n / 2;
    if (c > rows - 1) c = rows - 1;
    long top = c - n + 1;
    if (top > rows - 1) top = rows - 1;
    if (top < 1) top = 1;
    return top;
}
