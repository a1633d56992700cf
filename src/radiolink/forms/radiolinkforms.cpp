#include "radiolink/forms/radiolinkforms.h"

#include <QApplication>

#include "platform/forms/qtui.h"
#include "radiolink/commhooks.h"
#include "radiolink/forms/frm_comset.h"
#include "radiolink/forms/frm_jobopts.h"
#include "radiolink/forms/frm_password.h"
#include "radiolink/forms/frm_pic.h"
#include "radiolink/forms/frm_progress.h"
#include "radiolink/forms/frm_record.h"

namespace {

template <typename Form>
int Run() {
    Form f(QApplication::activeWindow());
    return f.exec() == QDialog::Accepted ? 1 : 0;
}

// The loaded window of a kind, nullptr when none is loaded.
template <typename Form>
Form* Loaded() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<Form*>(w)) return f;
    return nullptr;
}

const char* const kForms[] = {"FrmProgress", "FrmPassWord", "FrmComSet", "Frm_TimeCheck", "Frm_Comm_Obj"};

}  // namespace

int ShowRadioLinkForm(const QString& name) {
    if (name == QLatin1String("FrmProgress")) return Run<FrmProgress>();
    if (name == QLatin1String("FrmPassWord")) return Run<FrmPassWord>();
    if (name == QLatin1String("FrmComSet")) return Run<FrmComSet>();
    if (name == QLatin1String("Frm_TimeCheck")) return Run<Frm_TimeCheck>();
    if (name == QLatin1String("Frm_Comm_Obj")) return Run<Frm_Comm_Obj>();
    return -1;
}

void RegisterRadioLinkForms(platform::QtUi& ui) {
    for (const char* name : kForms) {
        const QString n = QLatin1String(name);
        ui.RegisterForm(n, [n] { return ShowRadioLinkForm(n); });
    }
    CommHooks& h = CommJobHooks();
    h.jobEnding = [](long) {
        if (Frm_Pic* pic = Loaded<Frm_Pic>()) pic->HideProgress();
    };
    h.jobSucceeded = [takeOver = h.jobSucceeded](long job) {
        if (takeOver) takeOver(job);
        switch (job) {
            case 4:
                if (auto* w = Loaded<Frm_Opt_Record>()) w->ShowDataByComm();
                break;
            case 5:
                if (auto* w = Loaded<Frm_X_Record>()) w->ShowDataByComm();
                break;
            case 7:
                if (auto* w = Loaded<Frm_Pic>()) w->ReShowBin_Pic();
                break;
            default: break;
        }
    };
}
