// Waiting for the program: until a condition holds, until its thread is
// idle, until what it paints is on the screen; and the clock readings and
// middle values that timings are made of.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace e2e {

// Polls `done` until it holds or the time is up.
bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms = 5000);
// Gives queued input time to arrive, then waits until the app is idle.
void Settle(HWND window, DWORD ms = 150);
// Has `window` and its children paint what they have left to paint, and
// returns when they have and it has reached the screen: a timing that
// starts after it does not count the app's painting of what came before.
void PaintPending(HWND window);

// Seconds between two readings of QueryPerformanceCounter.
double SecondsBetween(LARGE_INTEGER a, LARGE_INTEGER b);

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

}  // namespace e2e
