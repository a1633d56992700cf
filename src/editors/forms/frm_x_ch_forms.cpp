#include "editors/forms/frm_x_ch_forms.h"

#include "editors/forms/frm_ch_scanlist.h"
#include "editors/forms/frm_contact_sel.h"
#include "editors/forms/frm_x_ch.h"
#include "mainwindow/commands.h"
#include "mainwindow/forms/frmmain.h"
#include "platform/forms/qtui.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

void RegisterChannelEditorForms(platform::QtUi& ui) {
    ui.RegisterForm(QStringLiteral("Frm_X_CH"), [] { return Frm_X_CH::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_CH_ScanList"), [] { return Frm_CH_ScanList::ShowModal(); });
    ui.RegisterForm(QStringLiteral("Frm_Contact_Sel"), [] { return Frm_Contact_Sel::ShowModal(); });
    // The main window is built by start-up, after the forms are registered.
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmMain*>(w)) ConnectChannelTemplateCommand(main);
    });
}

void ConnectChannelTemplateCommand(frmMain* window) {
    QAction* a = window ? window->Action(QStringLiteral("MnuToolDefaultCH")) : nullptr;
    if (!a || a->property("chTemplateConnected").toBool()) return;
    a->setProperty("chTemplateConnected", true);
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, window, [] {
        if (!MainCommandsBusy()) MnuToolDefaultCH_Click();
    });
}
