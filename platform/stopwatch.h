// A monotonic clock read from the moment it was made.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tessavoid::win {

class StopWatch {
 public:
  StopWatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  // Nanoseconds since it was made.
  uint64_t ElapsedNs() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const auto ticks = static_cast<uint64_t>(now.QuadPart - start_.QuadPart);
    const auto per_second = static_cast<uint64_t>(frequency_.QuadPart > 0 ? frequency_.QuadPart : 1);
    return ticks / per_second * 1'000'000'000 + ticks % per_second * 1'000'000'000 / per_second;
  }

 private:
  LARGE_INTEGER frequency_;
  LARGE_INTEGER start_;
};

}  // namespace tessavoid::win
