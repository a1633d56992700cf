#pragma once
// The audible tone output: a sine tone on the default audio output through Qt
// Multimedia. A call returns after its tone has ended, at most ms + 250 ms
// after it began; with no audio output, a sink that does not open or a
// frequency outside 37..32767 Hz it waits ms in silence instead, so the
// timing of a melody never changes. User input waits until the call returns.
#include "platform/tone.h"

namespace platform {

class QtToneOutput : public ToneOutput {
public:
    QtToneOutput();
    ~QtToneOutput() override;
    void Beep(int hz, int ms) override;

    struct Impl;

private:
    Impl* d_;
};

// Installs the audible output when the program was built with Qt Multimedia;
// otherwise the silent output stays.
void InstallQtToneOutput();

}  // namespace platform
