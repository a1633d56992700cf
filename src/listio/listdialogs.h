#pragma once
// What the export, import and conflict dialogs do, without their widgets: the
// file boxes, the browse buttons, the two commands of each dialog and the
// closing messages. The forms (listio/forms) only forward their events here.
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>

#include "data/progress.h"
#include "listio/listunit.h"

// The boxes and buttons shared by both dialogs, one per ListType 0..14.
class ListFileBoxes {
public:
    std::array<QString, kListBoxCount> Text_File;

    // Lists 4, 6 and 7 have no row on either dialog.
    static bool RowShown(int i);
    // A row whose list has a case; the others are shown disabled.
    static bool RowEnabled(int i);
    // Text 29110 + i.
    static QString Caption(int i);
    // The file-dialog filter of a row: the caption without "&", " (*.CSV)"; the
    // contact row of the import adds the download files.
    static QString Filter(int i, bool forImport);
    static QString IndexFilter();  // text 29104, " (*.LST)"
};

class ListExportDialog : public ListFileBoxes {
public:
    // The save dialog for row i; a cancelled dialog keeps the box.
    void CommandIn_Click(int i);
    // Exports every filled box; true when the dialog closes.
    bool Command_Export_Click();
    // The index export: save dialog, question 29131; true when the dialog
    // closes (after an export), false when cancelled or No.
    bool Command_List_Click();
};

class ListImportDialog : public ListFileBoxes {
public:
    // When the window loads.
    void Form_Load();
    void CommandIn_Click(int i);
    // Imports every filled box; true when the dialog closes (the import was
    // not stopped). Ignored (false) while an import runs.
    bool Command_Import_Click();
    // The index import: open dialog, question 29101; true when the dialog
    // closes.
    bool Command_List_Click();
    // While an import runs the dialog ignores its buttons and close box.
    static bool Busy();

private:
    bool Finish(int attempted, int notApplied);
};

// After an import that ended or stopped: when duplicates were met, question
// 99011, and on Yes the conflict list (form "Frm_Conflict").
void OfferConflictList();

// The conflict list: caption 29210, header 29211, one row per text.
struct ConflictListView {
    static QString Caption();
    static QString Header();
    static QStringList Rows();
};

// Passes the progress of an import to the installed window, letting pending
// window events run at most `perSecond` times a second.
class ThrottledProgressView : public ProgressView {
public:
    explicit ThrottledProgressView(ProgressView* inner, int perSecond = 30);
    ~ThrottledProgressView() override;
    void Open(const QString& caption) override;
    void SetBar(int bar, int percent) override;
    void ProcessEvents() override;
    void Close() override;

private:
    ProgressView* inner_;
    std::chrono::steady_clock::duration gap_;
    std::chrono::steady_clock::time_point last_{};
};
