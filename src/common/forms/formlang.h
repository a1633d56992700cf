#pragma once
// Applying language texts to a whole form. A form carries its text numbers in
// dynamic properties, so that applying them again after a language change
// sets every caption and tool tip anew:
//   "langTag"      caption number of the form, a widget or an action;
//   "langTip"      tool-tip number of a widget or an action (toolbar buttons
//                  are actions);
//   "langTabs"     QStringList of caption numbers, one per tab, and
//   "langTabTips"  one tool-tip number per tab (on a QTabWidget or QTabBar).
// A menu action designed with a numeric text gets that number moved to its
// "langTag" the first time.
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

inline constexpr char kLangTag[] = "langTag";
inline constexpr char kLangTip[] = "langTip";
inline constexpr char kLangTabs[] = "langTabs";
inline constexpr char kLangTabTips[] = "langTabTips";

// Design helpers: store a text number on a widget or an action.
void SetLangTag(QObject* o, long id);
void SetLangTip(QObject* o, long id);

// Sets the texts (section "OTHER") and the font (texts 20 and 21) of the form
// and of every widget and action in it. A property that does not hold a
// number, or a widget without a caption, is left as designed.
void ApplyFormLanguage(QWidget* form);

// The caption of the form's child "CommandClose" := text 90002, of
// "CommandHelp" := text 90003.
void SetCloseText(QWidget* form);
void SetHelpText(QWidget* form);
void SetCloseHelpText(QWidget* form);
