/*
 * Builds and runs the optional settings dialog: a strip of checkable tool buttons works as tabs
 * over a stacked widget of group-box pages, and each page is laid out from a table of columns of
 * combo and text-box rows. Every control forwards its edits to the OptionsEdit in logic_. Refresh
 * copies that object's combo states, box texts and enabled flags back into the widgets, so the
 * form always shows the logic's state. The constructor builds the controls before Load and fills
 * the lists before the first Refresh. The Bluetooth name box is checked after focus leaves it,
 * through an event filter and a zero-delay timer, and OK repeats that check before accepting.
 */
#include "settings/forms/frm_opt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "common/forms/boxes.h"
#include "common/forms/dialogbuttons.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "settings/forms/settingsboxes.h"

namespace {

// LayoutTabs starts a new row whenever the number of visible tabs already placed is a multiple of
// this, so ten visible tabs give rows of eight and two.
constexpr int kTabsPerRow = 8;

// Entries of a page column: a combo row k (0 and up) or one of the text boxes.
constexpr int kBoxGpsId = -1;     // Text1(0)
constexpr int kBoxRecordId = -2;  // Text1(1)
constexpr int kBoxStatusId = -3;  // Text1(2)
constexpr int kBoxPassword = -4;  // Text2
constexpr int kBoxBtName = -5;    // txtText3

using Column = std::vector<int>;

// The columns of each page, left to right, each top to bottom. Page 7 has
// its combo column here; its tone frames are placed beside it.
const std::array<std::vector<Column>, kOptPageCount>& PageColumns() {
    // Built once, on the first call. Each entry is either a Combo1 index or one of the negative
    // kBox ids, and boxOf in BuildPages turns it into the label and control placed in the grid. A
    // combo not listed here gets no grid cell.
    static const std::array<std::vector<Column>, kOptPageCount> pages{{
        {{28, 37, 38, kBoxGpsId, 39, 42, 47, 60}},
        {{6, 7, 34}},
        {{18, 19}},
        {{1, 5}},
        {{9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {{20, 21, 22, 23, 48, 62}, {49, 50, kBoxRecordId, 51, 52, 57}, {53, 54, kBoxStatusId, 55, 56, 58}},
        {{2, 3, 4, 8, 24, 25, 59, 29, 31}, {41, 61, 44, 45, 46, kBoxPassword, 65, 66, 67}},
        {{30, 32, 33, 35}},
        {{68, 69, 70, kBoxBtName, 71, 72, 73}, {74, 75, 76, 87, 88, 89, 90, 95}},
        {{77, 78, 79, 80, 81, 82, 83, 84, 85, 86}},
        {{0, 91, 92, 93, 94, 96, 97, 98, 99}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 64}},
    }};
    return pages;
}

// A box wide enough for `chars` digits or letters.
void SizeBox(QLineEdit* e, int chars) {
    const QFontMetrics fm(e->font());
    // The width is the advance of chars + 2 letter Ws, so 8 gives the width of ten Ws, a margin of
    // two characters over the content.
    e->setFixedWidth(fm.horizontalAdvance(QString(chars + 2, QLatin1Char('W'))));
}

}  // namespace

Frm_Opt::Frm_Opt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Opt"));
    BuildForm();
    // Form_Load: captions, lists, visibility, values.
    SetOptionCaptions();
    // OnShow is hooked before Load, so any OnShow call the logic makes from then on redraws the
    // widgets.
    logic_.OnShow = [this] { Refresh(); };
    logic_.Load();
    // ShowLists follows Load because it fills the combos from the loaded lists; Refresh then sets
    // their shown state.
    ShowLists();
    // LayoutTabs reads tabVisible, which is also set by Load, to hide tabs and wrap the rest into
    // rows.
    LayoutTabs();
    // The button and the stack are set together. setChecked emits no idClicked, so TabClick does
    // not run here and Refresh is called directly.
    Tabs[OptionsEdit::kFirstPage]->setChecked(true);
    pages_->setCurrentIndex(OptionsEdit::kFirstPage);
    Refresh();
}

