/*
 * Builds the one-box repeater-offset dialog over RepeaterOffsetEditor. The box accepts only what
 * OffsetFilter allows; PullControls copies its text into OffsetText, and PushControls writes
 * OffsetText back through SetBoxTextQuietly.
 */
#include "frm_x_autorepfreq.h"

#include <QLabel>
#include <QLineEdit>

#include "common/forms/formlang.h"

Frm_X_AutoRepFreq::Frm_X_AutoRepFreq(QWidget* parent) : EditorForm(parent) {
    setObjectName(QStringLiteral("Frm_X_AutoRepFreq"));
    Label1[0] = new QLabel(this);
    SetLangTag(Label1[0], 21801);
    Text1[0] = new QLineEdit(this);
    Text1[0]->setObjectName(QStringLiteral("Text1_0"));
    Text1[0]->setGeometry(200, 16, 120, 24);
    Label1[0]->setGeometry(0, 16, 150, 24);
    // Input goes through the editor's own filter, so the box and the editor share one rule.
    MakeFilteredBox(Text1[0], RepeaterOffsetEditor::OffsetFilter());
    setFixedSize(400, 100);
    PlaceButtons(60, 400);
}

void Frm_X_AutoRepFreq::InitCaption() { PlaceLabel(Label1[0], Text1[0]); }

void Frm_X_AutoRepFreq::PullControls() { editor_.OffsetText = Text1[0]->text(); }

// A negative offset is shown as stored although "-" cannot be typed.
void Frm_X_AutoRepFreq::PushControls() { SetBoxTextQuietly(Text1[0], editor_.OffsetText); }
