/*
 * Registers the export and conflict dialogs with the window services under their object names; the
 * import window is not registered here.
 */
#include "listio/forms/listioforms.h"

#include "listio/forms/frm_conflict.h"
#include "listio/forms/frm_listfiles.h"
#include "platform/forms/qtui.h"

void RegisterListFileForms(platform::QtUi& ui) {
    ui.RegisterDialog<Frm_Export>(QStringLiteral("Frm_Export"));
    ui.RegisterDialog<Frm_Conflict>(QStringLiteral("Frm_Conflict"));
}