// The stack index is the tab number, because tab j's button has group id j and the stack shows
// Frame3(j) at index j.
int Frm_Opt::CurrentTab() const { return pages_->currentIndex(); }

void Frm_Opt::BuildForm() {
    // Language tags: the form uses 30100 and tab j uses 30110 + j. ApplyFormLanguage in
    // SetOptionCaptions reads them later, so they must be set first.
    SetLangTag(this, 30100);
    auto* outer = new QVBoxLayout(this);

    SSTab1 = new QWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    tabRows_ = new QVBoxLayout(SSTab1);
    tabRows_->setContentsMargins(0, 0, 0, 0);
    tabRows_->setSpacing(0);
    tabGroup_ = new QButtonGroup(this);
    // In an exclusive group, checking one tab unchecks the rest, and the id of the clicked button
    // is the page index passed to TabClick.
    tabGroup_->setExclusive(true);
    for (int j = 0; j < kOptPageCount; ++j) {
        auto* b = new QToolButton(SSTab1);
        b->setObjectName(QStringLiteral("SSTab1_%1").arg(j));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::StrongFocus);
        // The filter sees each button's FocusIn, which re-enables the current page in eventFilter.
        b->installEventFilter(this);
        SetLangTag(b, 30110 + j);
        tabGroup_->addButton(b, j);
        Tabs[j] = b;
    }
    connect(tabGroup_, &QButtonGroup::idClicked, this, [this](int j) { TabClick(j); });
    outer->addWidget(SSTab1);

    pages_ = new QStackedWidget(this);
    // Stretch factor 1 gives the pages all the extra height, while the tab strip and the button
    // row keep their size.
    outer->addWidget(pages_, 1);
    BuildPages();

    outer->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel));
    // Only OK is connected here; OkClick may refuse to close while the Bluetooth name is refused.
    connect(CommandOK, &QPushButton::clicked, this, [this] { OkClick(); });
}

