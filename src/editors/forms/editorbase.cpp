/*
 * Provides the Qt side of the editors. EditorBase creates Previous, Next, OK and Cancel and sends
 * their clicks through RequestCommit, which may wait on a single-shot timer, to DoCommit. DoCommit
 * copies the widgets into the logic object, calls Commit, and then shows the values again,
 * refreshes, or closes. RunRule wraps other rule calls in the same pull, call and push steps.
 * filling_ stops signals raised while values are shown from running rules again. The list helpers
 * show a MemberPair's two lists in QTreeWidgets, replacing only the rows that changed, and read
 * the selections back.
 */
#include "editorbase.h"

#include <algorithm>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

namespace {

constexpr double kLabelGapTwips = 100;

}  // namespace

EditorBase::EditorBase(QWidget* parent) : QDialog(parent) {
    Command_Prev = new QPushButton(QStringLiteral("&Previous"), this);
    Command_Prev->setObjectName(QStringLiteral("Command_Prev"));
    Command_Next = new QPushButton(QStringLiteral("&Next"), this);
    Command_Next->setObjectName(QStringLiteral("Command_Next"));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    SetLangTag(CommandOK, 90000);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    SetLangTag(CommandCancel, 90001);
    // With autoDefault off, no button becomes the dialog's default, so Enter in a box clicks none
    // of them.
    for (QPushButton* b : {Command_Prev, Command_Next, CommandOK, CommandCancel}) b->setAutoDefault(false);

    Timer_OK = new QTimer(this);
    // A second click within the interval restarts the timer and replaces pending_, so only the
    // last request commits.
    Timer_OK->setSingleShot(true);
    Timer_OK->setInterval(200);
    connect(Timer_OK, &QTimer::timeout, this, [this] { DoCommit(pending_); });

    connect(Command_Prev, &QPushButton::clicked, this, [this] { RequestCommit(MoveRequest::Previous); });
    connect(Command_Next, &QPushButton::clicked, this, [this] { RequestCommit(MoveRequest::Next); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { RequestCommit(MoveRequest::Close); });
    // Cancel closes without saving.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void EditorBase::UseCommitTimer(int milliseconds) {
    useTimer_ = true;
    Timer_OK->setInterval(milliseconds);
}

void EditorBase::PlaceButtons(int y, int width) {
    constexpr int w = 80, h = 26, gap = 8;
    // The four 80-wide buttons and three 8 gaps end 12 px from the right edge: a width of 600
    // gives x = 244.
    int x = width - 4 * w - 3 * gap - 12;
    for (QPushButton* b : {Command_Prev, Command_Next, CommandOK, CommandCancel}) {
        b->setGeometry(x, y, w, h);
        x += w + gap;
    }
}

void EditorBase::FormLoad() {
    // Load comes first so the boxes show the record number after it has been kept in range.
    Logic().Load();
    RefreshShown();
    // The buttons come last in the tab order; the first box has the focus
    // when the dialog opens.
    const std::array<QWidget*, 4> buttons = {Command_Prev, Command_Next, CommandOK, CommandCancel};
    QWidget* last = nullptr;
    QWidget* first = nullptr;
    // The walk follows the focus chain until it returns to the dialog. last ends as the last
    // focusable widget that is not a button; first is the first visible, enabled line edit, text
    // edit or combo box.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (std::find(buttons.begin(), buttons.end(), w) != buttons.end()) continue;
        if (w->focusPolicy() == Qt::NoFocus) continue;
        last = w;
        if (!first && !w->isHidden() && w->isEnabled() &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)))
            first = w;
    }
    if (last) {
        QWidget* prev = last;
        for (QWidget* b : buttons) {
            // Each button is chained after the one before it, starting from last.
            setTabOrder(prev, b);
            prev = b;
        }
    }
    if (first) first->setFocus(Qt::OtherFocusReason);
}

void EditorBase::RefreshShown() {
    // filling_ covers the whole refresh, so signals raised by the language, caption and value
    // updates run no rules.
    filling_ = true;
    ApplyFormLanguage(this);
    SetOkCancelText(this);
    InitCaption();
    setWindowTitle(Logic().Caption());
    PushControls();
    Command_Prev->setEnabled(Logic().PrevEnabled());
    Command_Next->setEnabled(Logic().NextEnabled());
    filling_ = false;
}

void EditorBase::RunRule(const std::function<void()>& fn) {
    // A signal raised while values are being shown runs no rule.
    if (filling_) return;
    // The pull lets the rule see what the widgets hold now; the push afterwards shows what it
    // changed.
    PullControls();
    fn();
    filling_ = true;
    PushControls();
    filling_ = false;
}

void EditorBase::RequestCommit(MoveRequest request) {
    if (useTimer_) {
        pending_ = request;
        Timer_OK->start();
    } else {
        DoCommit(request);
    }
}

