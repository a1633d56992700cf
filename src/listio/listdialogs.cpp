/*
 * Carries out the list export and import dialogs apart from their widgets: browse buttons fill
 * each row's path box, and each dialog's command goes through the rows with a filled box, runs the
 * per-file export or import, tallies the results and closes with one message. An import holds a
 * ListImportScope and a ThrottledProgressView for its whole run, clears earlier conflict and flag
 * state, and reads every file. Only when no file stopped does Finish apply the lists, offer the
 * conflict list, set ImportDone and redraw the grid.
 */
#include "listio/listdialogs.h"

#include "common/langtext.h"
#include "common/textnum.h"
#include "data/gridstate.h"
#include "listio/conflicts.h"
#include "listio/listexport.h"
#include "listio/listimport.h"
#include "listio/listindex.h"
#include "platform/ui.h"

using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

// The closing message of a partial run; for example, Incomplete("Export", 2, 5, "failed") reads
// "Export incomplete: 2 of 5 lists failed".
QString Incomplete(const char* what, int failed, int attempted, const char* verb) {
    return QStringLiteral("%1 incomplete: %2 of %3 lists %4")
        .arg(QLatin1String(what))
        .arg(failed)
        .arg(attempted)
        .arg(QLatin1String(verb));
}

void ReportExport(const ExportTally& tally) {
    platform::MsgBox(tally.Complete() ? QStringLiteral("Export Complete!")
                                      : Incomplete("Export", tally.failed, tally.attempted, "failed"));
}

}  // namespace

// ---- Boxes ------------------------------------------------------------------------------

bool ListFileBoxes::RowShown(int i) { return i >= 0 && i < kListBoxCount && !IsListSkipped(i); }

// Enabled needs the list offered too: not skipped, positive capacity and a unit.
bool ListFileBoxes::RowEnabled(int i) { return RowShown(i) && IsListOffered(i); }

// Captions are consecutive texts, so row 3 uses text 29113.
QString ListFileBoxes::Caption(int i) { return GetLangText(29110 + i); }

QString ListFileBoxes::Filter(int i, bool forImport) {
    QString f = Caption(i).remove(QLatin1Char('&')) + QStringLiteral(" (*.CSV *.csv)");
    // Only the import's contacts row also accepts .cgi files, which ImportFromFile reads in the
    // download format.
    if (forImport && i == listtype::Contacts) f += QStringLiteral(";;Down Contact List (*.cgi)");
    return f;
}

QString ListFileBoxes::IndexFilter() { return GetLangText(29104) + QStringLiteral(" (*.LST *.lst)"); }

// ---- Export -------------------------------------------------------------------------------

void ListExportDialog::CommandIn_Click(int i) {
    if (!RowEnabled(i)) return;
    // The box's text is offered as the starting name; an empty result, as on cancel, keeps the
    // box.
    const QString path = platform::Ui().SaveFileName(QString(), Text_File[i], Filter(i, false));
    if (!path.isEmpty()) Text_File[i] = path;
}

bool ListExportDialog::Command_Export_Click() {
    ExportTally tally;
    for (int i = 0; i < kListBoxCount; ++i) {
        const QString path = RTrimNul(Text_File[i]);
        // Disabled or empty rows are not added, so they count in neither total.
        if (RowEnabled(i) && !path.isEmpty()) tally.Add(ExportToFile(i, path));
    }
    ReportExport(tally);
    // The dialog closes even after failures, which the message has already reported.
    return true;
}

bool ListExportDialog::Command_List_Click() {
    const QString path = platform::Ui().SaveFileName(QString(), QString(), IndexFilter());
    if (path.isEmpty()) return false;
    // Cancelling or any answer but Yes keeps the dialog open with nothing written.
    if (platform::MsgBox(GetLangText(29131), MsgButtons::YesNo) != MsgAnswer::Yes) return false;
    ExportTally tally;
    ExportToFileList(path, tally);
    ReportExport(tally);
    return true;
}

// ---- Import -------------------------------------------------------------------------------

void ListImportDialog::Form_Load() { ImportDone = 0; }

// Reads the global count that ListImportScope keeps, so it is true during any running import.
bool ListImportDialog::Busy() { return ListImportRunning(); }

void ListImportDialog::CommandIn_Click(int i) {
    if (Busy() || !RowEnabled(i)) return;
    const QString path = platform::Ui().OpenFileName(QString(), Text_File[i], Filter(i, true));
    if (!path.isEmpty()) Text_File[i] = path;
}

