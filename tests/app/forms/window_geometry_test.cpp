// Every window of the program as a user sees it, in each shipped language at
// the default font: no label on top of another control, no control outside
// its window, no caption (label, button, check box, group box title, column
// header, tab, window title) wider than the room it is given.
//
// The dialogs come from the program's registry of forms, so a newly
// registered form is checked without a change here. A form that needs data or
// state to show its fullest face, and the windows that are not registered
// forms, are listed in windowtable.h, which the other window tests share; the
// main window and message boxes are checked here.
//
// With TQ58_SHOTS set to a folder, each window checked is also saved there as
// a PNG picture, to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <map>

#include "app/forms/appforms.h"
#include "common/featureflags.h"
#include "common/forms/flexgrid.h"
#include "common/langtext.h"
#include "common/language.h"
#include "data/datafile.h"
#include "data/dataset.h"
#include "mainwindow/forms/frmmain.h"
#include "mainwindow/gridlayout.h"
#include "mainwindow/gridregistry.h"
#include "platform/forms/qtui.h"
#include "radiolink/commhooks.h"
#include "radiolink/commstate.h"
#include "radiolink/forms/radiolinkforms.h"
#include "testenv.h"
#include "windowtable.h"

namespace {

// ---- What a window is checked for ----------------------------------------------

// A control: a widget a user reads or works, as opposed to the frames and
// panes that hold controls.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const FlexGrid*>(w);
}

QString NameOf(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    return text.isEmpty() ? n : n + " \"" + text.simplified() + "\"";
}

QRect RectIn(const QWidget* w, const QWidget* ancestor) {
    return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

QString PlainCaption(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// The width in which a line box shows its text without scrolling: its
// contents less its own margin of 2 pixels each side and the cursor.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    return r.marginsRemoved(box->textMargins()).width() - 2 * 2 - 1;
}

class Inspector {
public:
    explicit Inspector(QStringList& problems) : problems_(problems) {}

    void Check(QWidget* window, const QString& where) {
        where_ = where;
        CheckTitle(window);
        std::vector<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->isWindow()) continue;
            if (InsideControl(w, window)) continue;
            CheckInsideParents(w, window);
            CheckCaption(w);
            if (IsControl(w)) controls.push_back(w);
        }
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                if (!qobject_cast<QLabel*>(a) && !qobject_cast<QLabel*>(b)) continue;
                const QRect both = RectIn(a, window).intersected(RectIn(b, window));
                if (both.width() > 0 && both.height() > 0) Problem(NameOf(a) + " overlaps " + NameOf(b));
            }
        }
    }

    // Header and cell texts of a grid against the widths of its columns.
    void CheckGridColumns(QTableView* v, const QString& where, int rows) {
        where_ = where;
        CheckHeader(v->horizontalHeader());
        const QFontMetrics fm(v->font());
        // The cell's text margins, and a pixel for a text that measures a
        // fraction wider than its whole pixels.
        const int pad = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) + 1;
        QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (v->isColumnHidden(c) || v->columnWidth(c) == 0) continue;
            for (int r = 0; r < std::min(rows, m->rowCount()); ++r) {
                const QString text = m->data(m->index(r, c), Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                if (fm.horizontalAdvance(text) + pad > v->columnWidth(c)) {
                    Problem(QStringLiteral("column %1 cuts \"%2\" (%3 of %4 px)")
                                .arg(c)
                                .arg(text)
                                .arg(fm.horizontalAdvance(text) + pad)
                                .arg(v->columnWidth(c)));
                    break;
                }
            }
        }
    }

    // A box for a number or a code (one that refuses the letter x) shows its
    // text at its typing limit: the box is emptied and "0" typed until it
    // takes no more. Run last: it changes what the boxes hold.
    void CheckTypingLimits(QWidget* window, const QString& where) {
        where_ = where;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(window) || !box->isEnabled() || box->isReadOnly() || InsideControl(box, window))
                continue;
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QStringLiteral("x"));
            if (box->text().contains(QLatin1Char('x'), Qt::CaseInsensitive) || !box->text().isEmpty()) continue;
            // A box that takes 80 characters has no typing limit to show.
            bool limited = false;
            for (int i = 0; i < 80 && !limited; ++i) {
                const qsizetype had = box->text().size();
                QTest::keyClicks(box, QStringLiteral("0"));
                limited = box->text().size() == had;
            }
            if (limited && !box->text().isEmpty())
                CheckBoxText(box, box->displayText(), QStringLiteral("%1 characters").arg(box->text().size()));
        }
    }