void EditorBase::DoCommit(MoveRequest request) {
    // The pull comes first so the save reads what the boxes show.
    PullControls();
    const CommitOutcome out = Logic().Commit(request);
    switch (out) {
    case CommitOutcome::Refused:
        // On a refusal the values go back to the widgets, including any the checks rewrote, and
        // the same record stays.
        filling_ = true;
        PushControls();
        filling_ = false;
        break;
    case CommitOutcome::Moved:
        // After a move the record, caption and Previous/Next states all change, so everything is
        // refreshed.
        RefreshShown();
        break;
    case CommitOutcome::Closed:
        accept();
        break;
    }
}

void EditorBase::ConnectMemberButtons(const MemberControls& controls, MemberPair& pair) {
    // The pair is captured by pointer, so it must outlive these connections. The returned message
    // numbers are ignored because In, Out and Order have already shown them.
    MemberPair* p = &pair;
    connect(controls.CommandIn, &QPushButton::clicked, this, [this, p] { RunRule([p] { p->In(); }); });
    connect(controls.CommandOut, &QPushButton::clicked, this, [this, p] { RunRule([p] { p->Out(); }); });
    for (int i = 0; i < 6; ++i)
        connect(controls.Command_Order[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, p, i] { RunRule([p, i] { p->Order(i); }); });
}

void EditorBase::PlaceLabel(QLabel* label, QWidget* box) {
    AlignLabelLeftOf(label, box, kLabelGapTwips);
    // On the box's line: as tall as its text, centred on the box.
    const int h = label->sizeHint().height();
    // A box at y 100 that is 26 high, with a label 16 high, puts the label at y 105.
    label->setGeometry(label->x(), box->y() + (box->height() - h) / 2, label->width(), h);
}

QTreeWidget* MakeChannelListView(QWidget* parent, bool withUpDown) {
    auto* lv = new QTreeWidget(parent);
    QStringList headers = {QStringLiteral("ChannelID"), QStringLiteral("ChannelName"), QStringLiteral("ChannelSort")};
    if (withUpDown) headers << QStringLiteral("ChannelUpDown");
    lv->setColumnCount(static_cast<int>(headers.size()));
    lv->setHeaderLabels(headers);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setColumnWidth(0, 60);
    lv->setColumnWidth(1, 130);
    // The sort column and any up/down column are hidden; only the number and name show.
    for (int c = 2; c < headers.size(); ++c) lv->setColumnHidden(c, true);
    return lv;
}

namespace {
constexpr int kRowColumns = 3;

// A widget row matches a ListRow only when all three texts and all three keys are equal.
bool ItemShows(const QTreeWidgetItem* it, const ListRow& r) {
    return it->text(0) == r.Text && it->text(1) == r.Name && it->text(2) == r.SortText &&
           it->data(0, kListKeyRole).toString() == r.Key && it->data(1, kListKeyRole).toString() == r.NameKey &&
           it->data(2, kListKeyRole).toString() == r.SortKey;
}

QTreeWidgetItem* MakeRowItem(const ListRow& r) {
    auto* it = new QTreeWidgetItem;
    const QString* texts[kRowColumns] = {&r.Text, &r.Name, &r.SortText};
    const QString* keys[kRowColumns] = {&r.Key, &r.NameKey, &r.SortKey};
    for (int c = 0; c < kRowColumns; ++c) {
        it->setText(c, *texts[c]);
        it->setData(c, kListKeyRole, *keys[c]);
    }
    return it;
}
}  // namespace

void ShowRows(QTreeWidget* lv, const ListRows& rows, int sel, const std::vector<int>* chosen) {
    const QSignalBlocker block(lv);
    // Only the rows between the unchanged head and tail are replaced, so a
    // move in a long list touches a few items.
    const int n = lv->topLevelItemCount();
    const int m = static_cast<int>(rows.size());
    int head = 0;
    while (head < n && head < m && ItemShows(lv->topLevelItem(head), rows[static_cast<size_t>(head)])) ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head &&
           ItemShows(lv->topLevelItem(n - 1 - tail), rows[static_cast<size_t>(m - 1 - tail)]))
        ++tail;
    // With nothing in common, clear removes everything at once.
    if (head == 0 && tail == 0 && n > 0) {
        lv->clear();
    } else {
        // Items are deleted from the end backwards so the lower indices stay valid.
        for (int i = n - tail - 1; i >= head; --i) delete lv->takeTopLevelItem(i);
    }
    QList<QTreeWidgetItem*> added;
    added.reserve(m - tail - head);
    for (int i = head; i < m - tail; ++i) added.append(MakeRowItem(rows[static_cast<size_t>(i)]));
    lv->insertTopLevelItems(head, added);
    // The number column holds its header whatever the font.
    const int numbers = std::max(60, lv->header()->sectionSizeHint(0));
    if (lv->columnWidth(0) < numbers) lv->setColumnWidth(0, numbers);

    lv->clearSelection();
    const bool hasSel = sel >= 0 && sel < lv->topLevelItemCount();
    if (hasSel)
        lv->setCurrentItem(lv->topLevelItem(sel), 0, QItemSelectionModel::NoUpdate);
    else
        lv->setCurrentItem(nullptr);
    if (chosen) {
        for (int c : *chosen)
            if (c >= 0 && c < lv->topLevelItemCount()) lv->topLevelItem(c)->setSelected(true);
    } else if (hasSel) {
        lv->topLevelItem(sel)->setSelected(true);
    }
    if (hasSel) lv->scrollToItem(lv->topLevelItem(sel));
}

