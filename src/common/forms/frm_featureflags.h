#pragma once
// The feature-flag dialogs (extra contact fields, accessory functions) and the
// tool-mode dialog. Their logic lives in common/featureflags.h.
#include <QDialog>
#include <vector>

#include "common/featureflags.h"

class QCheckBox;
class QLabel;
class QPushButton;

// A dialog of check boxes bound to a range of feature flags.
class FrmFlagsBase : public QDialog {
    Q_OBJECT
public:
    std::vector<QCheckBox*> Check1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

protected:
    FrmFlagsBase(FeatureFlagsEdit edit, QLabel* label, QWidget* parent);
    void Finish();  // shows the flags and sets the OK/Cancel captions

private:
    void OnOk();
    FeatureFlagsEdit edit_;
};

// Extra fields of digital contacts (flags 0 to 4).
class Frm_Extended : public FrmFlagsBase {
    Q_OBJECT
public:
    explicit Frm_Extended(QWidget* parent = nullptr);
    QLabel* Label1;
};

// Accessory functions (flags 5 to 10).
class Frm_Annex : public FrmFlagsBase {
    Q_OBJECT
public:
    explicit Frm_Annex(QWidget* parent = nullptr);
};

// The duplicate-name mode.
class Frm_ToolMode : public QDialog {
    Q_OBJECT
public:
    explicit Frm_ToolMode(QWidget* parent = nullptr);
    QCheckBox* Check1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};
