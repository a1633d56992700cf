#pragma once
// The list of the duplicates met by the last import.
#include <QDialog>

class FlexGrid;
class QPushButton;

class Frm_Conflict : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Conflict(QWidget* parent = nullptr);
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* CommandClose = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void InitConflictGrid();
};
