/*
 * Builds the roaming zone dialog: a name box over RoamZoneEditor and a MemberControls block.
 * ConnectMemberButtons wires the block's buttons to editor_.Lists. Pull and Push move the name and
 * both lists between the widgets and the editor. Changing the name box itself runs no rule, but
 * entering it runs NameGotFocus.
 */
#include "frm_x_romazone.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/forms/formlang.h"
#include "common/langtext.h"

namespace {
constexpr long kHeaderNumber = 10700;
constexpr long kHeaderName = 10705;
}  // namespace

Frm_X_RomaZone::Frm_X_RomaZone(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_RomaZone"));
    Label1[0] = new QLabel(this);
    SetLangTag(Label1[0], 20610);
    TextBox1[0] = new QLineEdit(this);
    TextBox1[0]->setObjectName(QStringLiteral("TextBox1_0"));
    TextBox1[0]->setGeometry(170, 14, 200, 24);
    Label1[0]->setGeometry(0, 14, 100, 24);
    LimitLength(TextBox1[0], RoamZoneEditor::kNameMaxLength);
    MakeSelectOnFocus(TextBox1[0], {[this] { RunRule([this] { editor_.NameGotFocus(); }); }, nullptr});
    MakeByteLimited(TextBox1[0], RoamZoneEditor::kNameMaxLength);

    // The member block starts at x 20, y 50, just under the name row at y 14.
    Members.Build(this, 20, 50);
    // Only the available list takes several selected rows; the member list keeps the block's own
    // mode.
    Members.ListView1[0]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetLangTag(Members.Label3[0], 20601);
    SetLangTag(Members.Label3[1], 20602);
    ConnectMemberButtons(Members, editor_.Lists);

    setFixedSize(620, 420);
    PlaceButtons(380, 620);
}

void Frm_X_RomaZone::InitCaption() {
    PlaceLabel(Label1[0], TextBox1[0]);
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* h = Members.ListView1[i]->headerItem();
        // Both lists show the number column first and the name column second.
        h->setText(0, GetLangText(kHeaderNumber));
        h->setText(1, GetLangText(kHeaderName));
    }
}

void Frm_X_RomaZone::PullControls() {
    editor_.NameText = TextBox1[0]->text();
    Members.Pull(editor_.Lists);
}

void Frm_X_RomaZone::PushControls() {
    SetBoxText(TextBox1[0], editor_.NameText);
    Members.Show(editor_.Lists);
}
