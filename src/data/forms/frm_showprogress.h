#pragma once
// The progress window of file and list operations: a caption label and two
// bars (0 the steps, 1 the items of the current step). It holds no logic; the
// counters in data/progress.h drive it through ProgressWindowView.
#include <QWidget>
#include <array>

#include "data/progress.h"

class QLabel;
class QProgressBar;

class Frm_ShowProgress : public QWidget {
    Q_OBJECT
public:
    explicit Frm_ShowProgress(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    std::array<QProgressBar*, 2> ProgressBar1{};
};

// Shows the counters' progress in a Frm_ShowProgress, created when an
// operation shows its progress and deleted when it closes.
class ProgressWindowView : public ProgressView {
public:
    // modality: Qt::ApplicationModal keeps every other window from input
    // while the progress is shown (an import that changes the data).
    explicit ProgressWindowView(QWidget* owner = nullptr, Qt::WindowModality modality = Qt::NonModal)
        : owner_(owner), modality_(modality) {}
    ~ProgressWindowView() override;

    void Open(const QString& caption) override;
    void SetBar(int bar, int percent) override;
    void ProcessEvents() override;
    void Close() override;

    Frm_ShowProgress* form() const { return form_; }

private:
    QWidget* owner_;
    Qt::WindowModality modality_;
    Frm_ShowProgress* form_ = nullptr;
};

// Installs one program-wide ProgressWindowView (owner: the main window) as
// the counters' view.
void InstallProgressWindow(QWidget* owner = nullptr);
