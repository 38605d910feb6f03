// The remove-duplicates button on lists that reach the list box from
// outside, long enough that the box may take longer to show them than the
// click may keep: every distinct line stays, in the order of its first
// appearance, and what was not done is told.
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

std::wstring RandomDigits(std::mt19937& random, size_t n) {
  std::wstring digits(n, L'0');
  for (wchar_t& d : digits) d = static_cast<wchar_t>(L'0' + random() % 10);
  return digits;
}

// A text's lines with the units where each starts, split at CR LF; the
// last line may lack its CR LF.
struct TextLine {
  std::wstring content;
  size_t from;
};
std::vector<TextLine> LinesOf(const std::wstring& text) {
  std::vector<TextLine> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = text.find(L"\r\n", from);
    if (end == std::wstring::npos) {
      lines.push_back({text.substr(from), from});
      break;
    }
    lines.push_back({text.substr(from, end - from), from});
    from = end + 2;
  }
  return lines;
}

// What the box may hold after 去重复 of `held`: for some k, the first k
// lines without their duplicates and empty lines, each with CR LF, then
// the rest of `held` as it was from line k on; k is all of them when no
// message came. `told` is the message's count of lines done, or -1.
// Empty when the box holds that; else what is wrong.
std::string Judge(const std::wstring& held, const std::wstring& shown, long long told) {
  const std::vector<TextLine> lines = LinesOf(held);
  std::set<std::wstring> seen;
  std::wstring done;  // the first k lines, rebuilt
  long long done_lines = 0;
  for (size_t k = 0;; ++k) {
    const std::wstring rest = k < lines.size() ? held.substr(lines[k].from) : std::wstring();
    const bool all = k == lines.size();
    const bool may_stop = told < 0 ? all : done_lines == told && !all;
    if (may_stop && shown.size() == done.size() + rest.size() &&
        shown.compare(0, done.size(), done) == 0 && shown.compare(done.size(), rest.size(), rest) == 0) {
      if (told >= 0 && LinesOf(shown).size() == seen.size() && lines.size() == seen.size()) {
        return "a message came where nothing was left to do";
      }
      return {};
    }
    if (all) break;
    const std::wstring& line = lines[k].content;
    if (!line.empty() && seen.insert(line).second) {
      done += line + L"\r\n";
      ++done_lines;
    }
  }
  return told < 0 ? "without a message, the box is not the list rebuilt whole"
                  : "the box is not the first " + std::to_string(told) +
                        " lines rebuilt and the rest as it was";
}

// The count of the message 时间不够，未能去掉全部重复的行：前 N 行已去重，其余的行保持原样。,
// or -1 when the text is not that message.
long long ToldLines(const std::wstring& message) {
  const std::wstring head = L"时间不够，未能去掉全部重复的行：前 ";
  const std::wstring tail = L" 行已去重，其余的行保持原样。";
  if (message.size() <= head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
      message.compare(message.size() - tail.size(), tail.size(), tail) != 0) {
    return -1;
  }
  const std::wstring number = message.substr(head.size(), message.size() - head.size() - tail.size());
  if (number.find_first_not_of(L"0123456789") != std::wstring::npos) return -1;
  return std::stoll(number);
}

}  // namespace

void DuplicateRemovalScenario(const Context& context) {
  App app(context.exe);
  if (!app.WaitWindow()) return Check(false, "the main window appears");
  const HWND list = app.Control(ids::kNameList);
  std::mt19937 random(39);

  struct Case {
    const char* what;
    std::wstring text;
  };
  std::vector<Case> cases;
  {
    // Lines of digits, which the box wraps as one word, at the square of
    // their length: the second line the first's copy.
    std::vector<std::wstring> long_lines;
    for (int i = 0; i < 20; ++i) long_lines.push_back(RandomDigits(random, 4'000));
    std::wstring text = long_lines[0] + L"\r\n";
    for (const std::wstring& line : long_lines) text += line + L"\r\n";
    cases.push_back({"21 lines of 4,000 digits, the second the first's copy", text});
    // The same lines with short duplicates and empty lines between them, and
    // a copy of a long line at the end without its line end.
    std::wstring mixed;
    for (const std::wstring& line : long_lines) mixed += line + L"\r\n" + L"12\r\n\r\n";
    mixed += long_lines[7];
    cases.push_back({"20 lines of 4,000 digits, each followed by 12 and an empty line", mixed});
  }
  {
    // Many short lines with duplicates throughout.
    std::wstring text;
    for (int i = 0; i < 100'000; ++i) text += RandomDigits(random, 4) + L"\r\n";
    cases.push_back({"100,000 lines of 4 digits", text});
  }
  {
    // Long lines that stay, each with a duplicate after it: a removal at
    // a time, each far more than the click's time allows in all.
    std::wstring text;
    for (int i = 0; i < 1'500; ++i) text += RandomDigits(random, 500) + L"\r\n0\r\n";
    cases.push_back({"1,500 lines of 500 digits, each followed by 0", text});
  }

  for (const Case& c : cases) {
    const std::string what = std::string("remove-duplicates of ") + c.what + ": ";
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    SetWideText(list, c.text);
    QueryPerformanceCounter(&end);
    const std::wstring held = WideText(list);
    CHECK_EQ(held.size(), c.text.size(), what + "the box takes the whole text");
    std::printf("%sthe box took the text in %.1f s\n", what.c_str(), SecondsBetween(start, end));
    std::fflush(stdout);
    QueryPerformanceCounter(&start);
    const HANDLE sender = SendFromThread(app.Control(ids::kRemoveDuplicatesButton), BM_CLICK);
    const HWND message = WaitHandledOrNotice(app, sender);
    QueryPerformanceCounter(&end);
    const std::wstring shown = WideText(list);
    const std::wstring told = message ? MessageBoxWideText(message) : std::wstring();
    const long long done = message ? ToldLines(told) : -1;
    std::printf("%sthe click answered after %.1f s, %zu lines of %zu, %s\n", what.c_str(),
                SecondsBetween(start, end), LinesOf(shown).size(), LinesOf(held).size(),
                message ? ("told " + std::to_string(done) + " lines done").c_str() : "no message");
    std::fflush(stdout);
    if (message) CHECK_TRUE(done >= 0, what + "the message is the one of lines left as they were");
    const std::string wrong = Judge(held, shown, done);
    CHECK_TRUE(wrong.empty(), what + (wrong.empty() ? "every distinct line stays, in order" : wrong));
    CloseNoticeAndJoin(message, sender);
  }

  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  CHECK_EQ(app.WaitExit(), 0, "exit code 0");
}

}  // namespace e2e
