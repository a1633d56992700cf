#include "radiolink/linkhooks.h"

#include "radiolink/commstate.h"

namespace {
LinkHooks Defaults() {
    LinkHooks h;
    h.openCommPort = [] { return false; };
    h.sendLinkCommand = [] {};
    h.sendFrame = [](const QByteArray&, int) {};
    h.closeCommPort = [] { CloseCommPort(); };
    return h;
}
}  // namespace

LinkHooks& CommLinkHooks() {
    static LinkHooks hooks = Defaults();
    return hooks;
}

void ResetCommLinkHooks() { CommLinkHooks() = Defaults(); }
