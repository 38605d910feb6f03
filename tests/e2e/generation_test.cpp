// The generate button: counts as typed, the character sets, large lists and
// the state the list box is left in.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "platform/gbk.h"
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

struct Boxes {
  HWND list, chars, count, custom, generate;
};

Boxes BoxesOf(const App& app) {
  return {app.Control(ids::kNameList), app.Control(ids::kCharsBox), app.Control(ids::kCountBox),
          app.Control(ids::kCharacterSetBox), app.Control(ids::kGenerateButton)};
}

// The list the box shows after a click with these texts in the boxes.
std::wstring Generate(const Boxes& b, const std::string& count, const std::string& chars,
                      const std::wstring& custom) {
  SetText(b.count, count);
  SetText(b.chars, chars);
  SetWideText(b.custom, custom);
  ClickAndWait(b.generate);
  return WideText(b.list);
}

// The units of the built-in set as the box shows them, one character each.
const std::vector<std::wstring> kDefaultUnits = [] {
  std::vector<std::wstring> units;
  for (wchar_t c : std::wstring(L"萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣")) {
    units.emplace_back(1, c);
  }
  return units;
}();

// Whether every line is `units_per_line` units, each one of `units`.
bool AllUnitsFrom(const std::wstring& list, const std::vector<std::wstring>& units,
                  size_t units_per_line) {
  const std::set<std::wstring> allowed(units.begin(), units.end());
  const size_t unit_size = units.front().size();
  for (const std::wstring& line : Lines(list)) {
    if (line.size() != units_per_line * unit_size) return false;
    for (size_t i = 0; i < line.size(); i += unit_size) {
      if (!allowed.count(line.substr(i, unit_size))) return false;
    }
  }
  return true;
}

// The message of a list cut at its limits with `names` names in the box:
// when there are none, that not even one fitted.
std::wstring CutMessage(size_t names) {
  if (names == 0) return L"列表已达上限，一个名字也放不下。";
  return L"列表已达上限，只生成了前 " + std::to_wstring(names) + L" 个名字。";
}

