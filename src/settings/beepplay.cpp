#include "settings/beepplay.h"

#include <vector>

#include "platform/tone.h"

void PlayToneList(std::span<const PromptToneStep> list) {
    // Events handled during playback may change or free the caller's list.
    const std::vector<PromptToneStep> steps(list.begin(), list.end());
    for (const PromptToneStep& s : steps) {
        if (s.Freq < 50)
            platform::WaitSeconds(s.Duration / 1000.0);
        else
            platform::beep(s.Freq, s.Duration);
        platform::Events().ProcessEvents();
    }
}
