#include "radiolink/commhooks.h"

CommHooks& LinkHooks() {
    static CommHooks hooks;
    return hooks;
}
