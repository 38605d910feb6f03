/*
 * Builds the character sets for benchmark rows and carries one timed row from its sent message to
 * a settled or restarted program. Text is handled as UTF-16, so counting, printing and prefix
 * checks all look for surrogate pairs. A row goes through WaitBounded first; then either
 * AnswerAndSettle succeeds and the caller closes the sender's handle, or StopRow replaces the
 * program and closes that handle itself.
 */
#include "wine_bench_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace e2e::bench {

namespace {

bool IsHigh(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Splits a code point beyond the BMP into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
// gives 0xD83D and 0xDE00.
std::wstring FromCodePoint(unsigned long code) {
  if (code < 0x10000) return std::wstring(1, static_cast<wchar_t>(code));
  code -= 0x10000;
  return {static_cast<wchar_t>(0xD800 + (code >> 10)), static_cast<wchar_t>(0xDC00 + (code & 0x3FF))};
}

}  // namespace

const std::vector<Kind>& TypedKinds() {
  static const std::vector<Kind> kinds = {
      {"digits", L"0123456789"},
      {"letters", L"abcdefghij"},
      {"U+2030", L"\u2030"},
      {"mixed", L"张a三bc李\U0001F600d"},
      {"Hangul", L"가나다라마바사아자차"},
      {"emoji", L"\U0001F600"},
      {"U+20000", L"\U00020000"},
      {"private", L"\uE000\uE001\uE002\uE003\uE004\uE005\uE006\uE007\uE008\uE009"},
      {"U+10900", L"\U00010900\U00010901\U00010902\U00010903\U00010904\U00010905"},
  };
  return kinds;
}

// Names are tried before hexadecimal, since "digits" would otherwise parse as the code point D.
// "4E00,4E01" gives a kind named "U+4E00...".
Kind KindFromArgument(const std::wstring& argument) {
  for (const Kind& kind : TypedKinds()) {
    if (std::wstring(kind.name.begin(), kind.name.end()) == argument) return kind;
  }
  std::wstring chars;
  for (const wchar_t* at = argument.c_str(); *at;) {
    wchar_t* end = nullptr;
    const unsigned long code = std::wcstoul(at, &end, 16);
    // No digit was read, so `at` would not move on; stopping here keeps the code points read so
    // far.
    if (end == at) break;
    if (code) chars += FromCodePoint(code);
    at = *end == L',' ? end + 1 : end;
  }
  // Named by its first code point, as the rows of one character always were.
  if (chars.empty()) return {"built-in", chars};
  const unsigned long first = IsHigh(chars[0]) && chars.size() > 1
      ? 0x10000 + ((chars[0] - 0xD800UL) << 10) + (chars[1] - 0xDC00UL)
      : chars[0];
  char name[24];
  std::snprintf(name, sizeof name, "U+%04lX%s", first, Characters(chars) > 1 ? "..." : "");
  return {name, chars};
}

void PrintKinds(const std::vector<Kind>& kinds) {
  for (const Kind& kind : kinds) {
    std::printf("%-8s", kind.name.c_str());
    size_t lacked = 0;
    for (size_t i = 0; i < kind.chars.size(); ++i) {
      // Both halves of a pair must go to the converter in one call, as neither half is a character
      // alone.
      const size_t units = IsHigh(kind.chars[i]) && i + 1 < kind.chars.size() ? 2 : 1;
      unsigned long code = kind.chars[i];
      if (units == 2) code = 0x10000 + ((code - 0xD800) << 10) + (kind.chars[i + 1] - 0xDC00UL);
      std::printf(" U+%04lX", code);
      BOOL used_default = FALSE;
      char bytes[8];
      // Without WC_NO_BEST_FIT_CHARS a lookalike could stand in for a missing character, which
      // would then not be counted as lacked.
      WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, kind.chars.data() + i, static_cast<int>(units),
                          bytes, sizeof bytes, nullptr, &used_default);
      if (used_default) ++lacked;
      i += units - 1;
    }
    std::printf("; GBK lacks %zu of %zu\n", lacked, Characters(kind.chars));
  }
}