private:
    void Problem(const QString& what) { problems_ << where_ + ": " + what; }

    void CheckBoxText(QLineEdit* box, const QString& text, const QString& what) {
        if (text.isEmpty()) return;
        const int need = box->fontMetrics().horizontalAdvance(text);
        const int room = TextRoom(box);
        if (need > room)
            Problem(QStringLiteral("%1 cannot show %2 \"%3\" (needs %4 px, has %5)")
                        .arg(NameOf(box), what, text)
                        .arg(need)
                        .arg(room));
    }

    // Inside a control (a combo box's own line edit, a list's scroll bars).
    static bool InsideControl(const QWidget* w, const QWidget* window) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (IsControl(p)) return true;
        return false;
    }

    // A window's title bar holds its title whole.
    void CheckTitle(QWidget* window) {
        const QString title = window->windowTitle();
        if (title.isEmpty()) return;
        const int need = platform::WidthForTitle(title);
        if (need > window->width())
            Problem(QStringLiteral("title \"%1\" needs %2 px, the window is %3").arg(title).arg(need).arg(window->width()));
    }

    // Within the window and within every pane that holds it (a scrolled pane
    // may hold more than it shows).
    void CheckInsideParents(QWidget* w, QWidget* window) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
                return;
            const QRect r = RectIn(w, p);
            if (!p->rect().contains(r)) {
                Problem(QStringLiteral("%1 lies outside %2 (%3,%4 %5x%6 in %7x%8)")
                            .arg(NameOf(w), p == window ? QStringLiteral("the window") : NameOf(p))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height())
                            .arg(p->width())
                            .arg(p->height()));
                return;
            }
            if (p == window) return;
        }
    }

    void CheckCaption(QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull()) return;
            const QSize hint = l->sizeHint();
            if (l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                              : hint.width() > l->width() || hint.height() > l->height())
                Cut(w, hint);
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            CheckBoxText(box, box->displayText(), QStringLiteral("its text"));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) return;
            // The text and the button's frame; a style's least button width
            // is no part of what the caption needs.
            const QFontMetrics fm(b->font());
            const int frame = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                              2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            const QSize need(fm.horizontalAdvance(PlainCaption(b->text())) + frame +
                                 (b->icon().isNull() ? 0 : b->iconSize().width() + 4),
                             fm.height());
            if (need.width() > b->width() || need.height() > b->height()) Cut(w, need);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) return;
            const QSize hint = b->sizeHint();
            if (hint.width() > b->width() || hint.height() > b->height()) Cut(w, hint);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) return;
            const QFontMetrics fm(g->font());
            const int need = fm.horizontalAdvance(PlainCaption(g->title())) + 16;
            if (need > g->width()) Cut(w, QSize(need, g->height()));
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            if (auto* tree = qobject_cast<QTreeView*>(v); tree && !tree->isHeaderHidden()) CheckHeader(tree->header());
            if (auto* table = qobject_cast<QTableView*>(v); table && table->horizontalHeader()->isVisible())
                CheckHeader(table->horizontalHeader());
        } else if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            CheckFlexGridCaptions(grid);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const QFontMetrics fm(tabs->font());
            const int pad = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const int need = fm.horizontalAdvance(PlainCaption(tabs->tabText(i))) + pad;
                if (tabs->isTabVisible(i) && tabs->tabRect(i).width() < need)
                    Problem("tab \"" + tabs->tabText(i) + "\" is cut");
            }
        }
    }

    // The captions of a cell grid's fixed rows against their columns' widths
    // (the grid draws its texts 3 px in from either edge).
    void CheckFlexGridCaptions(FlexGrid* g) {
        const QFontMetrics fm(g->font());
        for (int r = 0; r < g->FixedRows(); ++r) {
            for (int c = 0; c < g->Cols(); ++c) {
                const QString text = g->TextMatrix(r, c);
                const int has = g->CellRect(r, c).width();
                if (text.isEmpty() || g->ColWidth(c) == 0 || has <= 0) continue;
                const int need = fm.horizontalAdvance(text) + 2 * 3 + 1;
                if (need > has)
                    Problem(QStringLiteral("%1 column %2 caption \"%3\" needs %4 px, has %5")
                                .arg(NameOf(g))
                                .arg(c)
                                .arg(text)
                                .arg(need)
                                .arg(has));
            }
        }
    }

    void CheckHeader(QHeaderView* h) {
        if (!h || !h->model() || h->isHidden()) return;
        const QFontMetrics fm(h->font());
        const int pad = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
            const QString text = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            int need = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                need = std::max(need, fm.horizontalAdvance(line) + pad);
            if (need > h->sectionSize(i))
                Problem(QStringLiteral("column header \"%1\" needs %2 px, has %3")
                            .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
                            .arg(need)
                            .arg(h->sectionSize(i)));
        }
    }

    void Cut(QWidget* w, QSize need) {
        Problem(QStringLiteral("%1 is cut (needs %2x%3, has %4x%5)")
                    .arg(NameOf(w))
                    .arg(need.width())
                    .arg(need.height())
                    .arg(w->width())
                    .arg(w->height()));
    }

    QStringList& problems_;
    QString where_;
};

