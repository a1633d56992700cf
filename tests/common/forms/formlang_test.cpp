// The language texts of a form: captions, tips, tabs, fonts and the button
// captions, applied again after a language change.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "common/language.h"
#include "langhome_fixture.h"
#include "testenv.h"

TEST(FormLanguage, AppliesCaptionsTipsAndFontAgainAfterAChange) {
    // Every expected text below is the one the LangHome environment's language texts give for the
    // tag number in question.
    LangHome env;
    QMainWindow w;
    SetLangTag(&w, 100);
    // The menu and its action carry their text numbers as design text ("101", "102"), and those
    // numbers are replaced on applying.
    QMenu* file = w.menuBar()->addMenu("101");
    QAction* open = file->addAction("102");
    QAction* sep = file->addSeparator();
    // A caption that is not a number, such as "&Plain", is kept as it is.
    QAction* plain = file->addAction("&Plain");
    QToolBar* tb = w.addToolBar("tools");
    QAction* tool = tb->addAction("t");
    SetLangTip(tool, 103);
    auto* central = new QWidget;
    w.setCentralWidget(central);
    auto* label = new QLabel("design", central);
    SetLangTag(label, 104);
    // A widget with no tag at all keeps its design text.
    auto* emptyTag = new QLabel("keep", central);
    auto* zeroLabel = new QLabel("zero", central);
    // Tag "0" empties a label, while the check box with the same tag keeps its text.
    zeroLabel->setProperty(kLangTag, "0");
    auto* button = new QPushButton("b", central);
    SetLangTag(button, 107);
    SetLangTip(button, 103);
    auto* abc = new QPushButton("abc", central);
    // A tag that is not a number leaves the text alone.
    abc->setProperty(kLangTag, "abc");
    auto* zero = new QCheckBox("zero", central);
    zero->setProperty(kLangTag, "0");
    auto* group = new QGroupBox("g", central);
    // A tag with a fraction still sets the group's title.
    group->setProperty(kLangTag, "108.4");
    auto* tabs = new QTabWidget(central);
    tabs->addTab(new QWidget, "t0");
    // Tab texts and tab tips are given as lists of text numbers, in tab order.
    tabs->setProperty(kLangTabs, QStringList{"105"});
    tabs->setProperty(kLangTabTips, QStringList{"106"});

    ApplyFormLanguage(&w);
    EXPECT_EQ(w.windowTitle(), "Main");
    EXPECT_EQ(file->title(), "File");
    EXPECT_EQ(open->text(), "Open");
    // The tag stays on the action after applying, which lets the second application find the
    // numbers again.
    EXPECT_EQ(open->property(kLangTag).toString(), "102");
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(plain->text(), "&Plain");
    EXPECT_EQ(tool->toolTip(), "Tip");
    EXPECT_EQ(label->text(), "Label");
    EXPECT_EQ(emptyTag->text(), "keep");
    EXPECT_EQ(zeroLabel->text(), "");  // a label takes text 0
    EXPECT_EQ(button->text(), "Button");
    EXPECT_EQ(button->toolTip(), "Tip");
    EXPECT_EQ(abc->text(), "abc");
    EXPECT_EQ(zero->text(), "zero");
    EXPECT_EQ(group->title(), "Group");
    EXPECT_EQ(tabs->tabText(0), "Tab A");
    EXPECT_EQ(tabs->tabToolTip(0), "Tab tip");
    // The form's font family and point size come from the language texts as well.
    EXPECT_EQ(w.font().family(), "Serif");
    EXPECT_EQ(w.font().pointSize(), 13);

    // A second application after a language change follows the numbers again,
    // tool tips included; texts the new file lacks become empty.
    SetLanguage(2);
    ApplyFormLanguage(&w);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("主窗口"));
    EXPECT_EQ(open->text(), "");
    EXPECT_EQ(tool->toolTip(), QString::fromUtf8("提示"));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("提示"));
    EXPECT_EQ(tabs->tabToolTip(0), QString::fromUtf8("页提示"));
    EXPECT_EQ(w.font().pointSize(), 13);  // no text 21: size unchanged
}

TEST(FormLanguage, ButtonCaptionSetters) {
    LangHome env;
    QDialog d;
    auto* ok = new QPushButton(&d);
    // The button setters find their buttons only by these object names.
    ok->setObjectName("CommandOK");
    auto* cancel = new QPushButton(&d);
    cancel->setObjectName("CommandCancel");
    auto* close = new QPushButton(&d);
    close->setObjectName("CommandClose");
    auto* help = new QPushButton(&d);
    help->setObjectName("CommandHelp");
    SetOkCancelText(&d);
    SetCloseHelpText(&d);
    EXPECT_EQ(ok->text(), "OK!");
    EXPECT_EQ(cancel->text(), "Cancel!");
    EXPECT_EQ(close->text(), "Close!");
    EXPECT_EQ(help->text(), "Help!");
    QDialog bare;  // a form without such buttons is left alone
    SetCloseHelpText(&bare);
    // Nothing is checked here; the setters only have to pass over a form that lacks the named
    // buttons.
    SetOkCancelText(&bare);
}
