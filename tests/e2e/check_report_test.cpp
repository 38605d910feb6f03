// How a failed comparison reports its two sides: the values as the log
// shows them, and each argument of a check evaluated once; and how a failure
// in a helper names the helper's call.
#include <windows.h>

#include <string>

#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// The enumerators take the values 0, 1 and 2, so kThird is expected to show as "2": a scoped enum
// is reported by its number, not its name.
enum class Kind { kFirst, kSecond, kThird };

void ShownValues() {
  // The three letters tell which part is dropped: of 60 + 80 + 60 = 200 units, the first and last
  // 60 stay and the b's go.
  const std::wstring long_text = std::wstring(60, L'a') + std::wstring(80, L'b') +
                                 std::wstring(60, L'c');
  // A pair that the cut at 60 units would part is kept whole.
  const std::wstring long_emoji = std::wstring(59, L'a') + L"\xD83D\xDE00" +
                                  std::wstring(100, L'b');
  // Every row is built before the loop checks the first one. Units are UTF-16 code units, so one
  // Chinese character and an emoji's surrogate pair make 3.
  const struct {
    std::string shown;
    // Expected texts with characters outside ASCII are u8 literals, while the plain literals
    // handed to Shown are GBK: five characters of two bytes each give the 10 bytes.
    std::string expected;
  } cases[] = {
      {Shown(size_t{2}), "2"},
      {Shown(DWORD{0xFFFFFFFF}), "4294967295 (0xFFFFFFFF)"},
      {Shown(LRESULT{-1}), "-1"},
      {Shown(65536), "65536 (0x10000)"},
      {Shown(Kind::kThird), "2"},
      {Shown(true), "true"},
      {Shown(0.5), "0.5"},
      {Shown(static_cast<HWND>(nullptr)), "null"},
      {Shown(reinterpret_cast<HWND>(0x1004A)), "0x1004A"},
      {Shown(L"a\r\n\"b\\"), u8"\"a\\r\\n\\\"b\\\\\" (6 units)"},
      {Shown(std::wstring(L"\x840C\xD83D\xDE00")), u8"\"萌😀\" (3 units)"},
      {Shown(std::wstring(L"x\xD83Dy\xDE00")), u8"\"x\\uD83Dy\\uDE00\" (4 units)"},
      {Shown(std::wstring(1, L'\0')), u8"\"\\x00\" (1 unit)"},
      {Shown("复制成功！"), u8"\"复制成功！\" (10 GBK bytes)"},
      {Shown(std::string("\x81\x30 k")), u8"\"\\x810 k\" (4 bytes)"},
      {Shown(long_text), "\"" + std::string(60, 'a') + "\" ... \"" + std::string(60, 'c') +
                             "\" (200 units)"},
      {Shown(long_emoji),
       "\"" + std::string(59, 'a') + u8"😀\" ... \"" + std::string(60, 'b') + "\" (161 units)"},
      {Shown(RECT{1, 2, 11, 22}), "{1, 2, 11, 22} (10 x 20)"},
      {Shown(POINT{-3, 4}), "{-3, 4}"},
      {Shown(std::vector<std::wstring>{L"a", L"b"}), "{2 items: \"a\" (1 unit), \"b\" (1 unit)}"},
      {ComparisonReport(Comparison::kEq, "Lines(list).size()", Shown(size_t{2}), "3", Shown(3)),
       "  got      Lines(list).size() = 2\n  expected == 3\n"},
      {ComparisonReport(Comparison::kLe, "waited", Shown(21000), "kOutcomeWithinMs",
                        Shown(20000)),
       "  got      waited = 21000\n  expected <= kOutcomeWithinMs = 20000\n"},
  };
  for (const auto& c : cases) CHECK_EQ(c.shown, c.expected, "a value as a failure shows it");
}

void ComparedValues() {
  // Integers compare by their values, whichever their types.
  CHECK_LT(-1, 0u, "-1 is less than 0u");
  // The built-in operators would convert -1 to 4294967295 here and find 0u the smaller.
  CHECK_GT(0u, -1, "0u is more than -1");
  CHECK_EQ(size_t{5}, 5, "a size and an int");
  // With the built-in == these two would be equal, as -1 converts to 0xFFFFFFFF.
  CHECK_NE(DWORD{0xFFFFFFFF}, -1, "0xFFFFFFFF is not -1");
  CHECK_EQ(std::wstring(L"ab"), L"ab", "a wide text and a literal");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  CHECK_EQ((RECT{1, 2, 3, 4}), (RECT{1, 2, 3, 4}), "rectangles compare by their sides");
  CHECK_NE((RECT{1, 2, 3, 4}), (RECT{1, 2, 3, 5}), "rectangles compare by their sides");
  // Equal operands tell kGe from kGt: 2 and 2 satisfy the first only.
  CHECK_TRUE(!Compared<Comparison::kEq>(1, 2) && Compared<Comparison::kGe>(2, 2) &&
                 !Compared<Comparison::kGt>(2, 2) && Compared<Comparison::kLe>(1, 2),
             "the comparisons say what their names say");
  int evaluated = 0;
  CHECK_EQ(++evaluated, 1, "the value got is evaluated once");
  // A second evaluation after the comparison would pass the check above but leave 2 here.
  CHECK_EQ(evaluated, 1, "and only once");
}

// What a check in a helper would print, at a line of the helper's; and a
// helper that calls it through CHECKED.
std::string HelperReport(int given) {
  return FailureReport("helper " + std::to_string(given), "helper.cpp", 7);
}
constexpr int kOuterCallLine = __LINE__ + 1;
std::string OuterReport() { return CHECKED(HelperReport(2 + 1)); }

// A failure in a helper called through CHECKED is reported at its caller's
// line, with the calls as written, outermost first, and the check's place.
void HelperCallsReported() {
  const std::string here = __FILE__;
  const int line = __LINE__ + 1;
  const std::string once = CHECKED(HelperReport(1));
  CHECK_EQ(once,
           "FAIL: " + here + ":" + std::to_string(line) + ": helper 1\n"
           "  in       HelperReport(1)\n"
           "  checked  at helper.cpp:7\n",
           "a helper's failure names its call");
  const int outer_line = __LINE__ + 1;
  const std::string nested = CHECKED(OuterReport());
  CHECK_EQ(nested,
           "FAIL: " + here + ":" + std::to_string(outer_line) + ": helper 3\n"
           "  in       OuterReport()\n"
           "  in       HelperReport(2 + 1) at " + here + ":" + std::to_string(kOuterCallLine) + "\n"
           "  checked  at helper.cpp:7\n",
           "a helper's failure in another helper names both calls");
  CHECK_EQ(HelperReport(4), "FAIL: helper.cpp:7: helper 4\n",
           "a helper called directly reports its own place alone");
}

}  // namespace

void CheckReportScenario(const Context&) {
  ShownValues();
  ComparedValues();
  HelperCallsReported();
}

}  // namespace e2e
