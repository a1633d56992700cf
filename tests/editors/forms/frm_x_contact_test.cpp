// The contact dialog, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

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

}  // namespace
