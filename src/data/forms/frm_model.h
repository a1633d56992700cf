#pragma once
// The model dialog: the user picks the model family and band; OK starts new
// data for that band. The rules live in ModelChoice (data/band.h).
#include <QDialog>
#include <array>

#include "data/band.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmModel : public QDialog {
    Q_OBJECT
public:
    explicit FrmModel(QWidget* parent = nullptr);

    std::array<QComboBox*, 2> Combo1{};  // 0 model list, 1 band list
    std::array<QLabel*, 2> Label1{};
    QPlainTextEdit* Text1 = nullptr;     // band text of the choice
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    const ModelChoice& choice() const { return choice_; }

private:
    void Form_Load();
    void Combo1_Click(int index);
    void CommandOK_Click();
    void SyncFromChoice();

    ModelChoice choice_;
    bool syncing_ = false;
};
