/*
 * Builds the user-defined 5-tone standard's editor: sixteen filtered tone boxes, one per hex
 * digit, over a UserToneEditor that works on the 5-tone dialog's working copy passed in. Leaving a
 * box pulls every text, runs the editor's LeaveBox rule for that digit and shows the result. OK
 * passes the focused box's index to the editor, then accepts.
 */
#include "signalling/forms/frm5tonedefts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/boxes.h"
#include "common/forms/formlang.h"
#include "common/forms/listctl.h"
#include "common/langtext.h"
#include "platform/forms/qtui.h"
#include "common/forms/dialogbuttons.h"

Frm5ToneDefTS::Frm5ToneDefTS(FiveToneSet& edit, QWidget* parent) : QDialog(parent), logic_(edit) {
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    auto* outer = new QGridLayout(this);
    // Digits 0..7 down the left, 8..F down the right.
    for (int i = 0; i < UserToneEditor::kDigits; ++i) {
        // Labels use one upper-case hex digit; box 10, for example, is labelled "A".
        Label1[i] = new QLabel(QString::number(i, 16).toUpper(), this);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        MakeFilteredBox(Text1[i], UserToneEditor::ToneFilter(), {nullptr, [this, i] {
                            Pull();
                            logic_.LeaveBox(i);
                            Refresh();
                        }});
        // Digit 9, for example, goes to row 1, columns 2 and 3.
        const int col = i < 8 ? 0 : 2;
        outer->addWidget(Label1[i], i % 8, col, Qt::AlignRight);
        outer->addWidget(Text1[i], i % 8, col + 1);
        // Tab runs through the digits in order, crossing from 7 to 8 between the columns.
        if (i > 0) setTabOrder(Text1[i - 1], Text1[i]);
    }
    outer->addLayout(MakeOkCancelRow(this, CommandOK, CommandCancel, {.centred = true}), 8, 0, 1, 4);
    connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandOK_Click);
    setTabOrder(Text1[UserToneEditor::kDigits - 1], CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    // SetUserToneCaptions, ShowUserToneTable.
    ApplyFormLanguage(this);
    setWindowTitle(GetLangText(3103));
    setMinimumWidth(platform::WidthForTitle(windowTitle()));
    SetOkCancelText(this);
    logic_.Load();
    Refresh();
}

void Frm5ToneDefTS::Pull() {
    for (int i = 0; i < UserToneEditor::kDigits; ++i) logic_.text1[i] = Text1[i]->text();
}

void Frm5ToneDefTS::Refresh() {
    for (int i = 0; i < UserToneEditor::kDigits; ++i) SetBoxTextQuietly(Text1[i], logic_.text1[i]);
}

void Frm5ToneDefTS::CommandOK_Click() {
    Pull();
    // The value stays -1 when no box holds focus.
    int focused = -1;
    for (int i = 0; i < UserToneEditor::kDigits; ++i)
        if (Text1[i]->hasFocus()) focused = i;
    logic_.OK(focused);
    Refresh();
    // The dialog accepts whatever OK did, because logic_.OK returns nothing to check.
    accept();
}
