#pragma once
// Timing helpers of the benchmarks: the milliseconds one call takes, and the
// median of the rounds.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace benchtime {

inline double Ms(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace benchtime
