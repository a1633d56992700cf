// Where the program's message boxes open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "platform/forms/qtui.h"
#include "qtservices.h"

namespace {

// The box of the next message: its frame and its owner, noted when it is up,
// then closed.
struct ShownBox {
    QRect frame;
    QWidget* owner = nullptr;
};

ShownBox AskAndNote(platform::QtUi& qt, const QString& text) {
    ShownBox seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen = {box->frameGeometry(), box->parentWidget()};
        box->buttons().first()->click();
    });
    timer.start();
    qt.Message(text, platform::MsgButtons::YesNo, platform::MsgIcon::Question, "Question");
    return seen;
}

void ExpectCentredOn(const QRect& box, const QWidget* owner) {
    ASSERT_NE(owner, nullptr);
    const QPoint off = box.center() - owner->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << owner->objectName().toStdString() << ": box centre " << box.center().x()
                                        << "," << box.center().y() << ", owner centre "
                                        << owner->frameGeometry().center().x() << ","
                                        << owner->frameGeometry().center().y();
}

}  // namespace

// A message belongs to the window the user works in and opens centred on it:
// the main window, a modeless dialog placed away from the main window's
// centre (as the list import is), or a modal window on top of them.
TEST(MessagePlacement, CentredOnTheWindowTheUserWorksIn) {
    testenv::QtServices services;
    services.main.setGeometry(20, 20, 500, 400);
    QApplication::processEvents();
    ShownBox seen = AskAndNote(services.qt, "On the main window?");
    EXPECT_EQ(seen.owner, &services.main);
    ExpectCentredOn(seen.frame, &services.main);

    QDialog modeless(&services.main);
    modeless.setObjectName("modeless");
    modeless.show();
    modeless.setGeometry(420, 260, 300, 200);
    modeless.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &modeless);
    seen = AskAndNote(services.qt, "On the modeless dialog?");
    EXPECT_EQ(seen.owner, &modeless);
    ExpectCentredOn(seen.frame, &modeless);

    QWidget modal(&modeless, Qt::Tool);
    modal.setObjectName("modal");
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(260, 380, 360, 120);
    modal.show();
    QApplication::processEvents();
    seen = AskAndNote(services.qt, "On the modal window, a question asked over a long line of text?");
    EXPECT_EQ(seen.owner, &modal);
    ExpectCentredOn(seen.frame, &modal);
}
