/*
 * Counts checks and prints what failed, with values turned into readable UTF-8. A check passes
 * through Check, which on failure has FailureReport walk the chain of CallSite objects starting at
 * g_call; a failed comparison then adds its two sides through ReportComparison. The Shown
 * functions feed those sides, and the text ones go through Quoted and Escaped, so that control
 * characters or broken text cannot garble the log. The counters and the chain are plain globals
 * without a lock, so checks belong on one thread.
 */
#include "wine_harness/checks.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gbk.h"

namespace e2e {

namespace {
// Passes have no counter of their own: Failures takes them as g_checks less g_failures, so both
// must be raised in Check alone.
int g_failures = 0;
int g_checks = 0;
// The innermost CHECKED call that runs, or null.
const CallSite* g_call = nullptr;

// UTF-16 as the terminal that reads the log expects it, UTF-8.
std::string Utf8(std::wstring_view wide) {
  // Three bytes a unit is the most UTF-8 needs: a lone unit takes up to 3, a surrogate pair 4 for
  // its two. The extra byte keeps the buffer from being empty, and an empty text converts to 0
  // bytes.
  std::string utf8(wide.size() * 3 + 1, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                  utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

std::string Utf8FromGbk(const std::string& gbk) { return Utf8(tessavoid::win::ToWide(gbk)); }

std::string Hex(unsigned long long value) {
  // The longest result is "0x", 16 digits and the NUL, 19 chars.
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", value);
  return text;
}

bool IsHigh(wchar_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLow(wchar_t c) { return c >= 0xDC00 && c < 0xE000; }

// UTF-16 units as UTF-8, escaped where they are no character to print.
std::string Escaped(std::wstring_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    char escape[8];
    if (c == L'\\' || c == L'"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == L'\r') {
      out += "\\r";
    } else if (c == L'\n') {
      out += "\\n";
    } else if (c == L'\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
      out += escape;
    } else if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
      // The two halves are converted together, since neither is a character alone; the step past
      // the low half keeps it from being escaped as a stray one.
      out += Utf8(text.substr(i, 2));
      ++i;
    } else if (IsHigh(c) || IsLow(c)) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += Utf8(text.substr(i, 1));
    }
  }
  return out;
}

// Bytes as they are where they are printable ASCII, else escaped.
std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char byte : bytes) {
    // Where char is signed, a byte such as 0xB0 would be negative, and would print as FFFFFFB0
    // under %02X.
    const auto b = static_cast<unsigned char>(byte);
    if (b == '\\' || b == '"') {
      out += '\\';
      out += byte;
    } else if (b >= 0x20 && b < 0x7F) {
      out += byte;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", b);
      out += escape;
    }
  }
  return out;
}

constexpr size_t kShownEnd = 60;

// A text quoted, its first and last 60 units where it is longer than 120,
// without parting a surrogate pair.
template <typename View>
std::string Quoted(View text, size_t length, const char* unit) {
  std::string shown;
  if (text.size() <= 2 * kShownEnd) {
    shown = "\"" + Escaped(text) + "\"";
  } else {
    // For 200 units, head is 60 and tail 140. If unit 59 is a high surrogate the head grows to 61,
    // and if unit 140 is a low one the tail starts at 139, so that each pair stays whole.
    size_t head = kShownEnd;
    size_t tail = text.size() - kShownEnd;
    if constexpr (sizeof(text[0]) == sizeof(wchar_t)) {
      if (IsHigh(text[head - 1])) ++head;
      if (IsLow(text[tail])) --tail;
    }
    shown = "\"" + Escaped(text.substr(0, head)) + "\" ... \"" + Escaped(text.substr(tail)) + "\"";
  }
  return shown + " (" + std::to_string(length) + " " + unit + (length == 1 ? ")" : "s)");
}

const char* OperatorOf(Comparison c) {
  switch (c) {
    case Comparison::kEq: return "==";
    case Comparison::kNe: return "!=";
    case Comparison::kLt: return "<";
    case Comparison::kLe: return "<=";
    case Comparison::kGt: return ">";
    case Comparison::kGe: return ">=";
  }
  return "?";
}

// "text = value", or the value alone where it reads as the text does.
std::string Side(const char* gbk_text, const std::string& value) {
  // A literal 5 on the expected side thus prints as "5" and not as "5 = 5".
  const std::string text = Utf8FromGbk(gbk_text);
  return text == value ? value : text + " = " + value;
}

}  // namespace

