#pragma once
// The game's one random generator. Draws are uniform; integer ranges are
// inclusive at both ends.

#include <cstdint>
#include <random>

class Random {
 public:
  void seed(uint64_t s) {
    engine_.seed(s);
    seed_ = s;
  }
  uint64_t seed_value() const { return seed_; }
  // A whole number in [lo, hi]; the ends may come in either order.
  int64_t irandom_range(int64_t lo, int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int64_t>(lo, hi)(engine_);
  }
  int64_t irandom(int64_t n) { return irandom_range(0, n); }
  // A real number in [0, x).
  double random(double x) { return std::uniform_real_distribution<double>(0, 1)(engine_) * x; }
  double random_range(double lo, double hi) { return lo + random(hi - lo); }

 private:
  std::mt19937_64 engine_{0};
  uint64_t seed_ = 0;
};
