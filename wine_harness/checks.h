// The checks of a scenario: each failure reported with its place and
// counted; comparisons that print both sides' expressions and values; and
// the call of a helper that checks, which its failures report as its
// caller wrote it.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace e2e {

// Checks report each failure with its place, the file and line of the
// check, and count them. A direct call of Check gets its caller's place.
void Check(bool ok, const std::string& what, const char* file = __builtin_FILE(),
           int line = __builtin_LINE());
int Failures();
#define CHECK_TRUE(cond, what) ::e2e::Check((cond), std::string(what), __FILE__, __LINE__)

// A call of a helper that checks, as its caller wrote it and where:
//   CHECKED(CheckLive(static_cast<int>(c.chain.size()), step));
// While the helper runs, a check that fails in it is reported at the
// caller's line, with the call's text, and then the place of the check
// itself; a helper that calls another through CHECKED adds that call below.
// CHECKED gives what the helper returns, and the call ends with the helper,
// so a check of its result is the caller's own again. The checks run on the
// driver's main thread, which alone keeps these calls.
#define CHECKED(call) \
  ::e2e::CallChecking(#call, __FILE__, __LINE__, [&]() -> decltype(auto) { return call; })

// One CHECKED call, kept from the helper's start to its return.
class CallSite {
 public:
  CallSite(const char* call, const char* file, int line);
  ~CallSite();
  CallSite(const CallSite&) = delete;
  CallSite& operator=(const CallSite&) = delete;

  const char* const call;  // GBK, as written
  const char* const file;
  const int line;
  const CallSite* const outer;  // the call that this one is made in, or null
};

template <typename Helper>
decltype(auto) CallChecking(const char* call, const char* file, int line, Helper&& helper) {
  const CallSite site(call, file, line);
  return helper();
}

// What a failed check at `file`:`line` prints, UTF-8: its FAIL line and,
// inside CHECKED calls, the calls and the check's own place.
std::string FailureReport(const std::string& what, const char* file, int line);

// Checks that compare two values, the first what was got and the second
// what it is held against: CHECK_EQ(Lines(list).size(), 5, "five names").
// A failure reports both expressions and their values. Each argument is
// evaluated once; integers compare by their values, whatever their types'
// signedness. Each gives back whether the check held.
#define E2E_COMPARE(op, got, expected, what)                                            \
  ::e2e::CheckCompared<::e2e::Comparison::op>((got), (expected), #got, #expected,       \
                                             std::string(what), __FILE__, __LINE__)
#define CHECK_EQ(got, expected, what) E2E_COMPARE(kEq, got, expected, what)
#define CHECK_NE(got, expected, what) E2E_COMPARE(kNe, got, expected, what)
#define CHECK_LT(got, expected, what) E2E_COMPARE(kLt, got, expected, what)
#define CHECK_LE(got, expected, what) E2E_COMPARE(kLe, got, expected, what)
#define CHECK_GT(got, expected, what) E2E_COMPARE(kGt, got, expected, what)
#define CHECK_GE(got, expected, what) E2E_COMPARE(kGe, got, expected, what)

enum class Comparison { kEq, kNe, kLt, kLe, kGt, kGe };

// Values as a failed check shows them: integers in decimal, those past
// 0xFFFF also in hex; handles and pointers in hex; texts quoted, with
// control characters, quotes and what is not a character escaped, longer
// ones shortened to their first and last 60 units, and their length said.
// GBK texts show as the characters they are, or as escaped bytes where
// they are not valid GBK. Vectors and maps show their size and first
// items; a test's own type is shown by a Shown beside it, in its namespace.
std::string ShownSigned(long long value);
std::string ShownUnsigned(unsigned long long value);
std::string ShownReal(double value);
std::string ShownAddress(const void* value);
std::string ShownText(std::string_view gbk);
std::string ShownText(std::wstring_view text);
std::string Shown(const RECT& r);
std::string Shown(const POINT& p);
std::string Shown(const SIZE& s);

template <typename T>
std::string Shown(const T& value);

template <typename K, typename V>
std::string Shown(const std::pair<K, V>& item) {
  return Shown(item.first) + ": " + Shown(item.second);
}

// A vector's or a map's size and its first 8 items.
template <typename Items>
std::string ShownItems(const Items& items) {
  constexpr size_t kMost = 8;
  std::string shown = "{" + std::to_string(items.size()) + " items";
  size_t i = 0;
  for (const auto& item : items) {
    if (i == kMost) return shown + ", ...}";
    shown += (i++ ? ", " : ": ") + Shown(item);
  }
  return shown + "}";
}

template <typename T>
std::string Shown(const T& value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<V>) {
    return ShownSigned(static_cast<long long>(value));
  } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
    return ShownSigned(value);
  } else if constexpr (std::is_integral_v<V>) {
    return ShownUnsigned(value);
  } else if constexpr (std::is_floating_point_v<V>) {
    return ShownReal(value);
  } else if constexpr (std::is_array_v<T> || std::is_convertible_v<const T&, std::string_view> ||
                       std::is_convertible_v<const T&, std::wstring_view>) {
    // Literals, std::string and std::wstring.
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return ShownText(std::string_view(value));
    } else {
      return ShownText(std::wstring_view(value));
    }
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    return value ? ShownText(std::string_view(value)) : "null";
  } else if constexpr (std::is_same_v<V, const wchar_t*> || std::is_same_v<V, wchar_t*>) {
    return value ? ShownText(std::wstring_view(value)) : "null";
  } else if constexpr (std::is_pointer_v<V> || std::is_null_pointer_v<V>) {
    return ShownAddress(value);
  } else {
    return ShownItems(value);
  }
}

