#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace fw::desktop {

// How long each step of the start took, for one log line once the first frame is shown; the
// start-up benchmark reads that line. Steps that run beside others are timed where they run.
class StartupPhases {
  public:
    using Clock = std::chrono::steady_clock;

    // Times `step` and records it under `name`; returns what the step returns.
    template <class Step>
    decltype(auto) measure(const char* name, Step&& step) {
        struct Record {
            StartupPhases& phases;
            const char* name;
            Clock::time_point start = Clock::now();
            ~Record() { phases.add(name, start); }
        } record{*this, name};
        return std::forward<Step>(step)();
    }

    void add(const char* name, Clock::time_point start, Clock::time_point end = Clock::now()) {
        phases_.emplace_back(name, std::chrono::duration<double, std::milli>(end - start).count());
    }

    // "start-up phases: sdl 20 ms, window 35 ms, ..." in the order recorded.
    std::string line(const char* title = "start-up phases") const {
        std::string text = std::string(title) + ":";
        for (std::size_t i = 0; i < phases_.size(); ++i) {
            text += (i ? ", " : " ") + phases_[i].first + " " +
                    std::to_string(static_cast<long>(phases_[i].second + 0.5)) + " ms";
        }
        return text;
    }

  private:
    std::vector<std::pair<std::string, double>> phases_;
};

}  // namespace fw::desktop
