#include "data/progress.h"

#include <algorithm>

namespace {
ProgressView* g_view = nullptr;

// Bar 1 is redrawn on every tick; its percent changes about a hundred times
// per step. The items [from, until) of a step of whole items are known to give
// value, so a tick costs a comparison, not a division.
struct PercentRun {
    int64_t whole = 0;
    int64_t from = 0;
    int64_t until = 0;
    int32_t value = 0;
};
PercentRun g_run;

int32_t ItemPercent(int64_t item, int64_t whole) {
    if (whole == g_run.whole && item >= g_run.from && item < g_run.until) return g_run.value;
    const int32_t exact = ProgressPercent(item, whole);
    const int32_t value = ClampValue(exact, 0, 100);
    if (whole <= 0 || item < 0 || exact < 0) return value;
    // The percent never falls as items grow. From 100 on the bar stays full;
    // below, the next item whose rounded percent exceeds exact is the first j
    // with 200 j > (2 exact + 1) whole, or equal to it when exact is odd (the
    // half rounds up to the even exact + 1).
    int64_t until = INT64_MAX;
    if (exact < 100) {
        const int64_t t = (2 * int64_t(exact) + 1) * whole;
        until = (t % 200 == 0 && (exact & 1)) ? t / 200 : t / 200 + 1;
    }
    g_run = {whole, item, until, value};
    return value;
}
}

int32_t ProgressQuietUntil = 0;
int32_t ProgressSteps = 0;
std::array<int32_t, kProgressMaxSteps> ProgressItems{};
int32_t ProgressStep = 0;
int32_t ProgressItem = 0;
bool ProgressShown = false;
std::array<int32_t, 2> ProgressBarValue{};

void SetProgressView(ProgressView* view) { g_view = view; }
ProgressView* CurrentProgressView() { return g_view; }

int32_t ClampValue(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int32_t ProgressPercent(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    const int64_t num = part * 100;
    int64_t q = num / whole;
    int64_t r = num % whole;
    if (r < 0) {  // floor division for negative parts
        r += whole;
        --q;
    }
    if (2 * r > whole || (2 * r == whole && (q & 1))) ++q;
    if (q > 1000) q = 1000;
    if (q < -1000) q = -1000;
    return static_cast<int32_t>(q);
}

void ProgressReset() {
    ProgressQuietUntil = 0;
    ProgressStep = 0;
    ProgressSteps = 0;
    ProgressItem = 0;
}

void ProgressAddStep(int32_t items) {
    if (items <= 0 || ProgressSteps >= kProgressMaxSteps) return;
    ProgressQuietUntil = 0;
    ProgressItems[ProgressSteps] = items;
    ++ProgressSteps;
}

void ProgressShow(const QString& caption) {
    ProgressQuietUntil = 0;
    ProgressBarValue = {0, 0};
    if (g_view) g_view->Open(caption);
    ProgressShown = true;
}

void ProgressTickShown() {
    ++ProgressItem;
    if (ProgressStep >= 0 && ProgressStep < ProgressSteps && ProgressItem < ProgressItems[ProgressStep])
        ProgressUpdate(1);
    else
        ProgressNextStep();
}

void ProgressNextStep() {
    ProgressQuietUntil = 0;
    ++ProgressStep;
    if (ProgressStep < ProgressSteps)
        ProgressUpdate(0);
    else
        ProgressClose();
}

void ProgressClose() {
    if (!ProgressShown) return;
    if (g_view) g_view->Close();
    ProgressShown = false;
}

void ProgressUpdate(int32_t bar) {
    if (bar == 1) {
        const int32_t whole =
            (ProgressStep >= 0 && ProgressStep < ProgressSteps) ? ProgressItems[ProgressStep] : 0;
        const int32_t percent = ItemPercent(ProgressItem, whole);
        // The items still in this percent's run, and in this step, show the
        // same: ticking them needs no redraw.
        const bool inRun = whole > 0 && g_run.whole == whole && ProgressItem >= g_run.from &&
                           ProgressItem < g_run.until && g_run.value == percent;
        ProgressQuietUntil = inRun ? static_cast<int32_t>(std::min<int64_t>(g_run.until, whole)) : 0;
        if (ProgressBarValue[1] == percent) return;
        ProgressBarValue[1] = percent;
        if (g_view && ProgressShown) {
            g_view->SetBar(1, percent);
            g_view->ProcessEvents();
        }
    } else if (bar == 0) {
        const int32_t percent = ClampValue(ProgressPercent(ProgressStep, ProgressSteps), 0, 100);
        if (ProgressBarValue[0] != percent) {
            ProgressBarValue[0] = percent;
            if (g_view && ProgressShown) g_view->SetBar(0, percent);
        }
        ProgressItem = 0;
        ProgressUpdate(1);
    }
}
