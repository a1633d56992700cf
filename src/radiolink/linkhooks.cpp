/*
 * Keeps the one set of link hooks, built on first use from the port and frame functions. A job is
 * opened by claiming TransferType, asking the user and then opening the port.
 */
#include "radiolink/linkhooks.h"

#include "common/langtext.h"
#include "platform/ui.h"
#include "radiolink/commlink.h"
#include "radiolink/commstate.h"

namespace {
LinkHooks Defaults() {
    LinkHooks h;
    h.openCommPort = [] { return OpenCommPort(); };
    h.sendLinkCommand = [] { SendLinkCommand(); };
    h.sendFrame = [](const QByteArray& frame, int replyLength) { SendCommFrame(frame, replyLength, false, false); };
    h.closeCommPort = [] { CloseCommPort(); };
    return h;
}
}  // namespace

LinkHooks& CommLinkHooks() {
    static LinkHooks hooks = Defaults();
    return hooks;
}

void ResetCommLinkHooks() { CommLinkHooks() = Defaults(); }

bool ConfirmAndOpenJob(long type, long textId) {
    if (TransferType != 0) return false;  // another job runs
    // TransferType is set before the port opens because openCommPort works on the job it names.
    TransferType = type;
    if (platform::MsgBox(GetLangText(textId), platform::MsgButtons::OkCancel, platform::MsgIcon::Question) !=
            platform::MsgAnswer::Ok ||
        !CommLinkHooks().openCommPort()) {
        TransferType = 0;
        return false;
    }
    return true;
}
