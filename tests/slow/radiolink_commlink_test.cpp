// The radio link's real time-outs, without TQ58_TIME_SCALE: one unanswered
// "PROGRAM" waits about 4.0 s (r*3 + r with r = 1000 ms) before it is resent,
// one unanswered block read about 2.5 s (r*24 + r with r = 100 ms).
#include <gtest/gtest.h>

#include <chrono>

#include "simlink.h"

namespace {

double TimedJob(const radiosim::Fault& fault) {
    testenv::SimLink link(0);  // no scaling
    link.sim.AddFault(fault);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(StartRadioJob(3));
    EXPECT_TRUE(link.messages().isEmpty());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

TEST(RadioLinkRealWaits, OneUnansweredLinkUp) {
    const double s = TimedJob({radiosim::FaultKind::NoReply, 'P', -1, 1});
    EXPECT_GT(s, 3.95);
    EXPECT_LT(s, 6.0);
}

TEST(RadioLinkRealWaits, OneUnansweredBlockRead) {
    const double s = TimedJob({radiosim::FaultKind::NoReply, 'R', 0x2FA0020, 1});
    EXPECT_GT(s, 2.45);
    EXPECT_LT(s, 4.5);
}