bool ListImportDialog::Finish(int attempted, int notApplied) {
    ApplyImportedLists();
    platform::MsgBox(notApplied == 0 ? QStringLiteral("Import Complete!")
                                     : Incomplete("Import", notApplied, attempted, "not applied"));
    OfferConflictList();
    // Tells the main window that an import was applied.
    ImportDone = -1;
    platform::Views().ReShowGridData(EditListIndex);
    return true;
}

bool ListImportDialog::Command_Import_Click() {
    if (Busy()) return false;
    // Lives until the function returns, so the hook sees the import running through Finish's apply
    // phase as well.
    ListImportScope running;
    ThrottledProgressView progress(CurrentProgressView());
    // State from an earlier import is cleared before any file is read.
    ResetConflictState();
    ClearImportFlags();
    ProgressReset();
    for (int i = 0; i < kListBoxCount; ++i)
        if (RowShown(i) && !RTrimNul(Text_File[i]).isEmpty()) ProgressAddStep(GetListCapacity(i));
    if (ProgressSteps > 0) ProgressShow(GetLangText(30603));
    ImportTally tally;
    for (int i = 0; i < kListBoxCount; ++i) {
        const QString path = RTrimNul(Text_File[i]);
        if (!RowShown(i) || path.isEmpty()) continue;
        const int32_t step = ProgressStep;
        const FileImport r = ImportFromFile(i, path);
        // A stop skips Finish, so nothing is applied, but the conflicts met so far can still be
        // listed.
        if (r == FileImport::Stopped) {
            ProgressClose();
            OfferConflictList();
            return false;
        }
        tally.Add(r);
        // When reading left ProgressStep unchanged, the step is advanced here so the bar still
        // passes each file.
        if (ProgressStep == step) ProgressNextStep();
    }
    ProgressClose();
    return Finish(tally.attempted, tally.notApplied);
}

bool ListImportDialog::Command_List_Click() {
    if (Busy()) return false;
    const QString path = platform::Ui().OpenFileName(QString(), QString(), IndexFilter());
    if (path.isEmpty()) return false;
    if (platform::MsgBox(GetLangText(29101), MsgButtons::YesNo) != MsgAnswer::Yes) return false;
    ListImportScope running;
    ThrottledProgressView progress(CurrentProgressView());
    ResetConflictState();
    ClearImportFlags();
    ImportTally tally;
    bool stopped = false;
    // False also for an empty or unreadable index; each case keeps the dialog open.
    if (!ImportFromFileList(path, tally, &stopped)) {
        OfferConflictList();
        return false;
    }
    return Finish(tally.attempted, tally.notApplied);
}

void OfferConflictList() {
    // Nothing is asked when no ID conflict was seen and no name question was asked.
    if (IdConflictSeen == 0 && NameConflictAsked == 0) return;
    if (platform::MsgBox(GetLangText(99011), MsgButtons::YesNo) == MsgAnswer::Yes)
        platform::Ui().ShowForm(QStringLiteral("Frm_Conflict"));
}

QString ConflictListView::Caption() { return GetLangText(29210); }
QString ConflictListView::Header() { return GetLangText(29211); }
QStringList ConflictListView::Rows() { return ConflictTexts; }

// ---- Progress --------------------------------------------------------------------------------

ThrottledProgressView::ThrottledProgressView(ProgressView* inner, int perSecond)
    : inner_(inner), gap_(std::chrono::steady_clock::duration(std::chrono::seconds(1)) / std::max(1, perSecond)) {
    // The gap is one second divided by perSecond, with values below 1 taken as 1; the default of
    // 30 gives about 33 ms.
    SetProgressView(this);
}

// Puts back the wrapped view rather than whatever is current, so these scopes must nest.
ThrottledProgressView::~ThrottledProgressView() { SetProgressView(inner_); }

void ThrottledProgressView::Open(const QString& caption) {
    // A null inner view is allowed: the forwarded calls then do nothing.
    if (inner_) inner_->Open(caption);
}

void ThrottledProgressView::SetBar(int bar, int percent) {
    if (inner_) inner_->SetBar(bar, percent);
}

void ThrottledProgressView::ProcessEvents() {
    const auto now = std::chrono::steady_clock::now();
    // last_ starts at the clock's epoch, so the first call passes; later calls within the gap are
    // dropped, while Open, SetBar and Close are always forwarded.
    if (now - last_ < gap_) return;
    last_ = now;
    if (inner_) inner_->ProcessEvents();
}

void ThrottledProgressView::Close() {
    if (inner_) inner_->Close();
}