size_t Count(const std::wstring& text, const std::wstring& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

void GenerationScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  const Boxes b = BoxesOf(app);

  std::wstring list = Generate(b, "3", "2", L"");
  CHECK_EQ(Lines(list).size(), 3, "3 names of 2 characters, every line ended by CR LF");
  if (CHECK_EQ(list.size(), 12, "3 names of 2 characters, every line ended by CR LF")) {
    CHECK_EQ(list.substr(10), L"\r\n", "the last line ended by CR LF");
  }
  CHECK_TRUE(AllUnitsFrom(list, kDefaultUnits, 2), "an empty custom set draws from the built-in set");

  struct CountCase {
    const char* text;
    size_t names;
  } counts[] = {{"3.7", 3}, {"-2", 0}, {"-0.9", 0}, {"abc", 0}, {"0x10", 0}, {"", 0},
                {" 5", 5},  {"5abc", 5}, {"１２", 12}};
  for (const CountCase& c : counts) {
    list = Generate(b, c.text, "1", L"");
    CHECK_EQ(Lines(list).size(), c.names, std::string("count text \"") + c.text + "\"");
  }

  list = Generate(b, "4", "0", L"");
  CHECK_EQ(list, L"\r\n\r\n\r\n\r\n", "names of zero characters are empty lines");
  list = Generate(b, "0", "3", L"");
  CHECK_EQ(list, std::wstring(), "a count of 0 empties the list");

  // Custom sets, each with what the box shows on every line where that is
  // certain. Names of one unit, whatever its bytes, are short lines and stay
  // far within the limits: no message, every name made on a line of its own.
  struct SetCase {
    const wchar_t* set;
    const char* count;
    const char* chars;
    const wchar_t* line;  // every line, or null
  } sets[] = {
      {L"萌", "5", "3", L"萌萌萌"},
      {L"ab", "20", "1", L"ab"},      // p is 1 or 2, and 2 is lowered to 1
      {L" ", "3", "2", L"  "},
      {L"a€", "5000", "1", L"a€"},    // bytes 61 80: one unit
      {L"\xF8F5萌", "10000", "1", nullptr},  // bytes FF C3 C8: units FF C3 and C8
      {L"a萌", "10000", "1", nullptr},        // bytes 61 C3 C8: units 61 C3 and C8
      {L"한1", "3", "1", L"?1"},      // GBK has no 한: the set is ?1
  };
  for (const SetCase& c : sets) {
    SetText(b.count, c.count);
    SetText(b.chars, c.chars);
    SetWideText(b.custom, c.set);
    // The click is sent, and the list read once it has been answered, or
    // while the message it should not show is open.
    const HANDLE sender = SendFromThread(b.generate, BM_CLICK);
    HWND box = WaitHandledOrNotice(app, sender);
    const std::wstring what = std::wstring(L"set ") + c.set;
    CHECK_TRUE(box == nullptr, tessavoid::win::ToGbk(what) + ": no limit is reached");
    list = WideText(b.list);
    CloseNoticeAndJoin(box, sender);
    const size_t names = std::strtoul(c.count, nullptr, 10);
    const std::string lines = tessavoid::win::ToGbk(what) + ": every name made, each on a line";
    CHECK_EQ(Lines(list).size(), names, lines);
    CHECK_EQ(Count(list, L"\r\n"), names, lines + " ended by CR LF");
    CHECK_EQ(Count(list, L"\n"), names, lines + ", no LF elsewhere");
    CHECK_EQ(Count(list, L"\r"), names, lines + ", no CR elsewhere");
    if (c.line) {
      bool all = true;
      for (const std::wstring& line : Lines(list)) all = all && line == c.line;
      CHECK_TRUE(all, tessavoid::win::ToGbk(what) + ": every line as expected");
    }
  }
  list = Generate(b, "400", "1", L"abc");
  size_t c_count = 0, ab_count = 0;
  for (const std::wstring& line : Lines(list)) {
    if (line == L"c") ++c_count;
    if (line == L"ab") ++ab_count;
  }
  CHECK_EQ(c_count + ab_count, 400, "the set abc gives ab and c");
  CHECK_GT(c_count, 60, "c about half as often as ab");
  CHECK_LT(c_count, 200, "c about half as often as ab");
  // Units that are half characters join as the bytes do: "a萌月b" is the
  // units a+C3, C8 D4 and C2+b, and a name drawn as units 1, 2, 3 reads
  // a萌月b again. Among 300 names one is drawn so but for a chance of 1e-5.
  // A name that ends in a half character still ends its line.
  list = Generate(b, "300", "3", L"a萌月b");
  bool joined = false;
  for (const std::wstring& line : Lines(list)) joined = joined || line == L"a萌月b";
  CHECK_EQ(Lines(list).size(), 300, "half characters join across units");
  CHECK_EQ(Count(list, L"\n"), 300, "half characters join across units");
  CHECK_TRUE(joined, "half characters join across units");

  // Longer than 32,767 bytes: 10,000 names stand in the box whole, and the
  // box is left as the appends would leave it: caret at the end, end in view,
  // and nothing to undo, also where the user had typed into it before.
  SendMessageW(b.list, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"typed"));
  list = Generate(b, "10000", "2", L"");
  const std::wstring first = list;
  CHECK_EQ(list.size(), 40000, "10,000 names stand whole");
  CHECK_EQ(Lines(list).size(), 10000, "10,000 names stand whole");
  CHECK_TRUE(AllUnitsFrom(list, kDefaultUnits, 2), "10,000 names from the set");
  DWORD start = 0, end = 0;
  SendMessageW(b.list, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  CHECK_EQ(start, list.size(), "caret at the end, nothing selected");
  CHECK_EQ(end, list.size(), "caret at the end, nothing selected");
  CHECK_GT(SendMessageW(b.list, EM_GETFIRSTVISIBLELINE, 0, 0), 9000, "the end is in view");
  CHECK_TRUE(!SendMessageW(b.list, EM_CANUNDO, 0, 0), "the list is not recorded for undo");

  // Counts past what the box can show in good time: the list stops at its
  // limit with whole names only, each ended by CR LF, and the user is told
  // how many names were made. A name too long to show gives no name at all,
  // and the message says that not even one fitted.
  struct CutCase {
    const char* count;
    const char* chars;
    bool some_names;
  } cuts[] = {{"1000000", "2", true}, {"2147483647", "0", true}, {"3", "2147483647", false},
               {"1", "20000", false}};
  for (const CutCase& c : cuts) {
    SetText(b.count, c.count);
    SetText(b.chars, c.chars);
    SetText(b.custom, "");
    Click(b.generate);
    HWND box = app.WaitMessageBox("信息：", 60000);
    const std::string what = std::string(c.count) + " names of " + c.chars + ": ";
    CHECK_TRUE(box != nullptr, what + "a message box tells of the limit");
    if (!box) continue;
    list = WideText(b.list);
    const size_t names = Lines(list).size();
    CHECK_EQ(MessageBoxWideText(box), CutMessage(names),
             what + "it names the names made (" + std::to_string(names) + ")");
    // The box's own count has one line more: the empty one after the last
    // line end.
    CHECK_EQ(static_cast<size_t>(SendMessageW(b.list, EM_GETLINECOUNT, 0, 0)), names + 1,
             what + "the box holds as many lines");
    if (c.some_names) {
      const size_t chars = std::strtoul(c.chars, nullptr, 10);
      CHECK_GT(names, size_t{0}, what + "some names");
      if (CHECK_GE(list.size(), size_t{2}, what + "the list's length")) {
        CHECK_EQ(list.substr(list.size() - 2), std::wstring(L"\r\n"), what + "the list ends with CR LF");
      }
      CHECK_TRUE(AllUnitsFrom(list, kDefaultUnits, chars),
                 what + "the list holds whole names only, each ended by CR LF");
    } else {
      CHECK_EQ(list, std::wstring(), what + "no name at all");
    }
    PressOk(box);
    WaitFor([&] { return !IsWindow(box); });
  }

  // Typed sets that are no ideographs, and one whose units join into odd
  // characters (GBK has no emoji: it becomes ?), at the largest count: each
  // list is cut at a whole name and the user is told how many stand in the
  // box, whatever the box's layout of them costs. One long name of such
  // characters is whole, or is taken out again and told as none.
  struct BoundCase {
    const wchar_t* set;
    const char* count;
    const char* chars;
  } bounds[] = {{L"0123456789", "2147483647", "2"}, {L"\u2030", "2147483647", "40"},
                {L"张a三bc李\U0001F600d", "2147483647", "3"},
                {L"张a三bc李\U0001F600d", "2147483647", "40"},
                {L"abcdefghij", "2147483647", "20"},
                {L"丂", "1", "16000"}};
  for (const BoundCase& c : bounds) {
    SetText(b.count, c.count);
    SetText(b.chars, c.chars);
    SetWideText(b.custom, c.set);
    const std::string what = "set " + tessavoid::win::ToGbk(c.set) + " x " + c.chars + ", " +
                             c.count + " names: ";
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    const HANDLE sender = SendFromThread(b.generate, BM_CLICK);
    HWND box = WaitHandledOrNotice(app, sender);
    QueryPerformanceCounter(&end);
    list = WideText(b.list);
    const std::vector<std::wstring> lines = Lines(list);
    std::printf("%sthe click answered after %.1f s, %zu names\n", what.c_str(),
                SecondsBetween(start, end), lines.size());
    std::fflush(stdout);
    const bool ended = list.empty() || list.substr(list.size() - 2) == L"\r\n";
    const size_t chars = std::strtoul(c.chars, nullptr, 10);
    bool whole = ended;
    // A name of `chars` units is at least half as many characters (two
    // halves join) and at most twice as many (a unit of two bytes that
    // forms no character shows as two).
    for (const std::wstring& line : lines) {
      whole = whole && line.size() * 2 >= chars && line.size() <= 2 * chars;
    }
    CHECK_TRUE(whole, what + "the list holds whole names only, each ended by CR LF");
    DWORD from = 0, to = 0;
    SendMessageW(b.list, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const auto rows = SendMessageW(b.list, EM_GETLINECOUNT, 0, 0);
    CHECK_EQ(from, list.size(), what + "caret at the end, nothing selected");
    CHECK_EQ(to, list.size(), what + "caret at the end, nothing selected");
    CHECK_TRUE(!SendMessageW(b.list, EM_CANUNDO, 0, 0), what + "nothing to undo");
    CHECK_GE(SendMessageW(b.list, EM_GETFIRSTVISIBLELINE, 0, 0) + 30, rows,
             what + "the end in view");
    if (std::strcmp(c.count, "1") == 0 && !box) {
      CHECK_EQ(lines.size(), 1, what + "one name, no message");
    } else {
      CHECK_TRUE(box != nullptr, what + "a message box tells of the limit");
      if (box) {
        CHECK_EQ(MessageBoxWideText(box), CutMessage(lines.size()),
                 what + "it names the names in the box (" + std::to_string(lines.size()) + ")");
      }
    }
    CloseNoticeAndJoin(box, sender);
  }

  // Two lists in a row differ: the generator is seeded once, not per click.
  const std::wstring again = Generate(b, "10000", "2", L"");
  CHECK_EQ(again.size(), first.size(), "the next click draws as many");
  CHECK_NE(again, first, "the next click draws on");

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

}  // namespace e2e
