/*
 * Replaces the captions, titles and tool tips of a form, its widgets, actions and tab bars with
 * the language texts whose numbers are stored in their dynamic properties, and sets the form's
 * font from texts 20 and 21. ApplyFormLanguage drives the walk: window title and font first, then
 * every action reachable from the form, then every child widget, handing tabs to ApplyTabs and
 * captions to SetCaption. PropertyNumber decides every case: a property that is absent or not
 * numeric leaves the designed text untouched. SetCloseText and SetHelpText set two buttons found
 * by object name.
 */
#include "common/forms/formlang.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <cmath>

#include "common/langtext.h"
#include "common/formatters.h"

namespace {

// The number a design property holds: a numeric text rounded to a whole
// number. Returns false when the property is missing or not numeric.
bool PropertyNumber(const QObject* o, const char* name, long* out) {
    // property() gives an invalid QVariant for a dynamic property that was never set, so that case
    // stops here before any parsing.
    const QVariant v = o->property(name);
    if (!v.isValid()) return false;
    bool ok = false;
    const double d = ToDouble(v.toString(), &ok);
    // The bound keeps the value rounded by RoundHalfEven inside the 32-bit range before the cast
    // to long.
    if (!ok || std::fabs(d) > 2147483647.0) return false;
    *out = static_cast<long>(RoundHalfEven(d));
    return true;
}

bool SetCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else {
        return false;
    }
    return true;
}

// Separators have no text and are skipped.
void ApplyAction(QAction* a) {
    if (a->isSeparator()) return;
    long n = 0;
    if (PropertyNumber(a, kLangTag, &n)) {
        a->setText(GetLangText(n));
    } else if (IsNumeric(a->text())) {
        // The numeric text is copied, trimmed, into langTag before the text is replaced, so a
        // later call after a language change still finds the number in the property rather than in
        // the already translated text.
        a->setProperty(kLangTag, a->text().trimmed());
        if (PropertyNumber(a, kLangTag, &n)) a->setText(GetLangText(n));
    }
    // A tip number of 0 or below keeps the designed tool tip.
    if (PropertyNumber(a, kLangTip, &n) && n > 0) a->setToolTip(GetLangText(n));
}

// Tab i takes entry i of each list; a tab beyond a list's end or with a non-numeric entry keeps
// its text or tip.
void ApplyTabs(QObject* holder, QTabBar* bar) {
    const QStringList tags = holder->property(kLangTabs).toStringList();
    const QStringList tips = holder->property(kLangTabTips).toStringList();
    for (int i = 0; i < bar->count(); ++i) {
        bool ok = false;
        if (i < tags.size()) {
            const double d = ToDouble(tags[i], &ok);
            if (ok) bar->setTabText(i, GetLangText(static_cast<long>(RoundHalfEven(d))));
        }
        if (i < tips.size()) {
            const double d = ToDouble(tips[i], &ok);
            if (ok) bar->setTabToolTip(i, GetLangText(static_cast<long>(RoundHalfEven(d))));
        }
    }
}

}  // namespace

void SetLangTag(QObject* o, long id) { o->setProperty(kLangTag, QString::number(id)); }
void SetLangTip(QObject* o, long id) { o->setProperty(kLangTip, QString::number(id)); }

void ApplyFormLanguage(QWidget* form) {
    if (!form) return;
    long n = 0;
    if (PropertyNumber(form, kLangTag, &n)) form->setWindowTitle(GetLangText(n));

    // An empty face name keeps the current family, and a size that is not numeric or lies outside
    // 1 to 200 keeps the point size; a size text "9" gives 9 points.
    QFont font = form->font();
    const QString face = GetLangText(20);
    if (!face.isEmpty()) font.setFamily(face);
    bool sizeOk = false;
    const double size = ToDouble(GetLangText(21), &sizeOk);
    if (sizeOk && size >= 1 && size <= 200) font.setPointSize(static_cast<int>(RoundHalfEven(size)));
    form->setFont(font);

    // One action can be both a child of the form and in a widget's action list; the set makes each
    // one translated once per call.
    QSet<QAction*> seen;
    auto applyActions = [&seen](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (seen.contains(a)) continue;
            seen.insert(a);
            ApplyAction(a);
        }
    };
    // findChildren searches the whole tree, and actions() adds actions attached to the form but
    // owned elsewhere.
    applyActions(form->findChildren<QAction*>());
    applyActions(form->actions());

    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Every control shares the form's font.
        if (w->testAttribute(Qt::WA_SetFont)) w->setFont(font);
        applyActions(w->actions());
        // A submenu's title is shown through its menuAction, so that action is translated with the
        // menu.
        if (auto* menu = qobject_cast<QMenu*>(w)) applyActions({menu->menuAction()});

        if (auto* tw = qobject_cast<QTabWidget*>(w)) {
            ApplyTabs(tw, tw->tabBar());
        } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
            // The tab bar inside a QTabWidget is also returned by findChildren; it is skipped here
            // because its numbers sit on the tab widget, handled above.
            if (!qobject_cast<QTabWidget*>(tb->parentWidget())) ApplyTabs(tb, tb);
        }

        // Other captioned controls need a positive number, so 0 on them keeps the designed
        // caption.
        if (qobject_cast<QLabel*>(w)) {
            // A label takes the text of whatever number its tag holds, 0 included.
            if (PropertyNumber(w, kLangTag, &n)) SetCaption(w, GetLangText(n));
        } else if (PropertyNumber(w, kLangTag, &n) && n > 0) {
            SetCaption(w, GetLangText(n));
        }
        if (PropertyNumber(w, kLangTip, &n) && n > 0) w->setToolTip(GetLangText(n));
    }
}

namespace {
// The button is looked up by object name among all descendants; a form without it is left
// unchanged.
void SetChildCaption(QWidget* form, const char* name, long id) {
    if (!form) return;
    if (auto* b = form->findChild<QAbstractButton*>(QLatin1String(name))) b->setText(GetLangText(id));
}
}  // namespace

void SetCloseText(QWidget* form) { SetChildCaption(form, "CommandClose", 90002); }
void SetHelpText(QWidget* form) { SetChildCaption(form, "CommandHelp", 90003); }
void SetCloseHelpText(QWidget* form) {
    SetCloseText(form);
    SetHelpText(form);
}
