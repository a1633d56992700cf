#pragma once
// Prompt tones on the PC speaker: a list of steps, each a tone (50 Hz or more)
// or a silence, played to the end in order.
#include <span>

#include "data/records.h"

// Plays the steps in order: a step below 50 Hz waits its duration, any other
// sounds it; window events are processed after each step and during every
// wait. There is no stop: the list always plays to the end.
void PlayToneList(std::span<const PromptToneStep> steps);
