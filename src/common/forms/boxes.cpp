#include "common/forms/boxes.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

namespace {

bool Away(Qt::FocusReason reason) { return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason; }

// The texts a box held since the program last put one in, so that undo and
// redo, which bring back a text the box held, pass unfiltered.
class BoxTexts {
public:
    const QString& shown() const { return shown_; }
    bool held(const QString& text) const { return text == shown_ || held_.contains(text); }
    // The program put text into the box: every earlier text is forgotten.
    void reset(const QString& text) {
        shown_ = text;
        held_ = {text};
    }
    void take(const QString& text) {
        shown_ = text;
        if (held_.contains(text)) return;
        if (held_.size() >= 64) held_.removeFirst();
        held_.append(text);
    }

private:
    QString shown_;
    QStringList held_;
};

// The insertion rule of a line box. Qt asks a line box's validator about
// every change of its text, before any signal: a change by setText comes
// with an empty undo history (setText clears it), a change by the user with
// one to undo or redo. A rejected insertion is taken back by the box itself,
// which keeps its undo history.
class InsertValidator : public QValidator {
public:
    explicit InsertValidator(QLineEdit* box) : QValidator(box), box_(box) { texts_.reset(box->text()); }
    InsertRule rule;

    State validate(QString& input, int& pos) const override {
        if (!box_->isUndoAvailable() && !box_->isRedoAvailable()) {
            texts_.reset(input);
            return Acceptable;
        }
        if (texts_.held(input)) {
            texts_.take(input);
            return Acceptable;
        }
        const KeptEdit kept = KeepUserEdit(rule, texts_.shown(), input, pos);
        if (kept.text == texts_.shown()) return Invalid;
        if (kept.text != input) {
            input = kept.text;
            pos = kept.cursor;
        }
        texts_.take(input);
        return Acceptable;
    }

private:
    QLineEdit* box_;
    mutable BoxTexts texts_;
};

// The rule of a line box, installed on first use; the Make functions add to it.
InsertRule& RuleOf(QLineEdit* box) {
    auto* v = dynamic_cast<InsertValidator*>(const_cast<QValidator*>(box->validator()));
    if (!v) {
        v = new InsertValidator(box);
        box->setValidator(v);
    }
    return v->rule;
}

// The insertion rule of a multi-line box. The document reports each change
// when it is done; setPlainText makes its change with undo switched off,
// the user's changes come with undo on. What the rule does not keep is taken
// out again as part of the same undo step.
class PlainInsertRule : public QObject {
public:
    PlainInsertRule(QPlainTextEdit* box, InsertRule rule) : QObject(box), box_(box), rule_(std::move(rule)) {
        texts_.reset(box->toPlainText());
        connect(box->document(), &QTextDocument::contentsChanged, this, &PlainInsertRule::Changed);
    }

private:
    void Changed() {
        if (busy_) return;
        const QString now = box_->toPlainText();
        if (!box_->document()->isUndoRedoEnabled()) {
            texts_.reset(now);
            return;
        }
        if (texts_.held(now)) {
            texts_.take(now);
            return;
        }
        const KeptEdit kept = KeepUserEdit(rule_, texts_.shown(), now, box_->textCursor().position());
        if (kept.text != now) {
            // Replace the part in which the two texts differ.
            qsizetype p = 0, s = 0;
            const qsizetype n = std::min(now.size(), kept.text.size());
            while (p < n && now.at(p) == kept.text.at(p)) ++p;
            while (s < n - p && now.at(now.size() - 1 - s) == kept.text.at(kept.text.size() - 1 - s)) ++s;
            busy_ = true;
            QTextCursor c(box_->document());
            c.joinPreviousEditBlock();
            c.setPosition(int(p));
            c.setPosition(int(now.size() - s), QTextCursor::KeepAnchor);
            c.insertText(kept.text.mid(p, kept.text.size() - s - p));
            c.endEditBlock();
            QTextCursor shown = box_->textCursor();
            shown.setPosition(kept.cursor);
            box_->setTextCursor(shown);
            busy_ = false;
        }
        texts_.take(box_->toPlainText());
    }

