#pragma once
// Viewer of the communication log, a thousand lines per page.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;

class Frm_ShowLog : public QDialog {
    Q_OBJECT
public:
    explicit Frm_ShowLog(QWidget* parent = nullptr);
    QComboBox* Combo1;
    QListWidget* List1;
    QLabel* Label1;

private:
    void FillPageList();
    void ShowCommLogPage(int page);
};
