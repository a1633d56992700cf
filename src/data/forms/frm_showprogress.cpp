#include "data/forms/frm_showprogress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <memory>

#include "platform/forms/qtui.h"

Frm_ShowProgress::Frm_ShowProgress(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Frm_ShowProgress"));
    setWindowTitle(QStringLiteral("Show Progress"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Progress"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    for (int i = 0; i < 2; ++i) {
        ProgressBar1[i] = new QProgressBar(this);
        ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
        ProgressBar1[i]->setRange(0, 100);
        ProgressBar1[i]->setValue(0);
        layout->addWidget(ProgressBar1[i]);
    }
    setMinimumWidth(360);
}

ProgressWindowView::~ProgressWindowView() { delete form_; }

void ProgressWindowView::Open(const QString& caption) {
    if (!form_) {
        // Without an owner of its own, the window belongs to the one on top.
        QWidget* owner = owner_ ? owner_ : platform::TheQtUi().DialogOwner();
        form_ = new Frm_ShowProgress(owner);
        form_->setWindowModality(modality_);
        // A window of this kind is not placed over its owner by itself: the
        // window system would put it, and every question asked over it, at a
        // corner of the screen.
        form_->adjustSize();
        platform::CentreOnOwner(form_, owner);
    }
    form_->ProgressBar1[0]->setValue(0);
    form_->ProgressBar1[1]->setValue(0);
    form_->Label1->setText(caption);
    form_->show();
}

void ProgressWindowView::SetBar(int bar, int percent) {
    if (form_ && (bar == 0 || bar == 1)) form_->ProgressBar1[bar]->setValue(percent);
}

void ProgressWindowView::ProcessEvents() {
    if (form_) QApplication::processEvents();
}

void ProgressWindowView::Close() {
    if (!form_) return;
    form_->hide();
    form_->deleteLater();
    form_ = nullptr;
}

void InstallProgressWindow(QWidget* owner) {
    static std::unique_ptr<ProgressWindowView> view;
    SetProgressView(nullptr);
    view = std::make_unique<ProgressWindowView>(owner);
    SetProgressView(view.get());
}
