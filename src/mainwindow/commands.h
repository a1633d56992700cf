#pragma once
// The commands of the main window without the window: the file commands, the
// preparation of the radio jobs, the tool commands, the row commands of the
// list grids and the zone moves. Every question goes through platform::Ui(),
// every redraw through platform::Views(); the window (forms/frmmain.*) only
// forwards its menu, toolbar, mouse and key events here.
#include <QString>
#include <Qt>
#include <functional>

// ---- Busy state --------------------------------------------------------------
// True while a save, a load or a radio job runs (the file progress window and
// the radio link keep the window alive by processing events): file, radio and
// row commands are then ignored, and a second radio job never starts.
bool MainCommandsBusy();

// Marks a save or load in progress for as long as it lives.
class CommandBusyScope {
public:
    CommandBusyScope();
    ~CommandBusyScope();
    CommandBusyScope(const CommandBusyScope&) = delete;
    CommandBusyScope& operator=(const CommandBusyScope&) = delete;
};

// ---- File commands -----------------------------------------------------------
// The filter of the data-file dialogs: text 99116 and " (*.rdt)".
QString DataFileFilter();

// The save-first question (text `textId` of section `section`, Yes / No /
// Cancel), asked only when the data is modified. True when the asking command
// may go on: not modified, No, or Yes with a save that succeeded.
bool AskSaveFirst(long textId = 9001, const QString& section = QStringLiteral("MSG"));

// The single place that stores the data: saves to DataFilePath.
bool SaveCurrentFile();

// Save: untitled data goes to Save As; otherwise asks `"<file>"` + text 99114
// (OK / Cancel) and saves. True when the data was saved.
bool mnuFileSave_Click();
// Save As: proposes DataFilePath; a cancelled dialog changes nothing. A failed
// save keeps the path the data had before. True when saved.
bool mnuFileSaveAs_Click();
// New: the save-first question, the confirmation 99112 (unless SkipNewConfirm)
// and the default data set. True when the data was replaced.
bool mnuFileNew_Click();
// Initialise: New without its confirmation.
bool MnuSetInit_Click();
// Open: question 99115 when modified, then the file dialog and the load. A
// cancelled dialog or a failed load leaves the path and the data as they
// were. True when a file was loaded.
bool mnuFileOpen_Click();
bool OpenDataFileDialog();
// The close handling of the main window: the save-first question; true when
// the window may close.
bool QueryCloseMainWindow();

// ---- Radio commands ----------------------------------------------------------
// Read data: save-first question, confirmation 99105, hand-over of job 1.
void mnuProRead_Click();
// Write data: confirmation 99106, the checks on radio IDs, contacts and zones,
// the "Check By PC Time" dialog, hand-over of job 2.
void MnuProWrite_Click();
// Radio information: hand-over of job 3, no question.
void ReadRMGDataFromRadio();
// Passes the prepared job (TransferType already set) to the radio link, which
// opens the port and runs the job to its end. TransferType is 0 afterwards
// whenever the job did not start.
void HandOverRadioJob(int transferType);
// Who takes the job over; empty means the radio link's StartRadioJob. Tests
// install a recorder.
extern std::function<bool(int)> RadioJobStarter;

// ---- Tool commands -----------------------------------------------------------
// The external tools below the program folder; started detached, without a
// shell, and silently nothing when the program is not there. True when a
// process was started.
bool StartExternalTool(const QString& relativePath);
bool MnuToolRec_Click();     // "\Record\ZIZezuvo.exe"
bool MnuToolUpdate_Click();  // "\Update\Firmware_Update.exe"
// List export: the export dialog, modal ("Frm_Export"). Waits while busy.
void MnuToolOut_Click();
// List import: the import window, shown without waiting by showImportWindow
// (the main window's); right after, when an import of that window was applied
// (ImportDone), every grid is redrawn. While an import runs the file, radio
// and row commands wait.
void MnuToolIn_Click(const std::function<void()>& showImportWindow);
// The help file for the current language: "M391C.chm" for LanguageNo 2, else
// "M391E.chm", in the program folder.
QString HelpFilePath();
// Opens the help file with the desktop's handler when it exists.
bool MnuHelpContent_Click();
// Default channel: the channel editor shows the channel template
// (TemplateEditMode -1 while it is open).
void MnuToolDefaultCH_Click();
// The 5-tone settings dialog (the hidden Edit menu's entry; the tree opens it
// too).
void MnuView5Tone_Click();

// ---- Grid events and row commands ------------------------------------------
// The editor form of a grid's list, "" for a grid without one.
QString GridEditorForm(int grid);
// Double-click or Enter on grid g at (row, col): the editor works on that
// record; afterwards the record it ended on is redrawn.
void OpenGridEditor(int grid, long row, int col);

struct ListEditMenuState {
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool del = false;
    bool operator==(const ListEditMenuState&) const = default;
};
// Which row-menu items are enabled for a row (1-based) of a grid.
ListEditMenuState SetListEditMenu(int grid, long row);

// The row commands on row n of grid k, with the row's redraw.
void MnuLECopy_Click(int grid, long row);
void MnuLECut_Click(int grid, long row);
void MnuLEPaste_Click(int grid, long row);
void MnuLEDelete_Click(int grid, long row);
// Ctrl+C, Ctrl+X, Ctrl+V (exactly Ctrl held) and Delete (any other state) on
// row n of grid g. True when the key is one of them.
bool GridKeyDown(int grid, long row, int key, Qt::KeyboardModifiers mods);

// ---- Zone moves --------------------------------------------------------------
constexpr int kZoneGridRows = 17;  // header row and 16 zones
// Exchanges zones a and b (0-based); each slot keeps its entry number, and the
// current zone and the scan-list members follow the move.
void SwapZones(int a, int b);
// Zone moves on current row r of the zone grid; they return the new current
// row (r itself when nothing moved).
long MoveZoneUp(long row);
long MoveZoneDown(long row);
// The top row that brings `row` near the middle of `visibleRows` rows, within
// 1 .. rows - 1.
long ZoneScrollTopRow(long row, int visibleRows, int rows = kZoneGridRows);
