// The message dialog, offscreen: viewer and preset modes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "../editors_fixture.h"
#include "editors/forms/frm_x_sms.h"

namespace {

using edfix::EditorTest;
using namespace testdata;

// The constructor's argument picks the mode. 10 gives a read-only viewer with Close in place of
// OK, and 12 gives an editable preset. Under locale override 0x804 the preset box cuts 101 wide
// characters to 100, and stored text turns each line break into CR LF.
TEST_F(EditorTest, MessageDialogViewerAndPresetModes) {
    platform::SetLocaleOverride(0x804);
    Open(10, 1);
    Frm_X_SMS viewer(10);
    viewer.FormLoad();
    EXPECT_FALSE(viewer.CommandOK->isVisibleTo(&viewer));
    EXPECT_TRUE(viewer.CommandClose->isVisibleTo(&viewer));
    EXPECT_TRUE(viewer.Text1_1->isReadOnly());

    Open(12, 1);
    Frm_X_SMS f(12);
    f.FormLoad();
    EXPECT_TRUE(f.CommandOK->isVisibleTo(&f));
    EXPECT_FALSE(f.Text1_1->isReadOnly());
    f.Text1_1->insertPlainText(QString::fromUtf8("中").repeated(101));
    EXPECT_EQ(f.Text1_1->toPlainText(), QString::fromUtf8("中").repeated(100));
    f.Text1_1->setPlainText("line one\nline two");
    f.CommandOK->click();
    EXPECT_EQ(RTrimNul(Data.SMSTable[0].Text), "line one\r\nline two");
}

}  // namespace