std::string ShownSigned(long long value) {
  // 70000 shows as "70000 (0x11170)"; a negative value stays decimal only.
  std::string shown = std::to_string(value);
  if (value > 0xFFFF) shown += " (" + Hex(static_cast<unsigned long long>(value)) + ")";
  return shown;
}

std::string ShownUnsigned(unsigned long long value) {
  std::string shown = std::to_string(value);
  if (value > 0xFFFF) shown += " (" + Hex(value) + ")";
  return shown;
}

std::string ShownReal(double value) {
  char text[32];
  // 17 significant digits tell any two different doubles apart, at the price of 0.1 showing as
  // 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string ShownAddress(const void* value) {
  return value ? Hex(reinterpret_cast<uintptr_t>(value)) : "null";
}

std::string ShownText(std::string_view gbk) {
  const int size = static_cast<int>(gbk.size());
  std::wstring wide(gbk.size(), L'\0');
  // GBK gives no more UTF-16 units than it has bytes, so a buffer of `size` units is enough. Empty
  // input is kept from the call, which returns 0 for it just as it does for invalid bytes.
  const int units = size == 0 ? 0
                              : MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.data(), size,
                                                    wide.data(), size);
  if (size != 0 && units == 0) return Quoted(gbk, gbk.size(), "byte");
  wide.resize(units);
  // The length told is in bytes, though the shortening counts units: two Chinese characters show
  // as 4 GBK bytes.
  return Quoted(std::wstring_view(wide), gbk.size(), "GBK byte");
}

std::string ShownText(std::wstring_view text) { return Quoted(text, text.size(), "unit"); }

std::string Shown(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "} (" +
         std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top) + ")";
}

std::string Shown(const POINT& p) {
  return "{" + std::to_string(p.x) + ", " + std::to_string(p.y) + "}";
}

std::string Shown(const SIZE& s) {
  return std::to_string(s.cx) + " x " + std::to_string(s.cy);
}

std::string ComparisonReport(Comparison c, const char* got_text, const std::string& got,
                             const char* expected_text, const std::string& expected) {
  return std::string("  got      ") + Side(got_text, got) + "\n  expected " + OperatorOf(c) +
         " " + Side(expected_text, expected) + "\n";
}

void ReportComparison(Comparison c, const char* got_text, const std::string& got,
                      const char* expected_text, const std::string& expected) {
  std::fputs(ComparisonReport(c, got_text, got, expected_text, expected).c_str(), stdout);
  std::fflush(stdout);
}

CallSite::CallSite(const char* call, const char* file, int line)
    : call(call), file(file), line(line), outer(g_call) {
  // The calls form a stack through `outer`; the destructor restores the previous top, so the
  // objects must end in the reverse order of their making, as locals do.
  g_call = this;
}

CallSite::~CallSite() { g_call = outer; }

std::string FailureReport(const std::string& what, const char* file, int line) {
  // The texts are GBK; the terminal that reads this expects UTF-8.
  const auto place = [](const char* file, int line) {
    return std::string(file) + ":" + std::to_string(line);
  };
  std::vector<const CallSite*> calls;  // the outermost first
  for (const CallSite* c = g_call; c; c = c->outer) calls.insert(calls.begin(), c);
  if (calls.empty()) return "FAIL: " + place(file, line) + ": " + Utf8FromGbk(what) + "\n";
  // The FAIL line carries the outermost call's place, the scenario's own line; the check's place
  // inside the helper comes last.
  std::string report =
      "FAIL: " + place(calls[0]->file, calls[0]->line) + ": " + Utf8FromGbk(what) + "\n";
  for (size_t i = 0; i < calls.size(); ++i) {
    report += "  in       " + Utf8FromGbk(calls[i]->call);
    if (i > 0) report += " at " + place(calls[i]->file, calls[i]->line);
    report += "\n";
  }
  return report + "  checked  at " + place(file, line) + "\n";
}

void Check(bool ok, const std::string& what, const char* file, int line) {
  ++g_checks;
  if (!ok) {
    ++g_failures;
    std::fputs(FailureReport(what, file, line).c_str(), stdout);
  }
  // Flushed after passes too, so that earlier output is not lost in the buffer if the driver dies
  // later.
  std::fflush(stdout);
}

int Failures() {
  std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
  return g_failures;
}

}  // namespace e2e
