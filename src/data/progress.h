#pragma once
// The two-level progress of file and list operations: bar 0 counts the steps
// of an operation (one per table or list file), bar 1 the items (records) of
// the current step. Callers declare their steps, show the window and tick
// once per item; the window closes by itself after the last item of the last
// step. The counters live here; the window is reached through ProgressView so
// that the logic runs without one.
#include <QString>
#include <array>
#include <cstdint>

// What the counters need of the progress window.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    // Loads and shows the window (modeless) with caption as its label; both
    // bars start at 0.
    virtual void Open(const QString& caption) = 0;
    // Sets bar 0 or 1 to percent (0..100).
    virtual void SetBar(int bar, int percent) = 0;
    // Lets pending window messages run, so the window repaints.
    virtual void ProcessEvents() {}
    // Unloads the window.
    virtual void Close() = 0;
};

// The installed window; nullptr (the default) keeps the counters only.
void SetProgressView(ProgressView* view);
ProgressView* CurrentProgressView();

constexpr int kProgressMaxSteps = 101;

extern int32_t ProgressSteps;                                 // steps declared
extern std::array<int32_t, kProgressMaxSteps> ProgressItems;  // items of each step
extern int32_t ProgressStep;                                  // current step, 0-based
extern int32_t ProgressItem;                                  // items done in the current step
extern bool ProgressShown;                                    // window shown by ProgressShow
// What each bar shows (percent); both 0 when the window opens.
extern std::array<int32_t, 2> ProgressBarValue;

void ProgressReset();
// Declares a step of items items; items <= 0 declares nothing.
void ProgressAddStep(int32_t items);
void ProgressShow(const QString& caption);
// Items of the current step below this one change nothing shown (the bar
// keeps its percent and the step goes on), so ticking them only counts them;
// 0 while that is not known.
extern int32_t ProgressQuietUntil;
// The tick of an item that may change what is shown.
void ProgressTickShown();
// One item of the current step is done.
inline void ProgressTick() {
    if (ProgressItem + 1 < ProgressQuietUntil) {
        ++ProgressItem;
        return;
    }
    ProgressTickShown();
}
// The current step is done (also when not all its items were ticked).
void ProgressNextStep();
// Closes the window when ProgressShow opened it; otherwise nothing.
void ProgressClose();
// Redraws bar 0 or 1; any other bar does nothing.
void ProgressUpdate(int32_t bar);
int32_t ClampValue(int32_t v, int32_t lo, int32_t hi);
// part * 100 / whole rounded to the nearest integer, halves to even.
int32_t ProgressPercent(int64_t part, int64_t whole);
