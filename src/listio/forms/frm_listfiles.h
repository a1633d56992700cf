#pragma once
// The export and import dialogs: one browse button and one file box per
// list, and the dialog's commands. What they do lives in listio/listdialogs.h.
#include <QDialog>
#include <array>

#include "listio/listdialogs.h"

class QLineEdit;
class QPushButton;

// The rows of buttons and boxes both dialogs share.
class FrmListFiles : public QDialog {
    Q_OBJECT
public:
    std::array<QPushButton*, kListBoxCount> CommandIn{};
    std::array<QLineEdit*, kListBoxCount> Text_File{};
    QPushButton* Command_List = nullptr;
    QPushButton* Command_Go = nullptr;  // Command_Export or Command_Import
    QPushButton* Command_Close = nullptr;

protected:
    FrmListFiles(QWidget* parent, const char* goName);
    // Form_Load's captions: the form, the three commands, one per row.
    void InitListCaptions(long formId, long listId, long goId);
    // Box texts into the logic's boxes and back.
    void BoxesToLogic(ListFileBoxes& boxes) const;
    void LogicToBoxes(const ListFileBoxes& boxes);
};

class Frm_Export : public FrmListFiles {
    Q_OBJECT
public:
    explicit Frm_Export(QWidget* parent = nullptr);
    QPushButton*& Command_Export = Command_Go;

private:
    void CommandIn_Click(int i);
    void Command_Export_Click();
    void Command_List_Click();
    ListExportDialog logic_;
};

class Frm_Import : public FrmListFiles {
    Q_OBJECT
public:
    explicit Frm_Import(QWidget* parent = nullptr);
    QPushButton*& Command_Import = Command_Go;

    // Shows the one import window without waiting for it; a new one when
    // none is open.
    static Frm_Import* ShowModeless(QWidget* parent = nullptr);
    static Frm_Import* Instance();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void CommandIn_Click(int i);
    void Command_Import_Click();
    void Command_List_Click();
    // Runs an import command with the progress window modal to the program.
    template <class Fn>
    void RunImport(Fn command);
    ListImportDialog logic_;
};