// ---- The windows -------------------------------------------------------------

using windowtable::AllFeaturesOn;

// Radio ID 1 with a name of its full 16 characters, on channel 1.
void NameTheFirstRadioId() {
    PersonInfo& p = Data.PersonTable[0];
    p.Used = 1;
    p.RadioId = 1234567;
    p.Name = QStringLiteral("My Radio Name 16");
    Data.CHTable[0].RadioId = 0;
}

// The message boxes a user meets most: the file commands' short reports, a
// warning and a three-way question.
struct MessageCase {
    QString name;
    std::function<QString()> text;
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
};

std::vector<MessageCase> MessageCases() {
    return {
        {"Save File OK", [] { return kSaveFileOk; }, platform::MsgButtons::Ok, platform::MsgIcon::None},
        {"Load File OK", [] { return kLoadFileOk; }, platform::MsgButtons::Ok, platform::MsgIcon::None},
        {"file error", [] { return GetLangText(99113); }, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation},
        {"close prompt", [] { return GetLangText(9001, QStringLiteral("MSG")); }, platform::MsgButtons::YesNoCancel,
         platform::MsgIcon::Exclamation},
    };
}

// ---- The test ----------------------------------------------------------------

struct Language {
    int number;
    const char* name;
};

class WindowGeometry : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        shots_ = qEnvironmentVariable("TQ58_SHOTS");
        if (!shots_.isEmpty()) QDir().mkpath(shots_);
        RegisterFoundationForms(qt_);
        RegisterRadioLinkForms(qt_);
        qt_.SetTextLookup([](long id) { return GetLangText(id); });  // as the program's start does
    }
    void TearDown() override { ResetCommJobHooks(); }

    // A fresh start in the language under test.
    void Fresh() {
        testenv::FreshProgramState();
        InitExtFlags.fill(0);
        TransferType = 0;
        SetLanguage(GetParam().number);
    }

    void Show(QWidget* w) {
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void Shoot(QWidget* w, const QString& where) {
        if (shots_.isEmpty()) return;
        QString file = QString::fromLatin1(GetParam().name) + "_" + where;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
        w->grab().save(shots_ + "/" + file + ".png");
    }

    testenv::TempHome home_{true};
    testenv::ScriptedUi scripted_;
    platform::QtUi qt_;
    QString shots_;
    QStringList problems_;
};

TEST_P(WindowGeometry, EveryWindowShowsEveryCaptionAndNoControlOnAnother) {
    Inspector inspect(problems_);

    // The main window with every grid: as started, with every feature on,
    // and with a user's radio ID on the first channel.
    for (const QString& variant : {QString(), QStringLiteral("features on"), QStringLiteral("radio ID")}) {
        Fresh();
        if (variant == "features on") AllFeaturesOn();
        if (variant == "radio ID") NameTheFirstRadioId();
        frmMain main;
        main.resize(1024, 700);
        Show(&main);
        const QString where = variant.isEmpty() ? QStringLiteral("frmMain") : "frmMain (" + variant + ")";
        inspect.Check(&main, where);
        Shoot(&main, where);
        for (int g = 0; g < kGridCount; ++g) {
            main.ShowGrid(g);
            QApplication::processEvents();
            inspect.CheckGridColumns(main.Grid(g), where + QStringLiteral(" grid %1").arg(g), 8);
        }
    }

    // Every registered form, as many times as it has set-ups, and the
    // windows that are not registered forms.
    EXPECT_GE(qt_.FormNames().size(), 20);
    for (const windowtable::WindowCase& c : windowtable::EveryWindow(qt_)) {
        Fresh();
        if (c.before) c.before();
        std::unique_ptr<QWidget> w(c.create(nullptr));
        ASSERT_TRUE(w) << c.where.toStdString();
        Show(w.get());
        inspect.Check(w.get(), c.where);
        Shoot(w.get(), c.where);
        inspect.CheckTypingLimits(w.get(), c.where);
        w->hide();
    }

    // Message boxes, looked at while they are up.
    for (const MessageCase& m : MessageCases()) {
        Fresh();
        platform::SetUi(&qt_);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            QApplication::processEvents();
            inspect.Check(box, "message " + m.name);
            Shoot(box, "message " + m.name);
            box->escapeButton()->click();
        });
        qt_.Message(m.text(), m.buttons, m.icon, QString());
        EXPECT_TRUE(seen) << m.name.toStdString();
    }
    platform::SetUi(&scripted_);

    EXPECT_TRUE(problems_.isEmpty()) << problems_.size() << " problems:\n" << problems_.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, WindowGeometry,
                         ::testing::Values(Language{1, "English"}, Language{2, "SimplifiedChinese"},
                                           Language{3, "TraditionalChinese"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
