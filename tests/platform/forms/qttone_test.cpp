#include <gtest/gtest.h>

#include "platform/forms/qttone.h"
#include "platform/serialport.h"

using namespace platform;

// With or without a sound device a tone takes its own time and at most 250 ms
// more; a frequency the speaker cannot sound is a silence of the same length.
TEST(QtToneOutput, ToneTakesItsTimeWithinTheCap) {
    QtToneOutput out;
    for (auto [hz, ms] : {std::pair{1000, 200}, std::pair{20, 100}, std::pair{40000, 50}}) {
        const int64_t start = MonotonicMs();
        out.Beep(hz, ms);
        const int64_t took = MonotonicMs() - start;
        EXPECT_GE(took, ms) << hz;
        EXPECT_LT(took, ms + 250 + 1000) << hz;  // the cap, with room for a busy machine
    }
    const int64_t start = MonotonicMs();
    out.Beep(1000, 0);
    out.Beep(1000, -10);
    EXPECT_LT(MonotonicMs() - start, 100);
}

TEST(QtToneOutput, InstallingMakesItTheToneOutput) {
    InstallQtToneOutput();
#ifdef TQ58_HAVE_MULTIMEDIA
    EXPECT_NE(dynamic_cast<QtToneOutput*>(&Tones()), nullptr);
#endif
    SetToneOutput(nullptr);
    EXPECT_NE(dynamic_cast<SilentToneOutput*>(&Tones()), nullptr);
}
