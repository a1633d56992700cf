// The signalling module's registration with the window services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "../signalling_fixture.h"
#include "platform/forms/qtui.h"
#include "signalling/forms/signallingforms.h"

namespace {

using sigfix::SignallingTest;

TEST_F(SignallingTest, DialogsAreRegisteredAndTheSpecialCallNeedsNoDtmfDialog) {
    platform::QtUi qui;
    RegisterSignallingForms(qui);
    for (const char* name : {"FrmDTMF", "FrmDTMFSpecial", "Frm2Tone", "Frm5Tone"}) EXPECT_TRUE(qui.HasForm(name)) << name;
    // Without a DTMF dialog open, the special-call dialog's OK writes nowhere.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), "FrmDTMFSpecial");
        static_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(qui.ShowForm("FrmDTMFSpecial"), 1);
}

}  // namespace
