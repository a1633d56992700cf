/*
 * Builds the channel editor dialog over ChannelEditor, which holds every shown value: combo
 * states, box texts, check states, enabling, label ids and captions. Each widget event hands its
 * value to the editor and then calls Refresh, which repaints every widget from the editor, so the
 * editor stays the only source of what is shown. eventFilter screens the text boxes: it filters
 * keys through the editor, selects the text on focus-in and runs the lost-focus rules on
 * focus-out. Previous, Next and OK go through StartCommit, which flushes unsaved box text and
 * records the move; the 200 ms one-shot Timer_OK then runs Commit in OnTimer.
 */
#include "editors/forms/frm_x_ch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "common/forms/boxes.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"

namespace {

// The key code a key press stands for, as the key filters count them: the
// Ctrl+C/V/X control codes, 13 for Enter, the character typed, or -1000 for
// a key that types nothing (arrows, Delete ...).
int KeyCodeOf(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) return 3;
    if (e->matches(QKeySequence::Paste)) return 22;
    if (e->matches(QKeySequence::Cut)) return 24;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    const QString t = e->text();
    // Keys that type nothing return -1000, and eventFilter lets these through unfiltered.
    if (t.isEmpty()) return -1000;
    // Only the first character of the key's text is counted.
    return t.at(0).unicode();
}

}  // namespace

// templateMode goes to the editor's constructor. The widgets must exist before Refresh, and Load
// must come before Refresh so that the first paint shows the loaded channel.
Frm_X_CH::Frm_X_CH(bool templateMode, QWidget* parent) : QDialog(parent), logic_(templateMode) {
    setObjectName(QStringLiteral("Frm_X_CH"));
    BuildForm();
    logic_.Load();
    Refresh();
}

