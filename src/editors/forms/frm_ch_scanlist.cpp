/*
 * Builds the scan-list picker dialog and mirrors a ScanMemberPicker's two row lists, avail and
 * members, into two tree views. Each move and order button follows one cycle: TakeSelection copies
 * the views' selections into the picker's availSel and memberSel, the picker runs its move or
 * ordering, and Refresh rebuilds both views from the picker's rows and selection indices. OK calls
 * the picker's Accept and then closes; Cancel closes without calling the picker. The constructor
 * loads the picker and shows its rows before it returns.
 */
#include "editors/forms/frm_ch_scanlist.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/forms/listctl.h"
#include "common/langtext.h"

namespace {

// Rebuilds the view from scratch on every call; the blocker keeps the clear and the refill from
// sending selection signals. Each row carries its key in column 0 and its name key in column 1
// under kListKeyRole, and the up/down text goes only into the member list.
void ShowRows(QTreeWidget* lv, const std::vector<ScanPickRow>& rows, int sel, bool withUpDown) {
    const QSignalBlocker block(lv);
    lv->clear();
    for (const ScanPickRow& r : rows) {
        auto* item = new QTreeWidgetItem(lv);
        item->setText(0, r.text);
        item->setData(0, kListKeyRole, r.key);
        item->setText(1, r.name);
        item->setData(1, kListKeyRole, r.nameKey);
        if (withUpDown) item->setText(2, r.upDown);
    }
    // An out-of-range sel, such as -1, or 5 with only 3 rows, leaves no row current, so the next
    // TakeSelection reads -1 for this view.
    if (sel >= 0 && sel < lv->topLevelItemCount()) {
        lv->setCurrentItem(lv->topLevelItem(sel));
        lv->topLevelItem(sel)->setSelected(true);
    }
}

}  // namespace

Frm_CH_ScanList::Frm_CH_ScanList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_CH_ScanList"));
    auto* outer = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    outer->addLayout(lists);
    for (int i = 0; i < 2; ++i) {
        // Both views share one loop: label ids 31001 and 31002, view 0 in grid column 0, view 1 in
        // grid column 2.
        Label3[i] = new QLabel(GetLangText(31001 + i), this);
        ListView1[i] = new QTreeWidget(this);
        ListView1[i]->setObjectName(QStringLiteral("ListView1_%1").arg(i));
        ListView1[i]->setRootIsDecorated(false);
        ListView1[i]->setSelectionMode(QAbstractItemView::SingleSelection);
        if (i == 0) {
            ListView1[i]->setHeaderLabels({QStringLiteral("ScanIndex"), QStringLiteral("ScanName")});
        } else {
            ListView1[i]->setHeaderLabels(
                {QStringLiteral("ChannelID"), QStringLiteral("ChannelName"), QStringLiteral("ChannelUpDown")});
            // Column 2 holds the up/down text that ShowRows writes for the member list; it is kept
            // but not shown.
            ListView1[i]->setColumnHidden(2, true);
        }
        lists->addWidget(Label3[i], 0, i * 2);
        lists->addWidget(ListView1[i], 1, i * 2);
    }
    auto* mid = new QVBoxLayout;
    CommandIn = new QPushButton(QStringLiteral(">>"), this);
    CommandOut = new QPushButton(QStringLiteral("<<"), this);
    CommandIn->setObjectName(QStringLiteral("CommandIn"));
    CommandOut->setObjectName(QStringLiteral("CommandOut"));
    mid->addStretch();
    mid->addWidget(CommandIn);
    mid->addWidget(CommandOut);
    mid->addStretch();
    // The ">>" and "<<" buttons sit in grid column 1, between the two lists.
    lists->addLayout(mid, 1, 1);

    // The array index is the code passed to Order: indices 0 to 3 are laid out under the member
    // list and 4 and 5 under the available list.
    const char* captions[6] = {"&ID", "&Name", "&Up", "&Down", "&ID", "&Name"};
    for (int i = 0; i < 6; ++i) {
        Command_Order[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command_Order[i]->setObjectName(QStringLiteral("Command_Order_%1").arg(i));
        // i is captured by value, so each button keeps its own order code after the loop ends.
        connect(Command_Order[i], &QPushButton::clicked, this, [this, i] {
            TakeSelection();
            logic_.Order(i);
            Refresh();
        });
    }
    auto* availOrder = new QHBoxLayout;
    availOrder->addWidget(new QLabel(QStringLiteral("Order By"), this));
    availOrder->addWidget(Command_Order[4]);
    availOrder->addWidget(Command_Order[5]);
    lists->addLayout(availOrder, 2, 0);
    auto* memberOrder = new QHBoxLayout;
    memberOrder->addWidget(new QLabel(QStringLiteral("Order By"), this));
    for (int i = 0; i < 4; ++i) memberOrder->addWidget(Command_Order[i]);
    lists->addLayout(memberOrder, 2, 2);

    auto* buttons = new QHBoxLayout;
    CommandOK = new QPushButton(this);
    CommandCancel = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    outer->addLayout(buttons);
    SetOkCancelText(this);

    connect(CommandIn, &QPushButton::clicked, this, [this] {
        TakeSelection();
        logic_.MoveIn();
        Refresh();
    });
    connect(CommandOut, &QPushButton::clicked, this, [this] {
        TakeSelection();
        logic_.MoveOut();
        Refresh();
    });
    // Accept runs before accept() so that the picker holds the result before the dialog returns.
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        logic_.Accept();
        accept();
    });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(ScanMemberPicker::Caption());
    // Load must come before the first Refresh, or the views would show the picker's rows before
    // they are loaded.
    logic_.Load();
    Refresh();
}

// A row counts only when it is both current and selected; a current row that the user has
// deselected gives -1. This must run before each picker call, because the picker sees only these
// indices.
void Frm_CH_ScanList::TakeSelection() {
    auto selOf = [](QTreeWidget* lv) {
        QTreeWidgetItem* item = lv->currentItem();
        return item && item->isSelected() ? lv->indexOfTopLevelItem(item) : -1;
    };
    logic_.availSel = selOf(ListView1[0]);
    logic_.memberSel = selOf(ListView1[1]);
}

void Frm_CH_ScanList::Refresh() {
    ShowRows(ListView1[0], logic_.avail, logic_.availSel, false);
    ShowRows(ListView1[1], logic_.members, logic_.memberSel, true);
}