int SelectedRow(QTreeWidget* lv) {
    QTreeWidgetItem* it = lv->currentItem();
    // A current row that is not selected counts as no selection, -1.
    if (!it || !it->isSelected()) return -1;
    return lv->indexOfTopLevelItem(it);
}

void MemberControls::Build(QWidget* parent, int x, int y) {
    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(parent);
        Label3[i]->setGeometry(x + 330 * i, y, 240, 20);
        ListView1[i] = MakeChannelListView(parent, i == 1);
        ListView1[i]->setObjectName(QStringLiteral("ListView1_%1").arg(i));
        ListView1[i]->setGeometry(x + 330 * i, y + 22, 250, 250);
    }
    CommandIn = new QPushButton(QStringLiteral(">>"), parent);
    CommandIn->setObjectName(QStringLiteral("CommandIn"));
    CommandIn->setGeometry(x + 262, y + 100, 56, 26);
    CommandOut = new QPushButton(QStringLiteral("<<"), parent);
    CommandOut->setObjectName(QStringLiteral("CommandOut"));
    CommandOut->setGeometry(x + 262, y + 140, 56, 26);
    const char* captions[6] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
    for (int i = 0; i < 6; ++i) {
        Command_Order[i] = new QPushButton(QString::fromLatin1(captions[i]), parent);
        Command_Order[i]->setObjectName(QStringLiteral("Command_Order_%1").arg(i));
        // Buttons 0..3 sit under the member list, 46 px apart; buttons 4 and 5 sit under the
        // available list, 60 px apart.
        const int bx = i < 4 ? x + 400 + 46 * i : x + 70 + 60 * (i - 4);
        Command_Order[i]->setGeometry(bx, y + 280, i < 4 ? 44 : 56, 26);
        Command_Order[i]->setAutoDefault(false);
    }
    CommandIn->setAutoDefault(false);
    CommandOut->setAutoDefault(false);
    Label4 = new QLabel(QStringLiteral("Order By"), parent);
    Label4->setGeometry(x + 330, y + 283, 68, 20);
    Label5 = new QLabel(QStringLiteral("Order By"), parent);
    Label5->setGeometry(x, y + 283, 68, 20);
}

void MemberControls::Show(const MemberPair& pair) {
    ShowRows(ListView1[0], pair.Avail, pair.AvailSel, pair.SeveralAvail() ? &pair.AvailChosen : nullptr);
    ShowRows(ListView1[1], pair.Members, pair.MemberSel);
}

void MemberControls::Pull(MemberPair& pair) const { PullMemberPair(ListView1[0], ListView1[1], pair); }

void PullMemberPair(QTreeWidget* avail, QTreeWidget* members, MemberPair& pair) {
    if (pair.SeveralAvail()) {
        QTreeWidgetItem* cur = avail->currentItem();
        // In several mode AvailSel is the current row even when it is not selected, as MemberPair
        // expects.
        pair.AvailSel = cur ? avail->indexOfTopLevelItem(cur) : -1;
        pair.AvailChosen.clear();
        for (QTreeWidgetItem* it : avail->selectedItems()) pair.AvailChosen.push_back(avail->indexOfTopLevelItem(it));
        // selectedItems need not come back in row order, so the indices are sorted to keep
        // AvailChosen ascending.
        std::sort(pair.AvailChosen.begin(), pair.AvailChosen.end());
    } else {
        pair.AvailSel = SelectedRow(avail);
    }
    pair.MemberSel = SelectedRow(members);
}

void MemberControls::SetEnabled(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(ListView1[0]), static_cast<QWidget*>(ListView1[1]),
                       static_cast<QWidget*>(CommandIn), static_cast<QWidget*>(CommandOut),
                       static_cast<QWidget*>(Label3[0]), static_cast<QWidget*>(Label3[1])})
        w->setEnabled(on);
    // The order buttons are enabled and disabled with the lists.
    for (QPushButton* b : Command_Order) b->setEnabled(on);
}
