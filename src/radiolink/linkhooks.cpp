#include "radiolink/linkhooks.h"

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
