#pragma once
// The timing shared by every benchmark. Each side (the program's operation,
// and the baseline it is compared with) runs once untimed to warm up, then
// the sides take turns round by round (A, B, A, B ...), so that a quiet or a
// busy moment of the machine falls on both. Before every run the dirty pages
// of the previous one are flushed (`sync`), so that each side starts from the
// same disk state; an untimed `prepare` puts the side's own state in place
// (a fresh simulated radio, the tables to be changed again ...), and an
// untimed `after` may check what the run made.
//
// Figures: the median time of each side, and the ratio of two sides taken
// round by round, with its median, minimum and maximum: one slow round of a
// baseline moves the median ratio by one place at most.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Side {
    std::string name;
    std::function<void()> run;            // the timed work
    std::function<void()> prepare = {};   // untimed, before each round's runs
    std::function<void()> after = {};     // untimed, after them (checks of the result)
};

struct Spread {
    double median = 0, min = 0, max = 0;
};

// The milliseconds one call of f takes.
inline double Ms(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline Spread SpreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

class Rounds {
public:
    // repeat: runs of a side timed together in one round (their mean is the
    // round's time), for operations too short to time one by one.
    Rounds(std::vector<Side> sides, int rounds = 9, int repeat = 1)
        : sides_(std::move(sides)), rounds_(std::max(rounds, 7)), repeat_(std::max(repeat, 1)),
          ms_(sides_.size()) {}

    Rounds& Run() {
        for (Side& s : sides_) Once(s);  // warm-up
        for (int r = 0; r < rounds_; ++r)
            for (size_t i = 0; i < sides_.size(); ++i) ms_[i].push_back(Once(sides_[i]));
        return *this;
    }

    const std::vector<double>& Times(size_t side) const { return ms_[side]; }
    Spread Of(size_t side) const { return SpreadOf(ms_[side]); }
    // a / b, round by round.
    Spread Ratio(size_t a, size_t b) const {
        std::vector<double> r;
        for (size_t k = 0; k < ms_[a].size(); ++k) r.push_back(ms_[a][k] / ms_[b][k]);
        return SpreadOf(r);
    }

    // One line per side: median, minimum and maximum in milliseconds.
    const Rounds& Print() const {
        for (size_t i = 0; i < sides_.size(); ++i) {
            const Spread s = Of(i);
            std::printf("  %-34s median %10.3f ms   (min %10.3f, max %10.3f)\n", sides_[i].name.c_str(), s.median,
                        s.min, s.max);
        }
        return *this;
    }
    const Rounds& PrintRatio(size_t a, size_t b) const {
        const Spread s = Ratio(a, b);
        std::printf("  ratio %s / %s: median %.2f   (min %.2f, max %.2f, %d rounds)\n", sides_[a].name.c_str(),
                    sides_[b].name.c_str(), s.median, s.min, s.max, rounds_);
        return *this;
    }

private:
    double Once(Side& s) {
        if (s.prepare) s.prepare();
        ::sync();
        const auto runs = [&] {
            for (int k = 0; k < repeat_; ++k) s.run();
        };
        const double ms = Ms(runs) / repeat_;
        if (s.after) s.after();
        return ms;
    }

    std::vector<Side> sides_;
    int rounds_;
    int repeat_;
    std::vector<std::vector<double>> ms_;
};

// The plain baselines of a file write: total bytes written from data in
// pieces of at most n bytes. Durable, as a safe save does it: into a new
// temporary file beside the target, synced (fdatasync), closed and renamed
// over the target. Otherwise straight into the target, reaching the page
// cache only.
inline bool PlainWrite(const std::string& path, const char* data, size_t n, size_t total, bool durable) {
    std::string tmp = path + ".XXXXXX";
    const int fd = durable ? ::mkstemp(tmp.data()) : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t left = total; ok && left > 0;) {
        const size_t piece = std::min(left, n);
        ok = ::write(fd, data, piece) == ssize_t(piece);
        left -= piece;
    }
    if (durable) ok = ::fdatasync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (durable) ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    return ok;
}

}  // namespace bench
