#pragma once
// The recording viewer (one entry of the radio's recording list) and the
// recording list window with its play mode. Neither is opened by a menu.
#include <QDialog>
#include <array>

#include "radiolink/recordings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class Frm_X_Record : public QDialog {
    Q_OBJECT
public:
    explicit Frm_X_Record(QWidget* parent = nullptr);
    // Shows the working copy again (after an audio fetch).
    void ShowDataByComm();

    std::array<QLineEdit*, 6> Text1{};  // Text1(4) is the multi-line content box
    QPlainTextEdit* Content;
    std::array<QComboBox*, 3> Combo1{};
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, 3> Label2{};
    QPushButton* Command3;  // read the recording
    QPushButton* Command2;  // export
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    void done(int r) override;

private:
    void ShowRecordInfo();
};

class Frm_Opt_Record : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Opt_Record(QWidget* parent = nullptr);
    ~Frm_Opt_Record() override;
    // The list read ended well.
    void ShowDataByComm();
    // Outcome of an enter or leave exchange of play mode.
    void Command_PlayMode_Over(int err);

    QTableWidget* MSFlexGrid1;
    QPushButton* CommandRead;
    QPushButton* Command_PlayMode;
    QTimer* Timer_Comm;

private:
    void ShowRecordRow(long row);
    void ApplyButtons();
    RecordListButtons buttons_;
    QString step_;
    long stepRow_ = 0;
};