void Frm_X_CH::BuildForm() {
    auto* outer = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    Label4 = new QLabel(this);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // Typed keys go through the form's own filter; what the user inserts in
    // any way is held to the name's limits, without "|". A stored name longer
    // than the limit is shown whole.
    LimitLength(Text3, ChannelEditor::kNameMaxBytes);
    MakeByteLimited(Text3, ChannelEditor::kNameMaxBytes);
    RefuseInBox(Text3, QStringLiteral("|"));
    Text3->installEventFilter(this);
    // textEdited fires only on user edits, not when Refresh sets the text, so repainting never
    // loops back here. Every edit passes the whole name to the editor and repaints the form.
    connect(Text3, &QLineEdit::textEdited, this, [this] {
        logic_.SetText3(Text3->text());
        Refresh();
    });
    nameRow->addWidget(Label4);
    nameRow->addWidget(Text3);
    nameRow->addStretch();
    outer->addLayout(nameRow);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(Frame1);
    auto* f1 = new QGridLayout(Frame1);

    for (int j = 0; j < ChannelEditor::kCombo1Count; ++j) {
        Label2[j] = new QLabel(Frame1);
        Combo1[j] = new QComboBox(Frame1);
        Combo1[j]->setObjectName(QStringLiteral("Combo1_%1").arg(j));
        // activated fires only on a user choice, so Refresh setting the combo does not feed back
        // into SelectCombo1.
        connect(Combo1[j], &QComboBox::activated, this, [this, j](int i) {
            logic_.SelectCombo1(j, i);
            Refresh();
        });
    }
    for (int i = 0; i < 4; ++i) {
        Combo3[i] = new QComboBox(Frame1);
        Combo3[i]->setObjectName(QStringLiteral("Combo3_%1").arg(i));
        connect(Combo3[i], &QComboBox::activated, this, [this, i](int idx) {
            logic_.SelectCombo3(i, idx);
            Refresh();
        });
    }
    for (int k = 0; k < ChannelEditor::kCheckCount; ++k) {
        Check1[k] = new QCheckBox(Frame1);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        connect(Check1[k], &QCheckBox::clicked, this, [this, k](bool on) {
            logic_.SetCheck(k, on);
            Refresh();
        });
    }
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(Frame1);
        Text1[i] = new QLineEdit(Frame1);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Inserted text is filtered here; typed keys are screened again in eventFilter through
        // FilterNumberKey, which also serves Text2.
        FilterInsertions(Text1[i], DecimalFilter(9));
        Text1[i]->installEventFilter(this);
    }
    Label3 = new QLabel(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    FilterInsertions(Text2, DecimalFilter(5));
    Text2->installEventFilter(this);
    Command_Contact = new QPushButton(Frame1);
    Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
    connect(Command_Contact, &QPushButton::clicked, this, [this] {
        logic_.ContactClick();
        Refresh();
    });

    // General fields.
    int row = 0;
    // Puts the label right-aligned in column c and the widget in c + 1; a null label leaves column
    // c empty.
    auto put = [](QGridLayout* g, int r, int c, QWidget* label, QWidget* w) {
        if (label) g->addWidget(label, r, c, Qt::AlignRight);
        g->addWidget(w, r, c + 1);
    };
    put(f1, row, 0, Label1[0], Text1[0]);
    // Only the second call of each pair advances row, so the two fields share one grid row.
    put(f1, row++, 2, Label1[1], Text1[1]);
    put(f1, row, 0, Label2[0], Combo1[0]);
    put(f1, row++, 2, Label2[1], Combo1[1]);
    put(f1, row, 0, Label2[2], Combo1[2]);
    put(f1, row++, 2, Label2[7], Combo1[7]);

    // Analog group: tones, squelch, signalling, PTT ID.
    Frame2[1] = new QGroupBox(Frame1);
    auto* ga = new QGridLayout(Frame2[1]);
    int r = 0;
    put(ga, r, 0, Label2[3], Combo1[3]);
    ga->addWidget(Combo3[0], r, 2);
    ga->addWidget(Combo3[2], r++, 3);
    put(ga, r, 0, Label2[4], Combo1[4]);
    ga->addWidget(Combo3[1], r, 2);
    ga->addWidget(Combo3[3], r++, 3);
    put(ga, r++, 0, Label3, Text2);
    put(ga, r++, 0, Label2[8], Combo1[8]);
    put(ga, r, 0, Label2[9], Combo1[9]);
    put(ga, r++, 2, Label2[10], Combo1[10]);
    put(ga, r, 0, Label2[11], Combo1[11]);
    put(ga, r++, 2, Label2[12], Combo1[12]);
    put(ga, r, 0, Label2[13], Combo1[13]);
    put(ga, r++, 2, Label2[20], Combo1[20]);
    // The analog group takes columns 0 and 1 of this row, and the digital group takes columns 2
    // and 3 of the same row; row moves on only after the digital group.
    f1->addWidget(Frame2[1], row, 0, 1, 2);

    // Digital group: contact, radio ID, colour code, slot, group list,
    // encryption, keys.
    Frame2[0] = new QGroupBox(Frame1);
    auto* gd = new QGridLayout(Frame2[0]);
    r = 0;
    put(gd, r++, 0, Label2[5], Command_Contact);
    put(gd, r++, 0, Label2[6], Combo1[6]);
    put(gd, r, 0, Label2[14], Combo1[14]);
    put(gd, r++, 2, Label2[15], Combo1[15]);
    put(gd, r++, 0, Label2[17], Combo1[17]);
    put(gd, r, 0, Label2[18], Combo1[18]);
    put(gd, r++, 2, Label2[19], Combo1[19]);
    put(gd, r, 0, Label2[25], Combo1[25]);
    put(gd, r++, 2, Label2[27], Combo1[27]);
    put(gd, r++, 2, Label2[28], Combo1[28]);
    f1->addWidget(Frame2[0], row++, 2, 1, 2);

    // APRS and the rest.
    put(f1, row, 0, Label2[21], Combo1[21]);
    put(f1, row++, 2, Label2[22], Combo1[22]);
    put(f1, row, 0, Label2[23], Combo1[23]);
    put(f1, row++, 2, Label2[24], Combo1[24]);
    put(f1, row++, 0, Label2[26], Combo1[26]);
    // Combo1[5] gets a cell with no label, because Label2[5] labels the contact button in the
    // digital group.
    f1->addWidget(Combo1[5], row++, 1);
    put(f1, row++, 0, Label2[16], Combo1[16]);
    auto* checks = new QGridLayout;
    // Four check boxes per row: box 5, for example, goes to row 1, column 1.
    for (int k = 0; k < ChannelEditor::kCheckCount; ++k) checks->addWidget(Check1[k], k / 4, k % 4);
    f1->addLayout(checks, row++, 0, 1, 4);

    Frame3 = new QGroupBox(Frame1);
    auto* g3 = new QHBoxLayout(Frame3);
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMaximumHeight(90);
    Command_ScanEdit = new QPushButton(QStringLiteral("&Edit"), Frame3);
    Command_ScanEdit->setObjectName(QStringLiteral("Command_ScanEdit"));
    connect(Command_ScanEdit, &QPushButton::clicked, this, [this] {
        logic_.ScanEditClick();
        Refresh();
    });
    g3->addWidget(List1);
    g3->addWidget(Command_ScanEdit, 0, Qt::AlignTop);
    f1->addWidget(Frame3, row++, 0, 1, 4);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    Command_Prev = new QPushButton(QStringLiteral("&Previous"), this);
    Command_Next = new QPushButton(QStringLiteral("&Next"), this);
    CommandOK = new QPushButton(this);
    CommandCancel = new QPushButton(this);
    Command_Prev->setObjectName(QStringLiteral("Command_Prev"));
    Command_Next->setObjectName(QStringLiteral("Command_Next"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    buttons->addWidget(Command_Prev);
    buttons->addWidget(Command_Next);
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    outer->addLayout(buttons);
    // OK is neither default nor auto-default, so Enter in a box is not taken as a click on OK; the
    // key filter decides what Enter does.
    CommandOK->setDefault(false);
    CommandOK->setAutoDefault(false);
    // The move codes passed to RequestMove are 1 for Previous, 2 for Next and 0 for OK.
    connect(Command_Prev, &QPushButton::clicked, this, [this] { StartCommit(1); });
    connect(Command_Next, &QPushButton::clicked, this, [this] { StartCommit(2); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { StartCommit(0); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    // A click only records the move; Commit runs from OnTimer, 200 ms later.
    Timer_OK = new QTimer(this);
    Timer_OK->setSingleShot(true);
    Timer_OK->setInterval(200);
    connect(Timer_OK, &QTimer::timeout, this, &Frm_X_CH::OnTimer);

    // Fixed captions.
    Label4->setText(GetLangText(20001));
    Label3->setText(GetLangText(20002));
    Frame2[0]->setTitle(GetLangText(20004));
    Frame2[1]->setTitle(GetLangText(20005));
    Frame3->setTitle(GetLangText(20036));
    Label1[0]->setText(GetLangText(20010));
    Label1[1]->setText(GetLangText(20011));
    for (int k = 0; k < ChannelEditor::kCheckCount; ++k) Check1[k]->setText(ChannelEditor::CheckText(k));
    SetOkCancelText(this);
}

void Frm_X_CH::Refresh() {
    setWindowTitle(logic_.caption);
    for (int j = 0; j < ChannelEditor::kCombo1Count; ++j) {
        ShowComboState(Combo1[j], logic_.combo1[j]);
        // Label texts are looked up again on every refresh, so the editor can change a label by
        // changing its id.
        Label2[j]->setText(GetLangText(logic_.label2Id[j]));
        // Label2(5) names the contact button; Combo1(5) itself stays hidden.
        Label2[j]->setVisible(j == 5 || logic_.combo1[j].visible);
    }
    for (int i = 0; i < 4; ++i) ShowComboState(Combo3[i], logic_.combo3[i]);
    for (int k = 0; k < ChannelEditor::kCheckCount; ++k) {
        // Blocking the check box keeps these state writes from sending its signals.
        const QSignalBlocker block(Check1[k]);
        Check1[k]->setChecked(logic_.check1[k].checked);
        Check1[k]->setEnabled(logic_.check1[k].enabled);
        Check1[k]->setVisible(logic_.check1[k].visible);
    }
    for (int i = 0; i < 2; ++i) SetBoxTextQuietly(Text1[i], logic_.text1[i]);
    SetBoxTextQuietly(Text2, logic_.text2);
    Text2->setEnabled(logic_.text2Enabled);
    SetBoxTextQuietly(Text3, logic_.text3);
    Text3->setEnabled(logic_.text3Enabled);
    Frame1->setEnabled(logic_.frame1Enabled);
    Command_Contact->setText(logic_.contactCaption);
    Command_Contact->setToolTip(logic_.contactTip);
    Command_Contact->setEnabled(logic_.contactEnabled);
    // The scan list is rebuilt in full on every refresh.
    List1->clear();
    List1->addItems(logic_.list1);
    Command_Prev->setVisible(logic_.prevNextVisible);
    Command_Next->setVisible(logic_.prevNextVisible);
    Command_Prev->setEnabled(logic_.prevEnabled);
    Command_Next->setEnabled(logic_.nextEnabled);
}

bool Frm_X_CH::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only line edits are screened; every other watched object goes to the base filter.
    if (!edit) return QDialog::eventFilter(watched, event);
    const bool isName = edit == Text3;
    const bool isFreq = edit == Text1[0] || edit == Text1[1];

    if (event->type() == QEvent::KeyPress) {
        const int code = KeyCodeOf(static_cast<QKeyEvent*>(event));
        if (code == -1000) return false;
        const ChKey k = isName ? ChannelEditor::FilterNameKey(code) : ChannelEditor::FilterNumberKey(code);
        // Discard swallows the key, NextField moves the focus on as Tab would, and any other
        // result lets the box take the key.
        if (k == ChKey::Discard) return true;
        if (k == ChKey::NextField) {
            focusNextChild();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // The focus coming back from a context menu or another window keeps
        // the user's place.
        if (!focus_[edit].Arrives(static_cast<QFocusEvent*>(event)->reason())) return false;
        if (isName) {
            // Only the name box has a got-focus rule; the number boxes only select their text.
            logic_.Text3GotFocus();
            Refresh();
        }
        // Selecting all is queued with zero delay, so it runs after the focus event now being
        // delivered has been handled.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // A context menu or another window taking the focus does not leave
        // the box, and neither does the message of a rule already running.
        if (!focus_[edit].Leaves(static_cast<QFocusEvent*>(event)->reason()) || leavingBox_) return false;
        // leavingBox_ blocks re-entry: a focus change made while a rule is running sends another
        // FocusOut, and that one must not run the rules again.
        leavingBox_ = true;
        if (isFreq) {
            // Both frequency boxes are passed together because leaving either one runs the same
            // Text1LostFocus rule.
            logic_.SetText1(0, Text1[0]->text());
            logic_.SetText1(1, Text1[1]->text());
            logic_.Text1LostFocus();
            Refresh();
        } else if (edit == Text2) {
            logic_.SetText2(Text2->text());
            logic_.Text2LostFocus();
            Refresh();
        }
        leavingBox_ = false;
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_X_CH::StartCommit(int move) {
    // The commit must see the lost-focus rules of a box still being edited
    // (a button reached by its shortcut may leave the focus in the box).
    if (Text1[0]->text() != logic_.text1[0] || Text1[1]->text() != logic_.text1[1]) {
        logic_.SetText1(0, Text1[0]->text());
        logic_.SetText1(1, Text1[1]->text());
        logic_.Text1LostFocus();
    }
    if (Text2->text() != logic_.text2) {
        logic_.SetText2(Text2->text());
        logic_.Text2LostFocus();
    }
    // The name is only stored here; no lost-focus rule runs for it.
    if (Text3->text() != logic_.text3) logic_.SetText3(Text3->text());
    Refresh();
    // The move is only recorded here; Commit reads it when Timer_OK fires.
    logic_.RequestMove(move);
    Timer_OK->start();
}

void Frm_X_CH::OnTimer() {
    // The timer is stopped first, so a commit that leaves the dialog open starts with an idle
    // timer.
    Timer_OK->stop();
    switch (logic_.Commit()) {
    case ChannelEditor::CommitResult::Close:
        accept();
        break;
    case ChannelEditor::CommitResult::Moved:
    // Moved and Stay both keep the dialog open and repaint it from the editor.
    case ChannelEditor::CommitResult::Stay:
        Refresh();
        break;
    }
}