// Builds the controls in passes: the pages, then the combos and text boxes parented to their
// pages, then each page's grid from PageColumns. The tone frames are added on the prompt-tone page
// only.
void Frm_Opt::BuildPages() {
    const auto& rows = OptRows();
    for (int j = 0; j < kOptPageCount; ++j) {
        Frame3[j] = new QGroupBox(pages_);
        Frame3[j]->setObjectName(QStringLiteral("Frame3_%1").arg(j));
        // A page frame carries the same text tag as its tab, 30110 + j.
        SetLangTag(Frame3[j], 30110 + j);
        pages_->addWidget(Frame3[j]);
    }

    for (int k = 0; k < kOptComboCount; ++k) {
        // The rows on no page stay hidden on the form itself.
        QWidget* page = rows[k].page >= 0 ? static_cast<QWidget*>(Frame3[rows[k].page]) : this;
        Combo1[k] = new QComboBox(page);
        Combo1[k]->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        Combo1[k]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Label1[k] = NewLabel(page, QStringLiteral("Label1_%1").arg(k), OptLabelTextId(k));
        // activated fires only on a user pick, not when Refresh sets the index, so each pick
        // reaches the logic once and the refresh does not loop back into PickCombo.
        connect(Combo1[k], &QComboBox::activated, this, [this, k](int i) {
            logic_.PickCombo(k, i);
            Refresh();
        });
        // Refresh later sets each label's visibility from its combo state, so this hide lasts only
        // while that state says the row is invisible.
        if (rows[k].hidden) {
            Combo1[k]->hide();
            Label1[k]->hide();
        }
    }
    // Never shown. ShowLists fills it from logic_.combo3 with index 0.
    Combo3 = new QComboBox(Frame3[kPageKeys]);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->hide();

    for (int i = 0; i < OptionsEdit::kIdBoxCount; ++i) {
        // kReportBoxPage gives the page each ID box belongs on.
        QWidget* page = Frame3[kReportBoxPage[i]];
        Text1[i] = new QLineEdit(page);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Label2[i] = NewLabel(page, QStringLiteral("Label2_%1").arg(i), 30101 + i);
        // Accepts up to 8 digits. When focus leaves, the logic is told the box was left, and
        // Refresh then shows whatever text the logic holds.
        MakeFilteredBox(Text1[i], DigitsFilter(8), {nullptr, [this, i] {
                                                       logic_.Text1LostFocus(i);
                                                       Refresh();
                                                   }});
        // Every edit is mirrored into the logic at once, so OK sees the current text without
        // needing a focus change.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { logic_.SetText1(i, Text1[i]->text()); });
        SizeBox(Text1[i], 8);
    }
    Text2 = new QLineEdit(Frame3[kPageOther]);
    Text2->setObjectName(QStringLiteral("Text2"));
    Label3 = NewLabel(Frame3[kPageOther], QStringLiteral("Label3"), 30108);
    // The password box allows 4 characters and has no focus-loss handler, so its value reaches the
    // logic only through textChanged.
    MakeFilteredBox(Text2, BoxFilter{QString(), false, 4});
    connect(Text2, &QLineEdit::textChanged, this, [this] { logic_.SetText2(Text2->text()); });
    SizeBox(Text2, 4);

    txtText3 = new QLineEdit(Frame3[kPageBluetooth]);
    txtText3->setObjectName(QStringLiteral("txtText3"));
    lblLabel4 = NewLabel(Frame3[kPageBluetooth], QStringLiteral("lblLabel4"), 301000);
    MakeFilteredBox(txtText3, BoxFilter{QString(), false, 6});
    // The filter watches this box's FocusOut to run the name check.
    txtText3->installEventFilter(this);
    connect(txtText3, &QLineEdit::textChanged, this, [this] { logic_.SetText3(txtText3->text()); });
    SizeBox(txtText3, 6);

    // The pages' columns of rows: caption at the left of its control.
    auto boxOf = [this](int entry) -> std::pair<QLabel*, QWidget*> {
        // Any non-negative entry is a Combo1 index; for example, 28 gives Label1(28) and
        // Combo1(28).
        switch (entry) {
        case kBoxGpsId:
            return {Label2[0], Text1[0]};
        case kBoxRecordId:
            return {Label2[1], Text1[1]};
        case kBoxStatusId:
            return {Label2[2], Text1[2]};
        case kBoxPassword:
            return {Label3, Text2};
        case kBoxBtName:
            return {lblLabel4, txtText3};
        default:
            return {Label1[entry], Combo1[entry]};
        }
    };
    for (int j = 0; j < kOptPageCount; ++j) {
        QGridLayout* grid = NewRowGrid(nullptr);
        const auto& columns = PageColumns()[j];
        for (size_t c = 0; c < columns.size(); ++c) {
            // Each page column uses three grid columns: caption, control and gap. Column c = 1
            // therefore uses grid columns 3 and 4, with 5 as its gap.
            const int col = static_cast<int>(c) * 3;
            for (size_t r = 0; r < columns[c].size(); ++r) {
                auto [label, box] = boxOf(columns[c][r]);
                grid->addWidget(label, static_cast<int>(r), col, Qt::AlignRight | Qt::AlignVCenter);
                // Combos fill their column; the boxes keep their width.
                if (qobject_cast<QComboBox*>(box))
                    grid->addWidget(box, static_cast<int>(r), col + 1);
                else
                    grid->addWidget(box, static_cast<int>(r), col + 1, Qt::AlignLeft | Qt::AlignVCenter);
            }
            // The 24-pixel gap goes only between page columns, never after the last one.
            if (c + 1 < columns.size()) grid->setColumnMinimumWidth(col + 2, 24);
        }
        // A stretch column after the last page column takes the spare width and keeps the rows at
        // the left; two page columns put it at grid column 6.
        grid->setColumnStretch(static_cast<int>(columns.size()) * 3, 1);
        auto* v = new QVBoxLayout(Frame3[j]);
        v->addLayout(grid);
        // Three frames sit side by side, each with five rows of a 4-digit box and a 3-digit box.
        // Box index i = 5 l + m, so frame 1, row 2 is Text5(7) and Text6(7).
        if (j == kPagePromptTones) {
            auto* frames = new QHBoxLayout;
            for (int l = 0; l < 3; ++l) {
                Frame1[l] = new QGroupBox(Frame3[j]);
                Frame1[l]->setObjectName(QStringLiteral("Frame1_%1").arg(l));
                SetLangTag(Frame1[l], 39300 + l);
                auto* g = new QGridLayout(Frame1[l]);
                // Column headers for the two box columns, tags 39310 and 39311, go in grid row 0.
                Label6[2 * l] = NewLabel(Frame1[l], QStringLiteral("Label6_%1").arg(2 * l), 39310);
                Label6[2 * l + 1] = NewLabel(Frame1[l], QStringLiteral("Label6_%1").arg(2 * l + 1), 39311);
                g->addWidget(Label6[2 * l], 0, 1);
                g->addWidget(Label6[2 * l + 1], 0, 2);
                for (int m = 0; m < 5; ++m) {
                    const int i = 5 * l + m;
                    Label7[i] = NewLabel(Frame1[l], QStringLiteral("Label7_%1").arg(i), 39312 + m);
                    Text5[i] = new QLineEdit(Frame1[l]);
                    Text5[i]->setObjectName(QStringLiteral("Text5_%1").arg(i));
                    Text6[i] = new QLineEdit(Frame1[l]);
                    Text6[i]->setObjectName(QStringLiteral("Text6_%1").arg(i));
                    MakeFilteredBox(Text5[i], DigitsFilter(4), {nullptr, [this, i] {
                                                                    logic_.Text5LostFocus(i);
                                                                    Refresh();
                                                                }});
                    MakeFilteredBox(Text6[i], DigitsFilter(3), {nullptr, [this, i] {
                                                                    logic_.Text6LostFocus(i);
                                                                    Refresh();
                                                                }});
                    connect(Text5[i], &QLineEdit::textChanged, this, [this, i] { logic_.SetText5(i, Text5[i]->text()); });
                    connect(Text6[i], &QLineEdit::textChanged, this, [this, i] { logic_.SetText6(i, Text6[i]->text()); });
                    SizeBox(Text5[i], 4);
                    SizeBox(Text6[i], 3);
                    g->addWidget(Label7[i], m + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
                    g->addWidget(Text5[i], m + 1, 1);
                    g->addWidget(Text6[i], m + 1, 2);
                }
                Command_Play[l] = new QPushButton(QStringLiteral("Play"), Frame1[l]);
                Command_Play[l]->setObjectName(QStringLiteral("Command_Play_%1").arg(l));
                Command_Play[l]->setAutoDefault(false);
                // Row 6 is below the five box rows, and the button spans both box columns.
                g->addWidget(Command_Play[l], 6, 1, 1, 2);
                // The playing dialog stays alive until the tone has ended: OK,
                // Cancel or closing during playback only hide it.
                connect(Command_Play[l], &QPushButton::clicked, this, [this, l] { logic_.Play(l); });
                frames->addWidget(Frame1[l]);
            }
            frames->addStretch();
            v->addLayout(frames);
        }
        // The final stretch keeps the rows at the top of the page.
        v->addStretch();
    }
}

void Frm_Opt::SetOptionCaptions() {
    // Sets texts from the tags given in BuildForm, so it must run after BuildForm.
    ApplyFormLanguage(this);
    SetOkCancelText(this);
}

void Frm_Opt::ShowLists() {
    for (int k = 0; k < kOptComboCount; ++k) ShowComboItems(Combo1[k], logic_.combo1[k]);
    // Combo3 has no state of its own in the logic; its list is shown with index 0.
    ShowComboItems(Combo3, ComboState{logic_.combo3, 0});
}

// Pushes the whole logic state into the widgets after each event and never reads the widgets back.
// txtText3 gets its text here, but its enabled state is left alone.
void Frm_Opt::Refresh() {
    for (int k = 0; k < kOptComboCount; ++k) {
        const ComboState& c = logic_.combo1[k];
        ShowComboState(Combo1[k], c);
        Label1[k]->setVisible(c.visible);
    }
    for (int i = 0; i < OptionsEdit::kIdBoxCount; ++i) {
        SetBoxTextQuietly(Text1[i], logic_.text1[i]);
        Text1[i]->setEnabled(logic_.text1Enabled[i]);
    }
    SetBoxTextQuietly(Text2, logic_.text2);
    Text2->setEnabled(logic_.text2Enabled);
    SetBoxTextQuietly(txtText3, logic_.text3);
    for (int i = 0; i < OptionsEdit::kToneBoxCount; ++i) {
        SetBoxTextQuietly(Text5[i], logic_.text5[i]);
        SetBoxTextQuietly(Text6[i], logic_.text6[i]);
    }
    for (int l = 0; l < 3; ++l) Frame1[l]->setEnabled(logic_.frame1Enabled[l]);
}

// The visible tabs, eight to a row.
void Frm_Opt::LayoutTabs() {
    // Empties the strip first. Each row layout's items are deleted, but the buttons themselves
    // stay as children of SSTab1. The row item is deleted after that, so the strip is rebuilt from
    // scratch.
    while (QLayoutItem* item = tabRows_->takeAt(0)) {
        if (QLayout* row = item->layout()) {
            while (QLayoutItem* b = row->takeAt(0)) delete b;
        }
        delete item;
    }
    QHBoxLayout* row = nullptr;
    int n = 0;
    for (int j = 0; j < kOptPageCount; ++j) {
        Tabs[j]->setVisible(logic_.tabVisible[j]);
        if (!logic_.tabVisible[j]) continue;
        // Hidden tabs are skipped before counting, so rows wrap by visible position: new rows
        // start at 0, 8 and 16 visible tabs.
        if (n % kTabsPerRow == 0) {
            row = new QHBoxLayout;
            row->setSpacing(0);
            tabRows_->addLayout(row);
        }
        row->addWidget(Tabs[j]);
        ++n;
    }
    // Each row gets a trailing stretch, so its buttons pack to the left.
    for (int r = 0; r < tabRows_->count(); ++r)
        if (auto* l = tabRows_->itemAt(r)->layout()) static_cast<QHBoxLayout*>(l)->addStretch();
}

void Frm_Opt::TabClick(int j) {
    pages_->setCurrentIndex(j);
    // Shows page j first, then lets the logic enable it, then redraws.
    logic_.EnableCurrentPage(j);
    Refresh();
}

void Frm_Opt::OkClick() {
    // Clears the pending flag so the queued focus-out check does nothing. The name is checked here
    // instead, and a refused name keeps the dialog open with focus back in the box.
    btCheckPending_ = false;
    if (!logic_.LeaveText3()) {
        txtText3->setFocus(Qt::OtherFocusReason);
        return;
    }
    logic_.Ok();
    accept();
}

void Frm_Opt::reject() {
    // Dropping the pending check means a name typed and then left toward Cancel is never refused.
    // logic_.Cancel runs before the dialog closes.
    btCheckPending_ = false;
    logic_.Cancel();
    QDialog::reject();
}

bool Frm_Opt::CheckBtName() {
    // Runs from the zero-delay timer. If OK or Cancel ran first, the flag is already clear and
    // this returns true. Clearing the flag before LeaveText3 keeps a second queued call from
    // checking twice.
    if (!btCheckPending_) return true;
    btCheckPending_ = false;
    if (logic_.LeaveText3()) return true;
    txtText3->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Frm_Opt::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtText3 && e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Leaving for Cancel discards the name; OK checks it itself.
        QWidget* next = QApplication::focusWidget();
        // A popup or a window switch does not count as leaving the box, and neither does focus
        // moving to Cancel or staying in the box itself.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && next != CommandCancel &&
            next != txtText3) {
            btCheckPending_ = true;
            // Checked once the focus has settled, not inside the focus change.
            QTimer::singleShot(0, this, [this] { CheckBtName(); });
        }
    } else if (e->type() == QEvent::FocusIn) {
        for (int j = 0; j < kOptPageCount; ++j) {
            if (watched == Tabs[j]) {
                // The tab control got the focus: the current page is enabled.
                logic_.EnableCurrentPage(CurrentTab());
                Refresh();
                break;
            }
        }
    }
    // Every event is passed on to the base filter; none is consumed here.
    return QDialog::eventFilter(watched, e);
}
