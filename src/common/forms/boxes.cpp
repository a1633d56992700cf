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
#include <QTextCursor>
#include <QTimer>

namespace {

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
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && events_.onFocusOut)
                events_.onFocusOut();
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
    // applied, keeping fewer characters than fit; the limit is applied after
    // the filter instead (typing into a full box is refused by the key filter).
    QObject::connect(box, &QLineEdit::textChanged, box, [box, filter] {
        const QString text = box->text();
        const QString kept = FilterText(filter, text);
        if (kept == text) return;
        BoxFilter unlimited = filter;
        unlimited.maxLength = 0;
        const int cursor = int(FilterText(unlimited, text.left(box->cursorPosition())).size());
        box->setText(kept);
        box->setCursorPosition(std::min(cursor, int(kept.size())));
    });
}

void MakeNumberBox(QLineEdit* box, BoxEvents events) { MakeFilteredBox(box, DigitsFilter(), std::move(events)); }

void MakeSelectOnFocus(QWidget* box, BoxEvents events) {
    box->installEventFilter(new BoxEventFilter(box, std::nullopt, std::move(events)));
}

void MakeEnterMovesOn(QWidget* w) { w->installEventFilter(new EnterMovesOn(w)); }

void MakeByteLimited(QLineEdit* box, int maxBytes) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, maxBytes] {
        const QString cut = ApplyByteLimit(box->text(), maxBytes);
        if (cut != box->text()) box->setText(cut);
    });
}

void MakeByteLimited(QPlainTextEdit* box, int maxBytes) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxBytes] {
        const QString text = box->toPlainText();
        // The stored text keeps its line breaks as CR LF, two bytes each.
        QString stored = text;
        stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QString cut = ApplyByteLimit(stored, maxBytes);
        if (cut.endsWith(QLatin1Char('\r'))) cut.chop(1);  // half a line break
        if (cut != stored) {
            QString shown = cut;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            box->setPlainText(shown);
            box->moveCursor(QTextCursor::End);
        }
    });
}
