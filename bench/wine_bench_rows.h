// What the limits and paste benchmarks share: the kinds of characters a
// user types or pastes, the machine's load, and a row that ends within a
// bound of time or is stopped.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wine_harness/harness.h"

namespace e2e::bench {

// A kind of character: its name in the tables and a few characters of it.
struct Kind {
  std::string name;
  std::wstring chars;
};

// Digits, Latin letters, U+2030, letters mixed with ideographs and an emoji,
// Hangul (which GBK lacks), an emoji, U+20000 (beyond the BMP, not in GBK),
// private-use characters (in GBK's user area, drawn by no font) and
// Phoenician (beyond the BMP, drawn by no font).
const std::vector<Kind>& TypedKinds();
// The kind of that name, or one made of the code points given in
// hexadecimal and joined by commas ("0" alone for the empty, built-in set).
Kind KindFromArgument(const std::wstring& argument);

// Prints, for every kind, its code points and how many of its characters
// code page 936 (GBK) cannot hold, as this run's converter finds them.
void PrintKinds(const std::vector<Kind>& kinds);

// "/proc/loadavg" of the machine as Wine sees it on Z:, "unknown" when
// it cannot be read: three load averages, runnable / all threads.
std::string MachineLoad();
// The one-minute load average alone.
std::string OneMinuteLoad();

// Characters, a surrogate pair counted as one, as the program counts them.
size_t Characters(std::wstring_view text);
// Whether `held` is the start of `pasted` that ends at a whole character.
bool IsWholeStart(std::wstring_view held, std::wstring_view pasted);
// The numbers of a message's text, in order.
std::vector<unsigned long long> NumbersIn(const std::wstring& text);

// Row time: seconds, or "more than N s" when the row was stopped.
std::string Seconds(double seconds, bool over, DWORD limit_ms);

// How a row that sent its message from a thread ended.
struct Ending {
  HWND notice = nullptr;  // the message box that tells of a limit
  bool over = false;      // not ended within the bound
};
// Waits, at most `limit_ms`, until what `sender` sent has been handled or a
// message box titled "信息：" has come up.
Ending WaitBounded(App& app, HANDLE sender, DWORD limit_ms);
// Stops a row that went over the bound: its program is stopped (`app`
// reset to a new one), and the sender joined and closed.
void StopRow(std::unique_ptr<App>& app, const std::wstring& exe, HANDLE sender);
// Presses OK on the notice (when there is one), then waits, `limit_ms` in
// all, until what `sender` sent has been handled (the sender joined) and
// the program takes input again; false when it has not by then. The
// sender's handle stays the caller's.
bool AnswerAndSettle(App& app, HWND notice, HANDLE sender, DWORD limit_ms);
// Stops the program and starts it anew; false when no window comes.
bool Restart(std::unique_ptr<App>& app, const std::wstring& exe);

// "--limit SECONDS" at the front of the arguments, taken off them: the
// bound of one row, 60 s by default.
DWORD TakeLimit(std::vector<std::wstring>& args);

}  // namespace e2e::bench
