/*
 * Keeps one table from form names to constructors, used both to show a form by name and to
 * register every form with the Qt window services. Registration also hooks the end of radio jobs
 * so that windows already open are refreshed. The boot-picture window ends its transfer, and after
 * jobs 4, 5 and 7 the record list, the record viewer or the picture is redrawn.
 */
#include "radiolink/forms/radiolinkforms.h"

#include <QApplication>

#include "platform/forms/qtui.h"
#include "radiolink/commhooks.h"
#include "radiolink/forms/frm_autotest.h"
#include "radiolink/forms/frm_comset.h"
#include "radiolink/forms/frm_emg.h"
#include "radiolink/forms/frm_jobopts.h"
#include "radiolink/forms/frm_password.h"
#include "radiolink/forms/frm_pic.h"
#include "radiolink/forms/frm_progress.h"
#include "radiolink/forms/frm_record.h"
#include "radiolink/forms/frm_showlog.h"

namespace {

template <typename Form>
QDialog* Make(QWidget* owner) {
    return new Form(owner);
}

// The loaded window of a kind, nullptr when none is loaded.
template <typename Form>
Form* Loaded() {
    // Scans every widget of the application and returns the first of this type, so the cost grows
    // with the number of widgets.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<Form*>(w)) return f;
    return nullptr;
}

struct FormEntry {
    const char* name;
    QDialog* (*create)(QWidget* owner);
};

const FormEntry kForms[] = {
    {"FrmProgress", Make<FrmProgress>},       {"FrmPassWord", Make<FrmPassWord>},
    {"FrmComSet", Make<FrmComSet>},           {"Frm_TimeCheck", Make<Frm_TimeCheck>},
    {"Frm_Comm_Obj", Make<Frm_Comm_Obj>},     {"FrmEMG", Make<FrmEMG>},
    {"Frm_Normal", Make<Frm_Normal>},         {"Frm_Pic", Make<Frm_Pic>},
    {"Frm_ShowLog", Make<Frm_ShowLog>},       {"Frm_X_Record", Make<Frm_X_Record>},
    {"Frm_Opt_Record", Make<Frm_Opt_Record>}, {"Frm_AutoTest", Make<Frm_AutoTest>},
};

// The named form built unshown, owned by `owner`; nullptr for another name.
QDialog* CreateRadioLinkForm(const QString& name, QWidget* owner) {
    // Names must match exactly, with case; an unknown name gives nullptr.
    for (const FormEntry& e : kForms)
        if (name == QLatin1String(e.name)) return e.create(owner);
    return nullptr;
}

}  // namespace

int ShowRadioLinkForm(const QString& name) {
    return platform::RunForm(CreateRadioLinkForm(name, platform::TheQtUi().DialogOwner()));
}

void RegisterRadioLinkForms(platform::QtUi& ui) {
    for (const FormEntry& e : kForms) ui.RegisterForm(QLatin1String(e.name), e.create);
    CommHooks& h = CommJobHooks();
    // This replaces any earlier jobEnding hook instead of chaining it; the job number is ignored.
    h.jobEnding = [](long) {
        if (Frm_Pic* pic = Loaded<Frm_Pic>()) pic->EndTransfer();
    };
    // The earlier success hook is kept and runs first. After it, the loaded window for the job, if
    // there is one, is refreshed.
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
