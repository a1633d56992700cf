// Every dialog and message box belongs to the window that opened it, so that
// none falls behind the main window while a message is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/forms/appforms.h"
#include "data/dataset.h"
#include "data/forms/frm_showprogress.h"
#include "data/gridstate.h"
#include "editors/forms/frm_x_person.h"
#include "platform/forms/qtui.h"
#include "radiolink/forms/radiolinkforms.h"
#include "qtservices.h"
#include "simlink.h"

namespace {

// The program's window services with the program's forms over a stand-in
// main window.
struct QtServices : testenv::QtServices {
    QtServices() {
        RegisterFoundationForms(qt);
        RegisterRadioLinkForms(qt);
    }
};

// Watches the window on top: `act` runs once for each new dialog of the form
// kind; each message box is noted with its owner's name and closed.
struct TopWatch {
    explicit TopWatch(std::function<void(QWidget*)> act) : act_(std::move(act)) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top) return;
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                boxOwners << (box->parentWidget() ? box->parentWidget()->objectName() : QString());
                QAbstractButton* b = box->escapeButton() ? box->escapeButton() : box->buttons().first();
                b->click();
                return;
            }
            if (top == last_) return;
            last_ = top;
            formOwners << top->objectName() + " in " +
                              (top->parentWidget() ? top->parentWidget()->objectName() : QString("nothing"));
            // Run apart from this timer, which must go on closing the messages
            // the action brings up.
            QTimer::singleShot(0, top, [this, top] { act_(top); });
        });
        timer.start();
    }
    QTimer timer;
    QStringList formOwners;
    QStringList boxOwners;

private:
    std::function<void(QWidget*)> act_;
    QWidget* last_ = nullptr;
};

}  // namespace

// The radio-ID editor refusing a duplicate number.
TEST(DialogOwner, EditorMessageBelongsToTheEditor) {
    testenv::TempHome home;
    Data = DataSet();
    ResetGridState();
    Data.PersonTable[0].Used = 1;
    Data.PersonTable[0].RadioId = 12;
    EditListIndex = 1;
    EditRecordNo[1] = 2;
    QtServices services;
    TopWatch watch([](QWidget* top) {
        auto* f = dynamic_cast<Frm_X_Person*>(top);
        ASSERT_NE(f, nullptr);
        f->Text1[0]->setText("12");
        f->CommandOK->click();     // refused: a message, the editor stays
        f->CommandCancel->click();
    });
    EXPECT_EQ(services.qt.ShowForm("Frm_X_Person"), 0);
    EXPECT_EQ(watch.formOwners, QStringList{"Frm_X_Person in main"});
    EXPECT_EQ(watch.boxOwners, QStringList{"Frm_X_Person"});
}

// The progress window of a file operation.
TEST(DialogOwner, FileProgressBelongsToTheMainWindow) {
    QtServices services;
    ProgressWindowView view;
    view.Open("Saving");
    ASSERT_NE(view.form(), nullptr);
    EXPECT_EQ(view.form()->parentWidget(), &services.main);
    view.Close();
}

// The read progress window asking whether to retry a radio that stopped
// answering, then the job's failure message.
TEST(DialogOwner, RetryQuestionBelongsToTheProgressWindow) {
    testenv::SimLink link(testenv::kFaultScale);
    ASSERT_TRUE(link.ok);
    QtServices services;
    link.sim.AddFault({radiosim::FaultKind::NoReply, 'R', -1, 3});
    TopWatch watch([](QWidget*) {});
    EXPECT_FALSE(StartRadioJob(1));
    EXPECT_EQ(watch.formOwners, QStringList{"FrmProgress in main"});
    ASSERT_FALSE(watch.boxOwners.isEmpty());
    EXPECT_EQ(watch.boxOwners.first(), "FrmProgress");
}
