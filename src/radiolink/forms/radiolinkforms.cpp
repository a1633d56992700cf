#include "radiolink/forms/radiolinkforms.h"

#include <QApplication>

#include "radiolink/forms/frm_comset.h"
#include "radiolink/forms/frm_jobopts.h"
#include "radiolink/forms/frm_password.h"
#include "radiolink/forms/frm_progress.h"

namespace {

template <typename Form>
int Run() {
    Form f(QApplication::activeWindow());
    return f.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace

int ShowRadioLinkForm(const QString& name) {
    if (name == QLatin1String("FrmProgress")) return Run<FrmProgress>();
    if (name == QLatin1String("FrmPassWord")) return Run<FrmPassWord>();
    if (name == QLatin1String("FrmComSet")) return Run<FrmComSet>();
    if (name == QLatin1String("Frm_TimeCheck")) return Run<Frm_TimeCheck>();
    if (name == QLatin1String("Frm_Comm_Obj")) return Run<Frm_Comm_Obj>();
    return -1;
}
