/*
 * Builds the message dialog over SmsEditor for the grid the caller passes: the message text, the
 * status combo, a hidden number box and a hidden send-type combo. Text is stored with CR LF line
 * ends and shown with LF. ToShown converts on each push and ToStored on each pull. When the editor
 * reports ReadOnly, a Close button replaces OK and Cancel, and the text boxes and combos are
 * locked.
 */
#include "frm_x_sms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/forms/formlang.h"
#include "common/forms/listctl.h"

namespace {
// Stored "a\r\nb" shows as "a\nb" and goes back as "a\r\nb". A lone "\r" passes through unchanged.
QString ToShown(QString stored) { return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString ToStored(QString shown) { return shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
}  // namespace

Frm_X_SMS::Frm_X_SMS(int grid, QWidget* parent) : EditorForm(parent, grid) {
    setObjectName(QStringLiteral("Frm_X_SMS"));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        SetLangTag(Label1[i], 20910 + i);
        Label2[i] = new QLabel(this);
        SetLangTag(Label2[i], 20920 + i);
        Combo1[i] = new QComboBox(this);
    }
    Text1_0 = new QLineEdit(this);
    Text1_0->setObjectName(QStringLiteral("Text1_0"));
    Text1_0->hide();
    Label1[0]->hide();
    // The number box keeps its number filter even though it is hidden, and it is still pulled and
    // pushed.
    MakeNumberBox(Text1_0);
    Text1_1 = new QPlainTextEdit(this);
    Text1_1->setObjectName(QStringLiteral("Text1_1"));
    Text1_1->setGeometry(120, 16, 360, 140);
    MakeSelectOnFocus(Text1_1);
    MakeByteLimited(Text1_1, SmsEditor::kContentMaxBytes);
    Combo1[0]->setGeometry(120, 166, 160, 24);
    Combo1[1]->hide();
    Label2[1]->hide();

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setAutoDefault(false);
    // Close rejects, just as Cancel does, so a read-only view never accepts.
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(500, 240);
    PlaceButtons(200, 500);
    // Close copies Cancel's geometry, so this line must come after PlaceButtons has placed Cancel.
    CommandClose->setGeometry(CommandCancel->geometry());

    // ReadOnly is read only here, so the button set and locks stay fixed for the life of the
    // dialog.
    const bool readOnly = editor_.ReadOnly();
    CommandOK->setVisible(!readOnly);
    CommandCancel->setVisible(!readOnly);
    CommandClose->setVisible(readOnly);
    Text1_0->setReadOnly(readOnly);
    Text1_1->setReadOnly(readOnly);
    Combo1[0]->setEnabled(!readOnly);
    Combo1[1]->setEnabled(!readOnly);
}

void Frm_X_SMS::InitCaption() {
    // SetCloseText is given the dialog so it can set CommandClose's caption.
    SetCloseText(this);
    PlaceLabel(Label1[1], Text1_1);
    PlaceLabel(Label2[0], Combo1[0]);
}

void Frm_X_SMS::PullControls() {
    editor_.NumberText = Text1_0->text();
    editor_.ContentText = ToStored(Text1_1->toPlainText());
    editor_.StatusList.index = Combo1[0]->currentIndex();
    editor_.SendTypeList.index = Combo1[1]->currentIndex();
}

void Frm_X_SMS::PushControls() {
    SetBoxText(Text1_0, editor_.NumberText);
    SetBoxText(Text1_1, ToShown(editor_.ContentText));
    ShowComboItems(Combo1[0], editor_.StatusList);
    ShowComboItems(Combo1[1], editor_.SendTypeList);
    // The status label follows its combo's visibility, so no caption is left without a control.
    Combo1[0]->setVisible(editor_.StatusVisible);
    Label2[0]->setVisible(editor_.StatusVisible);
}
