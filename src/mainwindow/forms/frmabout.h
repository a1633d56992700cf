#pragma once
// The About box: title, version, two texts of the language file, the switch
// of the communication log and the buttons for the log viewer and system
// information.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* picIcon = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void cmdOK_Click();
    void Command1_Click();
    void cmdSysInfo_Click();
};
