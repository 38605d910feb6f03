// The time of the performance counter, in seconds, for the benchmarks that
// run in one process.
#pragma once

#include <windows.h>

inline double Now() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) / double(f.QuadPart);
}