std::string MachineLoad() {
  FILE* file = _wfopen(L"Z:\\proc\\loadavg", L"r");
  if (!file) return "unknown";
  char line[128] = {};
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return "unknown";
  std::string load(line);
  // The last field is the newest process id, which says nothing of load.
  const size_t last = load.find_last_of(' ');
  // The newline goes with the last field: "0.50 0.40 0.30 2/300 4567\n" becomes "0.50 0.40 0.30
  // 2/300".
  return last == std::string::npos ? load : load.substr(0, last);
}

std::string OneMinuteLoad() {
  // "unknown" has no space, so find gives npos and substr returns the whole word.
  const std::string load = MachineLoad();
  return load.substr(0, load.find(' '));
}

size_t Characters(std::wstring_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i, ++n) {
    // Skips the low half of a pair; an unpaired half still counts as one.
    if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) ++i;
  }
  return n;
}

bool IsWholeStart(std::wstring_view held, std::wstring_view pasted) {
  if (pasted.substr(0, held.size()) != held) return false;
  // A cut after a high surrogate splits a pair, unless the pasted text itself ends there.
  return held.empty() || held.size() == pasted.size() || !IsHigh(held.back());
}

std::vector<unsigned long long> NumbersIn(const std::wstring& text) {
  std::vector<unsigned long long> numbers;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < L'0' || text[i] > L'9') { ++i; continue; }
    unsigned long long n = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) n = n * 10 + (text[i] - L'0');
    numbers.push_back(n);
  }
  return numbers;
}

std::string Seconds(double seconds, bool over, DWORD limit_ms) {
  char text[32];
  if (over) {
    std::snprintf(text, sizeof text, "more than %lu s", static_cast<unsigned long>(limit_ms / 1000));
  } else {
    std::snprintf(text, sizeof text, "%.3f s", seconds);
  }
  return text;
}

Ending WaitBounded(App& app, HANDLE sender, DWORD limit_ms) {
  Ending ending;
  const bool ended = WaitFor([&] {
    ending.notice = app.WaitMessageBox("信息：", 0);
    return ending.notice != nullptr || WaitForSingleObject(sender, 0) == WAIT_OBJECT_0;
  }, limit_ms);
  ending.over = !ended;
  return ending;
}

bool Restart(std::unique_ptr<App>& app, const std::wstring& exe) {
  // Reset comes first because make_unique alone would start the new program while the old one
  // still existed.
  app.reset();  // stops the program when it still runs
  app = std::make_unique<App>(exe);
  return app->WaitWindow() != nullptr;
}

void StopRow(std::unique_ptr<App>& app, const std::wstring& exe, HANDLE sender) {
  // Restarting must precede the wait, since the sender may be blocked in the old program. Window
  // handles taken from the old `app` are stale afterwards.
  Restart(app, exe);
  // The program that held the message is gone: the send returns.
  WaitForSingleObject(sender, 10000);
  CloseHandle(sender);
}

// All three waits share one budget: if closing the notice takes 2 s of 60 s, the sender gets at
// most 58 s.
bool AnswerAndSettle(App& app, HWND notice, HANDLE sender, DWORD limit_ms) {
  const DWORD start = GetTickCount();
  if (notice) {
    PressOk(notice);
    WaitFor([&] { return !IsWindow(notice); }, limit_ms);
  }
  const DWORD spent = GetTickCount() - start;
  // Testing `spent` first keeps the unsigned subtraction from wrapping to a huge wait.
  if (spent >= limit_ms || WaitForSingleObject(sender, limit_ms - spent) != WAIT_OBJECT_0) {
    return false;
  }
  const DWORD left = limit_ms - std::min(limit_ms, GetTickCount() - start);
  DWORD_PTR ignored = 0;
  // WM_NULL does nothing in itself; an answer shows that the window's thread is handling messages
  // again.
  return left > 0 && SendMessageTimeoutW(app.window(), WM_NULL, 0, 0, SMTO_NORMAL, left,
                                         &ignored) != 0;
}

DWORD TakeLimit(std::vector<std::wstring>& args) {
  DWORD limit_ms = 60000;
  if (args.size() >= 2 && args[0] == L"--limit") {
    limit_ms = static_cast<DWORD>(std::wcstoul(args[1].c_str(), nullptr, 10) * 1000);
    // Callers tell their modes by the argument count: left in place, "--limit 30 fitted" would
    // read as one triple.
    args.erase(args.begin(), args.begin() + 2);
  }
  return limit_ms;
}

}  // namespace e2e::bench
