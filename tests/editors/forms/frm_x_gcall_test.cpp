// The group-call list dialog, offscreen: moving contacts, the name box, the
// dialog closing itself after a contact clash, and the registration of the
// new editors.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include "../listeditor_fixture.h"
#include "editors/forms/editorforms.h"
#include "editors/forms/frm_x_gcall.h"
#include "platform/forms/qtui.h"

namespace {

using edfix::ListEditorTest;
using namespace testdata;

// Available contacts are sorted by name without regard to case, and each row keeps "M" plus its
// table index in UserRole. Members were moved in as Charlie, bravo, Alpha, yet bravo shows second,
// so the members view keeps name order too. The stored members are the contact indexes 1, 0, 2.
TEST_F(ListEditorTest, GroupListDialogMovesContactsInNameOrder) {
    GroupContact(0, "bravo", 2);
    GroupContact(1, "Alpha", 1);
    GroupContact(2, "Charlie", 3);
    Open(15, 1);
    Frm_X_GCall f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "GroupList---1");
    EXPECT_FALSE(f.Command_Prev->isEnabled());
    EXPECT_EQ(f.Text1->text(), "Group List 1");
    QTreeWidget* avail = f.ListView1[0];
    ASSERT_EQ(avail->topLevelItemCount(), 3);
    EXPECT_EQ(avail->topLevelItem(0)->text(0), "Alpha");
    EXPECT_EQ(avail->topLevelItem(0)->text(1), "1");
    EXPECT_EQ(avail->topLevelItem(0)->data(0, Qt::UserRole).toString(), "M1");
    for (int pick : {2, 1, 0}) {  // Charlie, bravo, Alpha
        avail->setCurrentItem(avail->topLevelItem(pick));
        f.CommandIn->click();
    }
    QTreeWidget* members = f.ListView1[1];
    ASSERT_EQ(members->topLevelItemCount(), 3);
    EXPECT_EQ(members->topLevelItem(1)->text(0), "bravo");
    f.Text1->selectAll();
    f.Text1->insert(QString(36, 'g'));  // cut to 35 bytes at once
    EXPECT_EQ(f.Text1->text(), QString(35, 'g'));
    f.CommandOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Data.GCallTable[0].Members[0], 1);
    EXPECT_EQ(Data.GCallTable[0].Members[2], 2);
    EXPECT_EQ(RTrimNul(Data.GCallTable[0].Name), QString(35, 'g'));
}

// Two contacts share number 500 at indexes 2 and 7. FormLoad reports them as No.-3 and No.-8 and
// starts Timer_Unload at 100 ms. The dialog then rejects itself, so the unused group record is
// left exactly as it was.
TEST_F(ListEditorTest, GroupListDialogClosesItselfAfterAContactClash) {
    GroupContact(2, "X", 500);
    GroupContact(7, "Y", 500);
    GroupList(0, "L", {});
    Data.GCallTable[0].Used = 0;
    const GCallInfo before = Data.GCallTable[0];
    Open(15, 1);
    Frm_X_GCall f;
    f.FormLoad();
    EXPECT_EQ(ui.texts(), QStringList({"Show Contact List Error:500\nContacts No.-3  No.-8"}));
    ASSERT_TRUE(f.Timer_Unload->isActive());
    EXPECT_EQ(f.Timer_Unload->interval(), 100);
    QSignalSpy closed(&f, &QDialog::finished);
    ASSERT_TRUE(closed.wait(5000));  // the pending unload fires
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Data.GCallTable[0], before);
}

// QtUi must know all five list editors by name, while Frm_X_AutoRepFreq must stay unregistered.
TEST_F(ListEditorTest, NewEditorsAreRegisteredButTheOffsetEditorIsNot) {
    platform::QtUi qui;
    RegisterEditorForms(qui);
    for (const char* name : {"Frm_X_RomaZone", "Frm_X_WanderCH", "Frm_X_GCall", "Frm_X_EMG_Code1", "Frm_X_EMG_Code"})
        EXPECT_TRUE(qui.HasForm(name)) << name;
    EXPECT_FALSE(qui.HasForm("Frm_X_AutoRepFreq"));
}

}  // namespace
