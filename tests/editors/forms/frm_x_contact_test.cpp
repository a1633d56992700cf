// The contact dialog, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../editors_fixture.h"
#include "common/featureflags.h"
#include "editors/forms/frm_x_contact.h"
#include "showfocus.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

TEST_F(EditorTest, ContactDialogAllCallDisablesTheNumberBox) {
    InitExtFlags.fill(0);
    Open(5, 1);
    Frm_X_Contact f;
    f.FormLoad();
    edfix::ShowAndFocus(f, nullptr);
    EXPECT_TRUE(f.Text1[1]->hasFocus());  // the name comes first
    EXPECT_EQ(f.Combo1[1]->currentIndex(), 1);
    EXPECT_FALSE(f.Combo1[0]->isEnabled());
    EXPECT_FALSE(f.Text1[2]->isVisibleTo(&f));
    f.Combo1[1]->setCurrentIndex(2);
    emit f.Combo1[1]->activated(2);
    EXPECT_EQ(f.Text1[0]->text(), "16777215");
    EXPECT_FALSE(f.Text1[0]->isEnabled());
}

// A key that types one character, as a keyboard layout that has it does.
void TypeChar(QWidget* box, const QString& c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
    QApplication::sendEvent(box, &press);
}

// Under the Western code page the six text boxes take only what the data
// file's contact code page (936) stores too: "Ö" would come back from Save and
// Open as "?". "é" is in both. A stored text that the boxes would not take is
// kept as it is through an edit that leaves it as it was.
TEST_F(EditorTest, ContactTextsTakeOnlyWhatTheDataFileStores) {
    InitExtFlags.fill(0);
    for (size_t b = 0; b <= 4; ++b) InitExtFlags[b] = 1;
    // "Ö" from an older import, Chinese from a data file.
    const QString text = QString::fromUtf8("Öl 中文") + QChar(0);
    ContactInfo& stored = Contact(0, text, 7);
    stored.City = text;
    stored.Callsign = text;
    stored.State = text;
    stored.Country = text;
    stored.Remarks = text;
    const ContactInfo before = stored;
    Open(5, 1);
    Frm_X_Contact f;
    f.FormLoad();
    edfix::ShowAndFocus(f, nullptr);
    for (int i = 1; i < 7; ++i) {
        QLineEdit* box = f.Text1[static_cast<size_t>(i)];
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, "x");
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    f.CommandOK->click();
    EXPECT_TRUE(Data.ContactTable[0] == before);

    f.FormLoad();
    edfix::ShowAndFocus(f, nullptr);
    for (int i = 1; i < 7; ++i) {
        QLineEdit* box = f.Text1[static_cast<size_t>(i)];
        box->setFocus();
        box->clear();
        TypeChar(box, QString::fromUtf8("Ö"));
        EXPECT_EQ(box->text(), "") << i;
        TypeChar(box, QString::fromUtf8("é"));
        QApplication::clipboard()->setText(QString::fromUtf8("AÖB"));
        box->paste();
        EXPECT_EQ(box->text(), QString::fromUtf8("éAB")) << i;
    }
    f.CommandOK->click();
    const ContactInfo& c = Data.ContactTable[0];
    for (const QString& t : {c.Name.raw(), c.City.raw(), c.Callsign.raw(), c.State.raw(), c.Country.raw(),
                             c.Remarks.raw()})
        EXPECT_EQ(RTrimNul(t), QString::fromUtf8("éAB"));
}

}  // namespace
