/*
 * Builds the group-call dialog: a name box, two two-column lists for the available contacts and
 * the members, and the ">>" and "<<" buttons, which call In and Out on editor_.Lists. PullControls
 * reads the name and both lists through PullMemberPair. PushControls shows the rows and selections
 * held by the editor. If the editor reports ContactListError, PushControls arms a one-shot timer
 * that rejects the dialog.
 */
#include "frm_x_gcall.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/forms/formlang.h"
#include "common/langtext.h"

namespace {
// Language text ids for the column headings. InitCaption sets them in the order name, then number.
constexpr long kHeaderName = 10503;
constexpr long kHeaderNumber = 10501;
}  // namespace

Frm_X_GCall::Frm_X_GCall(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_GCall"));
    Label1 = new QLabel(this);
    SetLangTag(Label1, 21503);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(150, 14, 300, 24);
    Label1->setGeometry(0, 14, 100, 24);
    // The character limit and the byte limit share kNameMaxLength.
    LimitLength(Text1, GCallEditor::kNameMaxLength);
    MakeSelectOnFocus(Text1);
    MakeByteLimited(Text1, GCallEditor::kNameMaxLength);

    for (int i = 0; i < 2; ++i) {
        Label3[i] = new QLabel(this);
        SetLangTag(Label3[i], 21501 + i);
        Label3[i]->setGeometry(20 + 350 * i, 50, 250, 20);
        auto* lv = new QTreeWidget(this);
        lv->setObjectName(QStringLiteral("ListView1_%1").arg(i));
        lv->setColumnCount(2);
        lv->setRootIsDecorated(false);
        lv->setSelectionMode(QAbstractItemView::SingleSelection);
        lv->setGeometry(20 + 350 * i, 72, 250, 300);
        lv->setColumnWidth(0, 140);
        // Clicking a header does nothing, so the lists stay in the row order the editor pushes.
        lv->header()->setSectionsClickable(false);
        ListView1[i] = lv;
    }
    CommandIn = new QPushButton(QStringLiteral(">>"), this);
    CommandIn->setObjectName(QStringLiteral("CommandIn"));
    CommandIn->setGeometry(287, 170, 66, 26);
    CommandOut = new QPushButton(QStringLiteral("<<"), this);
    CommandOut->setObjectName(QStringLiteral("CommandOut"));
    CommandOut->setGeometry(287, 210, 66, 26);
    // With auto-default off, Enter in the dialog does not trigger a move between the lists.
    for (QPushButton* b : {CommandIn, CommandOut}) b->setAutoDefault(false);
    connect(CommandIn, &QPushButton::clicked, this, [this] { RunRule([this] { editor_.Lists.In(); }); });
    connect(CommandOut, &QPushButton::clicked, this, [this] { RunRule([this] { editor_.Lists.Out(); }); });

    Timer_Unload = new QTimer(this);
    Timer_Unload->setObjectName(QStringLiteral("Timer_Unload"));
    Timer_Unload->setSingleShot(true);
    // After 100 ms, reject closes the dialog without accepting, so nothing is pulled into the
    // editor for storing.
    Timer_Unload->setInterval(100);
    connect(Timer_Unload, &QTimer::timeout, this, &QDialog::reject);

    setTabOrder(Text1, ListView1[0]);
    setTabOrder(ListView1[0], CommandIn);
    setTabOrder(CommandIn, CommandOut);
    setTabOrder(CommandOut, ListView1[1]);
    setFixedSize(640, 430);
    PlaceButtons(390, 640);
}

void Frm_X_GCall::InitCaption() {
    PlaceLabel(Label1, Text1);
    // Both lists get the same two headings.
    for (QTreeWidget* lv : ListView1) lv->setHeaderLabels({GetLangText(kHeaderName), GetLangText(kHeaderNumber)});
}

void Frm_X_GCall::PullControls() {
    editor_.NameText = Text1->text();
    PullMemberPair(ListView1[0], ListView1[1], editor_.Lists);
}

// The isActive check keeps later pushes from restarting the countdown, so the close still comes
// 100 ms after the first push that saw the error.
void Frm_X_GCall::PushControls() {
    SetBoxText(Text1, editor_.NameText);
    ShowRows(ListView1[0], editor_.Lists.Avail, editor_.Lists.AvailSel);
    ShowRows(ListView1[1], editor_.Lists.Members, editor_.Lists.MemberSel);
    // A load that could not show its contacts closes the dialog.
    if (editor_.ContactListError && !Timer_Unload->isActive()) Timer_Unload->start();
}
