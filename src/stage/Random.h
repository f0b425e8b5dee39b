#pragma once

#include <cstdint>
#include <random>

namespace fw::stage {

// Uniform random numbers in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Reproducible for a given seed; the app seeds it from the system's entropy.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // 53 random bits scaled into [0, 1): never 1.0, unlike std::generate_canonical on some libraries.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
};

}  // namespace fw::stage