// Whether `got` stands to `expected` as the comparison says.
template <Comparison c, typename A, typename B>
bool Compared(const A& got, const B& expected) {
  constexpr Comparison kEq = Comparison::kEq, kNe = Comparison::kNe, kLt = Comparison::kLt,
                       kLe = Comparison::kLe, kGt = Comparison::kGt, kGe = Comparison::kGe;
  if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && !std::is_same_v<A, bool> &&
                !std::is_same_v<B, bool>) {
    // -1 is less than 0u here, as it is in arithmetic.
    const bool a_negative = std::is_signed_v<A> && got < 0;
    const bool b_negative = std::is_signed_v<B> && expected < 0;
    const bool less =
        a_negative != b_negative
            ? a_negative
            : a_negative ? static_cast<long long>(got) < static_cast<long long>(expected)
                         : static_cast<unsigned long long>(got) <
                               static_cast<unsigned long long>(expected);
    const bool equal = a_negative == b_negative &&
                       static_cast<unsigned long long>(got) ==
                           static_cast<unsigned long long>(expected);
    if constexpr (c == kEq) return equal;
    if constexpr (c == kNe) return !equal;
    if constexpr (c == kLt) return less;
    if constexpr (c == kLe) return less || equal;
    if constexpr (c == kGt) return !less && !equal;
    if constexpr (c == kGe) return !less;
  } else if constexpr (std::is_same_v<A, RECT> || std::is_same_v<A, POINT> ||
                       std::is_same_v<A, SIZE>) {
    static_assert(std::is_same_v<A, B> && (c == kEq || c == kNe),
                  "a RECT, POINT or SIZE is the same as its like or not");
    const bool equal = std::memcmp(&got, &expected, sizeof got) == 0;
    return c == kEq ? equal : !equal;
  } else {
    if constexpr (c == kEq) return got == expected;
    if constexpr (c == kNe) return got != expected;
    if constexpr (c == kLt) return got < expected;
    if constexpr (c == kLe) return got <= expected;
    if constexpr (c == kGt) return got > expected;
    if constexpr (c == kGe) return got >= expected;
  }
}

// Prints the lines that follow a failed comparison's FAIL line: each
// side's expression (GBK, as written) and its value as Shown gives it.
void ReportComparison(Comparison c, const char* got_text, const std::string& got,
                      const char* expected_text, const std::string& expected);
// The same lines as one text, UTF-8.
std::string ComparisonReport(Comparison c, const char* got_text, const std::string& got,
                             const char* expected_text, const std::string& expected);

template <Comparison c, typename A, typename B>
bool CheckCompared(const A& got, const B& expected, const char* got_text,
                   const char* expected_text, const std::string& what, const char* file,
                   int line) {
  const bool ok = Compared<c>(got, expected);
  Check(ok, what, file, line);
  if (!ok) ReportComparison(c, got_text, Shown(got), expected_text, Shown(expected));
  return ok;
}

}  // namespace e2e
