// The shared box behaviour on real widgets, offscreen: the key filter and
// alphabet of a box, paste reduction with upper-casing and a length limit,
// select-all and the focus callbacks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "common/forms/boxes.h"

namespace {

struct TwoBoxes {
    QDialog form;
    QLineEdit* first = new QLineEdit(&form);
    QLineEdit* second = new QLineEdit(&form);
    TwoBoxes() {
        second->move(0, 40);
        form.show();
        QApplication::setActiveWindow(&form);
        first->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
};

TEST(Boxes, HexBoxUpperCasesLimitsAndRefusesTheClipboardKeys) {
    TwoBoxes w;
    MakeFilteredBox(w.first, HexFilter(4));
    QTest::keyClicks(w.first, "a-g1");
    QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.first->text(), "A1");
    w.first->insert("ffz0x");  // a paste by other means keeps what the alphabet takes
    EXPECT_EQ(w.first->text(), "A1FF");
    QTest::keyClicks(w.first, "b");  // a full box takes nothing more
    EXPECT_EQ(w.first->text(), "A1FF");
    w.first->clear();
    w.first->insert("1x2x3x4x5");  // the alphabet first, then the length
    EXPECT_EQ(w.first->text(), "1234");
    QTest::keyClick(w.first, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w.second->hasFocus());
}

TEST(Boxes, EnterInAListMovesToTheNextControl) {
    TwoBoxes w;
    auto* list = new QComboBox(&w.form);
    list->addItems({"a", "b"});
    list->show();
    w.form.setTabOrder(w.first, list);
    w.form.setTabOrder(list, w.second);
    MakeEnterMovesOn(list);
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(w.second->hasFocus());
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST(Boxes, FocusCallbacksRunAndTheTextIsSelected) {
    TwoBoxes w;
    int in = 0, out = 0;
    w.second->setText("438.5");
    MakeNumberBox(w.first, {[&] { ++in; }, [&] { ++out; }});
    MakeSelectOnFocus(w.second);
    w.second->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(out, 1);
    EXPECT_EQ(w.second->selectedText(), "438.5");
    w.first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(in, 1);
    QTest::keyClicks(w.first, "4x3.8");
    EXPECT_EQ(w.first->text(), "438");
}

TEST(Boxes, ClipboardKeysWorkWhereTheFilterAllowsThemAndThePasteIsReduced) {
    TwoBoxes w;
    BoxFilter f = DecimalFilter(9);
    f.clipboardKeys = true;
    MakeFilteredBox(w.first, f);
    QApplication::clipboard()->setText("12a.b");
    ASSERT_EQ(QApplication::clipboard()->text(), "12a.b");
    QTest::keyClick(w.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.first->text(), "12.");
}

}  // namespace
