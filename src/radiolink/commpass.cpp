/*
 * Steps a radio job through its passes, counting down from 3, and tracks progress for the passes
 * that move the bar. InitCommBlockMap must run first. Each NextCommPass then plans the pass it
 * moves to and, for a progress pass, recounts its blocks so CommProgressTick can turn sent blocks
 * into a percentage.
 */
#include "radiolink/commpass.h"

#include <algorithm>
#include <cmath>

#include "radioimage/blockmap.h"
#include "radioimage/image.h"
#include "radiolink/commhooks.h"
#include "radiolink/commlink.h"

int CommPass = 0;
int32_t CommPassBlocks = 0;
int32_t CommPassDone = 0;
int CommPercent = 0;

void InitCommBlockMap(long jobType) {
    ClearCommBlockMap();
    PlanPass3(jobType);
    CommPass = 3;
    CommAddress = -16;
}

bool NextCommPass(long jobType) {
    --CommPass;
    if (CommPass < 1) return false;
    // Pass 1 of a write builds the full image rather than planning from the map; pass 1 of a job
    // that is neither a read nor a write plans nothing here.
    if (jobType == 2 && CommPass == 1) {
        SetCommDataAll();
    } else if (CommPass == 2) {
        PlanPass2(jobType);
    } else if (jobType == 1 && CommPass == 1) {
        PlanPass1();
    }
    if (IsProgressPass(jobType)) CountPassBlocks();
    return true;
}

int32_t NextMarkedBlock(int32_t addr) { return NextMarkedBlock(addr, CommPass); }

bool IsProgressPass(long jobType) {
    return (CommPass == 1 && (jobType == 1 || jobType == 2)) || (CommPass == 2 && jobType == 1);
}

void CountPassBlocks() {
    CommPassBlocks = CountMarkedBlocks(CommPass);
    CommPassDone = 0;
    if (CommJobHooks().progressValue) CommJobHooks().progressValue(0);
}

void CommProgressTick() {
    ++CommPassDone;
    if (CommPassBlocks <= 0) return;
    // Example: 1 of 8 blocks is 12.5, which rounds to 12. The hook fires only when the shown value
    // changes.
    int p = int(std::nearbyint(double(CommPassDone) / double(CommPassBlocks) * 100.0));  // halves to even
    p = std::min(p, 100);
    if (p == CommPercent) return;
    CommPercent = p;
    if (CommJobHooks().progressValue) CommJobHooks().progressValue(p);
}
