// The shared box behaviour on real widgets, offscreen: the key filter and
// alphabet of a box, paste reduction with upper-casing and a length limit,
// filters that act only on what the user inserts, the code page of data
// boxes, select-all and the focus callbacks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <functional>

#include "common/forms/boxes.h"
#include "platform/locale.h"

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

struct LocaleGuard {
    explicit LocaleGuard(long lcid) { platform::SetLocaleOverride(lcid); }
    ~LocaleGuard() { platform::SetLocaleOverride(std::nullopt); }
};

// A paste at the cursor, as the context menu's Paste does.
void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->paste();
}

// A key that types a character no key code names.
void TypeChar(QWidget* box, const QString& c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
    QApplication::sendEvent(box, &press);
}

// An input method's commit, as a Chinese input method sends it.
void Commit(QWidget* box, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(box, &e);
}

TEST(Boxes, StoredTextsSurviveTypingAndBackspaceAtTheEnd) {
    LocaleGuard western(0x409);
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> make;
        QString stored, key, typed, deleted;
    };
    const auto filtered = [](BoxFilter f) { return [f](QLineEdit* b) { MakeFilteredBox(b, f); }; };
    const auto bytes = [](int n) { return [n](QLineEdit* b) { MakeByteLimited(b, n); }; };
    const Case cases[] = {
        {"name outside the alphabet", filtered(NameTextFilter(16)), QString::fromUtf8("中文台"), "2",
         QString::fromUtf8("中文台2"), QString::fromUtf8("中文台")},
        {"negative offset, full", filtered(DecimalFilter(8)), "-5.00000", "1", "-5.00000", "-5.0000"},
        {"negative offset over the limit", filtered(DecimalFilter(8)), "-12.50000", "1", "-12.50000", "-12.5000"},
        {"hex with stored lower case", filtered(HexFilter(6)), "ab~", "c", "ab~C", "ab~"},
        {"name of characters the code page lacks", bytes(16), QString::fromUtf8("中文名"), "a",
         QString::fromUtf8("中文名a"), QString::fromUtf8("中文名")},
        {"blanks and NUL kept", bytes(16), QString("  A") + QChar(0) + "  ", "b", QString("  A") + QChar(0) + "  b",
         QString("  A") + QChar(0) + "  "},
        {"over the byte limit", bytes(4), "ABCDEF", "G", "ABCDEF", "ABCDE"},
        {"longer than the length limit", [](QLineEdit* b) { LimitLength(b, 8); }, "-16776415", "1", "-16776415",
         "-1677641"},
        {"inserted text filtered, keys left to the form",
         [](QLineEdit* b) { FilterInsertions(b, DecimalFilter(9)); }, "-1234.50000", "x", "-1234.50000",
         "-1234.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoBoxes w;
        c.make(w.first);
        for (bool quietly : {true, false}) {
            if (quietly)
                SetBoxTextQuietly(w.first, c.stored);
            else
                w.first->setText(c.stored);
            EXPECT_EQ(w.first->text(), c.stored);
            w.first->end(false);
            QTest::keyClicks(w.first, c.key);
            EXPECT_EQ(w.first->text(), c.typed);
            QTest::keyClick(w.first, Qt::Key_Backspace);
            EXPECT_EQ(w.first->text(), c.deleted);
            w.first->clear();
        }
    }
}

TEST(Boxes, OnlyWhatIsInsertedIsFilteredWherEverItGoes) {
    LocaleGuard western(0x409);
    TwoBoxes w;
    MakeFilteredBox(w.first, NameTextFilter(8));
    SetBoxTextQuietly(w.first, QString::fromUtf8("中~文"));
    w.first->setCursorPosition(1);
    Paste(w.first, QString::fromUtf8("x\\y区~z"));  // "\" and "~" are not in the alphabet
    EXPECT_EQ(w.first->text(), QString::fromUtf8("中xyz~文"));
    EXPECT_EQ(w.first->cursorPosition(), 4);
    Paste(w.first, "12345");  // two fit into eight characters
    EXPECT_EQ(w.first->text(), QString::fromUtf8("中xyz12~文"));
    // Undo brings back a stored character the alphabet refuses.
    w.first->end(false);
    QTest::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), QString::fromUtf8("中xyz12~"));
    QTest::keyClick(w.first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.first->text(), QString::fromUtf8("中xyz12~文"));
    // A selection replaced in a text over the limit keeps the text's length.
    SetBoxTextQuietly(w.first, "-12.50000");
    w.first->setSelection(4, 1);
    QTest::keyClicks(w.first, "7");
    EXPECT_EQ(w.first->text(), "-12.70000");
}

TEST(Boxes, TheSignalsOfAnEditCarryTheTextTheBoxKeeps) {
    TwoBoxes w;
    MakeFilteredBox(w.first, DigitsFilter(4));
    QStringList changed, edited;
    QObject::connect(w.first, &QLineEdit::textChanged, [&](const QString& t) { changed << t; });
    QObject::connect(w.first, &QLineEdit::textEdited, [&](const QString& t) { edited << t; });
    w.first->setText("12");
    w.first->end(false);
    Paste(w.first, "3a4b5");
    QTest::keyClicks(w.first, "x");  // refused: no change at all
    EXPECT_EQ(changed, QStringList({"12", "1234"}));
    EXPECT_EQ(edited, QStringList({"1234"}));
}