    QPlainTextEdit* box_;
    InsertRule rule_;
    BoxTexts texts_;
    bool busy_ = false;
};

// Key filter and focus hooks of one text box.
class BoxEventFilter : public QObject {
public:
    BoxEventFilter(QWidget* box, std::optional<BoxFilter> keys, BoxEvents events)
        : QObject(box), box_(box), keys_(std::move(keys)), events_(std::move(events)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            return keys_ && FilterKeyEvent(static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn: {
            if (!focus_.Arrives(static_cast<QFocusEvent*>(e)->reason())) return false;
            if (events_.onFocusIn) events_.onFocusIn();
            QPointer<QWidget> box = box_;
            auto select = [box] {
                if (!box) return;
                if (auto* le = qobject_cast<QLineEdit*>(box.data()))
                    le->selectAll();
                else if (auto* pe = qobject_cast<QPlainTextEdit*>(box.data()))
                    pe->selectAll();
            };
            select();
            // A mouse click places the cursor after the focus arrives; select
            // again once it has.
            QTimer::singleShot(0, box_, select);
            return false;
        }
        case QEvent::FocusOut: {
            if (focus_.Leaves(static_cast<QFocusEvent*>(e)->reason()) && events_.onFocusOut) events_.onFocusOut();
            return false;
        }
        default:
            return false;
        }
    }

private:
    // True when the key is swallowed.
    bool FilterKeyEvent(QKeyEvent* k) {
        const bool clipboardKey =
            k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut);
        if (clipboardKey) return !keys_->clipboardKeys;
        if (!keys_->clipboardKeys && (k->modifiers() & Qt::ControlModifier)) {
            const int key = k->key();
            if (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X) return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(box_, &tab);
            return true;
        }
        const QString text = k->text();
        for (const QChar c : text) {
            const KeyVerdict v = FilterKey(*keys_, c.unicode());
            if (v == KeyVerdict::Discard) return true;
        }
        // A full box takes no further character unless it replaces a selection.
        if (auto* le = qobject_cast<QLineEdit*>(box_); le && keys_->maxLength > 0 && !text.isEmpty() &&
                                                       text.at(0).unicode() >= 32 && !le->hasSelectedText() &&
                                                       le->text().size() >= keys_->maxLength)
            return true;
        return false;
    }

    QWidget* box_;
    std::optional<BoxFilter> keys_;
    BoxEvents events_;
    FocusTracker focus_;
};

// Enter as Tab in one control.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget* w) : QObject(w), w_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != w_ || e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w_, &tab);
        return true;
    }

private:
    QWidget* w_;
};

}  // namespace

void SetBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void SetBoxTextQuietly(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    const QSignalBlocker block(box);
    box->setText(text);
}

void SetBoxText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) {
        box->setPlainText(text);
        box->moveCursor(QTextCursor::End);
    }
}

void MakeFilteredBox(QLineEdit* box, const BoxFilter& filter, BoxEvents events) {
    box->installEventFilter(new BoxEventFilter(box, filter, std::move(events)));
    // The box's own length limit would cut a paste before the alphabet is
    // applied, keeping fewer characters than fit; the rule applies the limit
    // after the alphabet instead (typing into a full box is refused by the
    // key filter).
    FilterInsertions(box, filter);
}

void MakeNumberBox(QLineEdit* box, BoxEvents events) { MakeFilteredBox(box, DigitsFilter(), std::move(events)); }

void MakeSelectOnFocus(QWidget* box, BoxEvents events) {
    box->installEventFilter(new BoxEventFilter(box, std::nullopt, std::move(events)));
}

void MakeEnterMovesOn(QWidget* w) { w->installEventFilter(new EnterMovesOn(w)); }

void MakeByteLimited(QLineEdit* box, int maxBytes) { RuleOf(box).maxBytes = maxBytes; }

void MakeByteLimited(QPlainTextEdit* box, int maxBytes) {
    InsertRule rule;
    rule.maxBytes = maxBytes;
    rule.crlfBreaks = true;
    new PlainInsertRule(box, std::move(rule));
}

void RefuseInBox(QLineEdit* box, const QString& characters) { RuleOf(box).refused += characters; }

void LimitLength(QLineEdit* box, int maxLength) { RuleOf(box).maxChars = maxLength; }

void FilterInsertions(QLineEdit* box, const BoxFilter& filter) { RuleOf(box).filter = filter; }

bool FocusTracker::Leaves(Qt::FocusReason reason) {
    away_ = Away(reason);
    return !away_;
}

bool FocusTracker::Arrives(Qt::FocusReason reason) {
    const bool returns = away_ && Away(reason);
    away_ = false;
    return !returns;
}
