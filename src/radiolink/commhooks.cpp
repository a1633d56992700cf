#include "radiolink/commhooks.h"

#include "radiolink/imagebuild.h"

CommHooks& LinkHooks() {
    // The data side is plugged in from the start; tests may replace any hook.
    static CommHooks hooks = [] {
        CommHooks h;
        InstallImageDataHooks(h);
        return h;
    }();
    return hooks;
}
