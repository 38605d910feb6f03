// Seeding the random generator without a given value.
#pragma once

#include <cstdint>

namespace tessavoid {

// The seed is the tick count plus an accumulator, which then grows by the
// seed's low byte plus 100, so that two seedings in the same millisecond
// still differ. All arithmetic wraps modulo 2^32.
class SeedAccumulator {
 public:
  uint32_t NextSeed(uint32_t tick_count) {
    const uint32_t seed = tick_count + value_;
    value_ += (seed & 0xFFu) + 100u;
    return seed;
  }
  uint32_t value() const { return value_; }

 private:
  uint32_t value_ = 0;
};

}  // namespace tessavoid
