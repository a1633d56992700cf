// The radio-ID dialog, offscreen: the number-box filter, the byte limit and
// default name of the name box, Previous/Next and a refused duplicate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../editors_fixture.h"
#include "editors/forms/frm_x_person.h"
#include "showfocus.h"

namespace {

using edfix::EditorTest;
using edfix::ShowAndFocus;
using namespace testdata;

// Typed keys keep only digits, Ctrl+V adds nothing here, and insert() is filtered the same way.
// Return moves the focus to the name box, which fills itself with "Radio 1" and selects it.
TEST_F(EditorTest, PersonDialogNumberBoxFiltersKeysAndEnterMovesOn) {
    Open(1, 1);
    Frm_X_Person f;
    f.FormLoad();
    EXPECT_EQ(f.windowTitle(), "RadioID---1");
    EXPECT_FALSE(f.Command_Prev->isEnabled());
    EXPECT_TRUE(f.Command_Next->isEnabled());
    ShowAndFocus(f, f.Text1[0]);
    QTest::keyClicks(f.Text1[0], "1a-.2");
    QTest::keyClick(f.Text1[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Text1[0]->text(), "12");
    f.Text1[0]->insert("3x4");  // a paste by other means keeps the digits
    EXPECT_EQ(f.Text1[0]->text(), "1234");
    QTest::keyClick(f.Text1[0], Qt::Key_Backspace);
    EXPECT_EQ(f.Text1[0]->text(), "123");
    QTest::keyClick(f.Text1[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_EQ(f.Text1[1]->text(), "Radio 1");  // the default name on focus
    EXPECT_EQ(f.Text1[1]->selectedText(), "Radio 1");
}

// The name box holds 16 ASCII letters, or eight wide characters, under locale override 0x804. Next
// stores "00012" as 12, records view row (1,1) and opens record 2 with an empty number box.
TEST_F(EditorTest, PersonDialogNameBoxIsByteLimitedAndNextStores) {
    platform::SetLocaleOverride(0x804);
    Open(1, 1);
    Frm_X_Person f;
    f.FormLoad();
    f.Text1[1]->insert("abcdefghijklmnopq");
    EXPECT_EQ(f.Text1[1]->text(), "abcdefghijklmnop");
    f.Text1[1]->selectAll();
    f.Text1[1]->insert(QString::fromUtf8("一二三四五六七八九"));
    EXPECT_EQ(f.Text1[1]->text(), QString::fromUtf8("一二三四五六七八"));
    f.Text1[0]->setText("00012");
    f.Command_Next->click();
    EXPECT_EQ(Data.PersonTable[0].RadioId, 12);
    EXPECT_EQ(RTrimNul(Data.PersonTable[0].Name), QString::fromUtf8("一二三四五六七八"));
    ASSERT_EQ(views.rows.size(), 1u);
    EXPECT_EQ(views.rows[0], std::make_pair(1, 1));
    EXPECT_EQ(f.windowTitle(), "RadioID---2");
    EXPECT_EQ(f.Text1[0]->text(), "");
    EXPECT_TRUE(f.Command_Prev->isEnabled());

    // A store with a refused radio ID shows T99001, leaves the result at 0 and stays on record 2.
    f.Text1[0]->setText("12");  // a duplicate: refused, the dialog stays
    f.CommandOK->click();
    EXPECT_EQ(ui.texts(), QStringList{"T99001"});
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.windowTitle(), "RadioID---2");
}

}  // namespace