TEST(Boxes, ByteLimitedNamesUnderTheChineseCodePage) {
    LocaleGuard chinese(0x804);
    TwoBoxes w;
    MakeByteLimited(w.first, 16);
    const QString eight = QString::fromUtf8("中文名字中文名字");
    // Nine stored double-byte characters (18 bytes) stay; nothing more fits.
    SetBoxTextQuietly(w.first, eight + QString::fromUtf8("长"));
    w.first->end(false);
    QTest::keyClicks(w.first, "a");
    EXPECT_EQ(w.first->text(), eight + QString::fromUtf8("长"));
    QTest::keyClick(w.first, Qt::Key_Backspace);
    EXPECT_EQ(w.first->text(), eight);
    // Within the limit a typed name takes Chinese; a double-byte character
    // that would end past the limit is left out whole.
    w.first->setText(QString("a").repeated(13));
    w.first->end(false);
    Commit(w.first, QString::fromUtf8("区域一"));
    EXPECT_EQ(w.first->text(), QString("a").repeated(13) + QString::fromUtf8("区"));
    // A character the code page cannot store, and a stand-in for an
    // undecodable byte, are refused; one read from a file stays.
    const QString rawByte(QChar(char16_t(0xF8A0)));
    w.first->setText(rawByte);
    w.first->end(false);
    Paste(w.first, QString::fromUtf8("한B") + rawByte);
    EXPECT_EQ(w.first->text(), rawByte + "B");
}

TEST(Boxes, ADataBoxUnderTheWesternCodePageRefusesChineseTypedOrPasted) {
    LocaleGuard western(0x409);
    TwoBoxes w;
    MakeByteLimited(w.first, 16);
    QTest::keyClicks(w.first, "A");
    TypeChar(w.first, QString::fromUtf8("区"));
    EXPECT_EQ(w.first->text(), "A");
    Commit(w.first, QString::fromUtf8("区域"));
    EXPECT_EQ(w.first->text(), "A");
    w.first->clear();
    Paste(w.first, QString::fromUtf8("A区B"));
    EXPECT_EQ(w.first->text(), "AB");
    Paste(w.first, QString::fromUtf8("é€"));  // both are in the Western code page
    EXPECT_EQ(w.first->text(), QString::fromUtf8("ABé€"));
}

TEST(Boxes, RefusedCharactersStayOutOfPastesToo) {
    TwoBoxes w;
    MakeByteLimited(w.first, 8);
    RefuseInBox(w.first, "|");
    SetBoxTextQuietly(w.first, "a|b");
    w.first->end(false);
    Paste(w.first, "c|d");
    EXPECT_EQ(w.first->text(), "a|bcd");
}

TEST(Boxes, MultiLineBoxFiltersOnlyWhatIsInserted) {
    LocaleGuard western(0x409);
    QPlainTextEdit box;
    MakeByteLimited(&box, 12);
    box.show();
    box.setFocus();
    // Stored: a line break (two bytes stored) and characters the code page
    // lacks; typing keeps them, and stops at twelve bytes.
    SetBoxText(&box, QString::fromUtf8("中文\nab"));
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "cdefghij");
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("中文\nabcdefgh"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QString::fromUtf8("区X区YZ"));
    box.paste();
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8("中文\nabcdefXY"));
    EXPECT_EQ(box.textCursor().position(), 11);
}

TEST(Boxes, FocusComingBackFromAMenuOrAnotherWindowIsNoNewArrival) {
    TwoBoxes w;
    int in = 0, out = 0;
    MakeFilteredBox(w.first, HexFilter(), {[&] { ++in; }, [&] { ++out; }});
    w.first->setText("ABCD");
    w.second->setFocus(Qt::TabFocusReason);
    w.first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(in, 1);
    out = 0;
    w.first->setCursorPosition(2);  // the user's place
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent leave(QEvent::FocusOut, reason), back(QEvent::FocusIn, reason);
        QApplication::sendEvent(w.first, &leave);
        QApplication::sendEvent(w.first, &back);
        QApplication::processEvents();
        EXPECT_EQ(in, 1) << reason;
        EXPECT_EQ(out, 0) << reason;
        EXPECT_FALSE(w.first->hasSelectedText()) << reason;
        EXPECT_EQ(w.first->cursorPosition(), 2) << reason;
    }
    // Another window really taking the focus and giving it back.
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(&w.form);
    QApplication::processEvents();
    EXPECT_TRUE(w.first->hasFocus());
    EXPECT_EQ(in, 1);
    EXPECT_EQ(w.first->cursorPosition(), 2);
    // The focus the box gets as its window opens is an arrival.
    TwoBoxes fresh;
    int opened = 0;
    MakeSelectOnFocus(fresh.second, {[&] { ++opened; }, nullptr});
    QFocusEvent first(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(fresh.second, &first);
    EXPECT_EQ(opened, 1);
}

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
