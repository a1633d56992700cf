// The analog address-book dialog, offscreen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "../editors_fixture.h"
#include "editors/forms/frm_x_cb.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// With record 128 open, Next starts disabled. Inserting twenty copies of one wide character leaves
// fifteen, so the box counts characters rather than bytes under locale override 0x804.
TEST_F(EditorTest, AddressBookDialogNameTakesFifteenCharacters) {
    platform::SetLocaleOverride(0x804);
    Open(4, 128);
    Frm_X_CB f;
    f.FormLoad();
    EXPECT_FALSE(f.Command_Next->isEnabled());
    f.Text1[1]->insert(QString::fromUtf8("一").repeated(20));
    EXPECT_EQ(f.Text1[1]->text(), QString::fromUtf8("一").repeated(15));  // no byte check
}

}  // namespace
