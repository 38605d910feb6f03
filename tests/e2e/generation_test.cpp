// The generate button: counts as typed, the character sets, large lists and
// the state the list box is left in.
#include <cstdlib>
#include <set>

#include "harness.h"
#include "namelist/char_draw.h"
#include "scenarios.h"

namespace e2e {

namespace {

using namespace tessavoid::ids;

struct Boxes {
  HWND list, chars, count, custom, generate;
};

Boxes BoxesOf(const App& app) {
  return {app.Control(kNameList), app.Control(kCharsBox), app.Control(kCountBox),
          app.Control(kCharacterSetBox), app.Control(kGenerateButton)};
}

std::string Generate(const Boxes& b, const std::string& count, const std::string& chars,
                     const std::string& custom) {
  SetText(b.count, count);
  SetText(b.chars, chars);
  SetText(b.custom, custom);
  ClickAndWait(b.generate);
  return Text(b.list);
}

bool AllUnitsFrom(const std::string& list, std::string_view set, size_t units_per_line) {
  std::set<std::string> allowed;
  for (size_t p = 1; p <= set.size(); p += 2) allowed.insert(std::string(set.substr(p - 1, 2)));
  for (const std::string& line : Lines(list)) {
    if (line.size() != units_per_line * 2) return false;
    for (size_t i = 0; i < line.size(); i += 2) {
      if (!allowed.count(line.substr(i, 2))) return false;
    }
  }
  return true;
}

}  // namespace

void GenerationScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  const Boxes b = BoxesOf(app);

  std::string list = Generate(b, "3", "2", "");
  CHECK_TRUE(list.size() == 18 && Lines(list).size() == 3 && list.substr(16) == "\r\n",
             "3 names of 2 characters: 18 bytes, every line ended by CR LF");
  CHECK_TRUE(AllUnitsFrom(list, tessavoid::kDefaultCharacterSet, 2),
             "an empty custom set draws from the built-in set");

  struct CountCase {
    const char* text;
    size_t names;
  } counts[] = {{"3.7", 3}, {"-2", 0}, {"-0.9", 0}, {"abc", 0}, {"0x10", 0}, {"", 0},
                {" 5", 5},  {"5abc", 5}, {"１２", 12}};
  for (const CountCase& c : counts) {
    list = Generate(b, c.text, "1", "");
    CHECK_TRUE(Lines(list).size() == c.names, std::string("count text \"") + c.text + "\"");
  }

  list = Generate(b, "4", "0", "");
  CHECK_TRUE(list == "\r\n\r\n\r\n\r\n", "names of zero characters are empty lines");
  list = Generate(b, "0", "3", "");
  CHECK_TRUE(list.empty(), "a count of 0 empties the list");

  list = Generate(b, "5", "3", "萌");
  CHECK_TRUE(list == "萌萌萌\r\n萌萌萌\r\n萌萌萌\r\n萌萌萌\r\n萌萌萌\r\n",
             "a custom set of one character repeats it");
  list = Generate(b, "20", "1", "ab");
  CHECK_TRUE(AllUnitsFrom(list, "ab", 1) && Lines(list).size() == 20, "the set ab gives only ab");
  list = Generate(b, "400", "1", "abc");
  size_t c_count = 0, ab_count = 0;
  for (const std::string& line : Lines(list)) {
    if (line == "c") ++c_count;
    if (line == "ab") ++ab_count;
  }
  CHECK_TRUE(c_count + ab_count == 400 && c_count > 60 && c_count < 200,
             "the set abc gives ab and c, c about half as often");
  list = Generate(b, "3", "2", " ");
  CHECK_TRUE(list == "  \r\n  \r\n  \r\n", "a set of one space gives names of spaces");
  // Units that are half characters join as the bytes do: "a萌月b" is the
  // units a+C3, C8 D4 and C2+b, and a name drawn as units 1, 2, 3 reads
  // a萌月b again. Among 300 names one is drawn so but for a chance of 1e-5.
  // A name that ends in a half character still ends its line.
  list = Generate(b, "300", "3", "a萌月b");
  bool joined = false;
  for (const std::string& line : Lines(list)) joined = joined || line == "a萌月b";
  CHECK_TRUE(Lines(list).size() == 300 && joined, "half characters join across units");

  // Longer than 32,767 bytes: 10,000 names stand in the box whole, and the
  // box is left as the appends would leave it: caret at the end, end in view.
  list = Generate(b, "10000", "2", "");
  CHECK_TRUE(list.size() == 60000 && Lines(list).size() == 10000, "10,000 names stand whole");
  CHECK_TRUE(AllUnitsFrom(list, tessavoid::kDefaultCharacterSet, 2), "10,000 names from the set");
  DWORD start = 0, end = 0;
  SendMessageW(b.list, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const DWORD length = static_cast<DWORD>(WideText(b.list).size());
  CHECK_TRUE(start == length && end == length, "caret at the end, nothing selected");
  CHECK_TRUE(SendMessageW(b.list, EM_GETFIRSTVISIBLELINE, 0, 0) > 9000, "the end is in view");

  // Counts past what the box can show in good time: the list stops at its
  // limit with whole names only, each ended by CR LF, and the user is told
  // how many names were made.
  struct CutCase {
    const char* count;
    const char* chars;
  } cuts[] = {{"1000000", "2"}, {"3", "2147483647"}};
  for (const CutCase& c : cuts) {
    SetText(b.count, c.count);
    SetText(b.chars, c.chars);
    SetText(b.custom, "");
    Click(b.generate);
    HWND box = app.WaitMessageBox("信息：", 60000);
    const std::string what = std::string(c.count) + " names of " + c.chars + ": ";
    CHECK_TRUE(box != nullptr, what + "a message box tells of the limit");
    if (!box) continue;
    list = Text(b.list);
    const size_t names = Lines(list).size();
    CHECK_TRUE(MessageBoxText(box) ==
                   "列表已达上限，只生成了前 " + std::to_string(names) + " 个名字。",
               what + "it names the names made (" + std::to_string(names) + ")");
    CHECK_TRUE(list.empty() || list.substr(list.size() - 2) == "\r\n", what + "the list ends with CR LF");
    const size_t chars = std::strtoul(c.chars, nullptr, 10);
    CHECK_TRUE(names == 0 || AllUnitsFrom(list, tessavoid::kDefaultCharacterSet, chars),
               what + "the list holds whole names only");
    PressOk(box);
    WaitFor([&] { return !IsWindow(box); });
  }
  CHECK_TRUE(Lines(Text(b.list)).size() == 0, "a name too long to show gives no name at all");

  // Two lists in a row differ: the generator is seeded once, not per click.
  const std::string again = Generate(b, "10000", "2", "");
  CHECK_TRUE(again != list, "the next click draws on");

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_TRUE(app.WaitExit() == 0, "exit code 0");
}

}  // namespace e2e
