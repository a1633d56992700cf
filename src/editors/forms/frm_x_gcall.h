#pragma once
// The group-call list editor dialog over GCallEditor: the name box, the
// available group contacts and the members (each list kept in name order),
// ">>" and "<<". A load whose contact lists clashed arms Timer_Unload, which
// closes the dialog 100 ms later, storing nothing.
#include <array>

#include "editors/forms/editorbase.h"
#include "editors/gcalleditor.h"

class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;

class Frm_X_GCall : public EditorForm<GCallEditor> {
public:
    explicit Frm_X_GCall(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QTreeWidget*, 2> ListView1{};
    QPushButton* CommandIn = nullptr;
    QPushButton* CommandOut = nullptr;
    QTimer* Timer_Unload = nullptr;

protected:
    void InitCaption() override;
    void PullControls() override;
    void PushControls() override;
};
