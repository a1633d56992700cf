#pragma once
// The user-defined 5-tone standard's editor: sixteen tone boxes over
// UserToneEditor (signalling/usertone.h).
#include <QDialog>
#include <array>

#include "signalling/usertone.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Frm5ToneDefTS : public QDialog {
    Q_OBJECT
public:
    // Edits the tones of edit (the 5-tone dialog's working copy).
    explicit Frm5ToneDefTS(FiveToneSet& edit, QWidget* parent = nullptr);

    UserToneEditor& logic() { return logic_; }
    void Refresh();
    void CommandOK_Click();

    std::array<QLineEdit*, UserToneEditor::kDigits> Text1{};
    std::array<QLabel*, UserToneEditor::kDigits> Label1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void Pull();

    UserToneEditor logic_;
};
