// Drives TessavoID.exe from a second Windows process, as a user would:
// starts it, finds its window and controls, types, clicks, presses keys,
// answers message boxes and reads exit codes.
#pragma once

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scoped_win.h"

namespace e2e {

// Checks report each failure with its place, the file and line of the
// check, and count them. A direct call of Check gets its caller's place.
void Check(bool ok, const std::string& what, const char* file = __builtin_FILE(),
           int line = __builtin_LINE());
int Failures();
#define CHECK_TRUE(cond, what) ::e2e::Check((cond), std::string(what), __FILE__, __LINE__)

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

class App {
 public:
  // Starts the executable in `working_dir` (its own folder when empty).
  explicit App(const std::wstring& exe, const std::wstring& working_dir = L"",
               const std::wstring& arguments = L"");
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Waits until the main window is visible; nullptr on time-out.
  HWND WaitWindow(DWORD timeout_ms = 20000);
  HWND window() const { return window_; }
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  // Waits for a top-level window of the process with the given title
  // (GBK), of the message-box class; nullptr on time-out.
  HWND WaitMessageBox(const std::string& gbk_title, DWORD timeout_ms = 20000);
  // Waits for the process to end; its exit code, or STILL_ACTIVE.
  DWORD WaitExit(DWORD timeout_ms = 20000);
  bool Running() const;
  DWORD thread_id() const { return thread_id_; }
  DWORD process_id() const { return process_id_; }
  // The control of the app's GUI thread that has the keyboard focus.
  HWND Focus() const;
  // Makes the app's window the foreground window.
  void Activate();

 private:
  tessavoid::win::ScopedHandle process_;
  tessavoid::win::ScopedHandle thread_;
  HWND window_ = nullptr;
  DWORD thread_id_ = 0;
  DWORD process_id_ = 0;
};

// A visible top-level window of the process, of the class and with the
// title given (either may be null for any); nullptr when there is none.
HWND FindProcessWindow(DWORD pid, const wchar_t* class_name, const wchar_t* title);

// Seconds between two readings of QueryPerformanceCounter.
double SecondsBetween(LARGE_INTEGER a, LARGE_INTEGER b);

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

// The folder that holds `exe`, and the engine's place beside it.
std::wstring Folder(const std::wstring& exe);
std::wstring EngineBeside(const std::wstring& exe);

// Texts of windows in other processes, read with WM_GETTEXT (an edit box's
// long text row by row, as Wine 10 does not carry it whole). WideText is
// what the window holds and shows; Text is that converted to GBK by the
// program's own conversion, so a check of what the user sees compares
// WideText with an expected UTF-16 text instead.
std::string Text(HWND window);
std::wstring WideText(HWND window);
void SetText(HWND window, const std::string& gbk);
void SetWideText(HWND window, const std::wstring& text);
// Puts the text on the clipboard as CF_UNICODETEXT alone.
bool PutOnClipboard(const std::wstring& text, HWND owner = nullptr);
// The clipboard's text as CF_UNICODETEXT, once the clipboard is free (3 s
// at most); empty when it is not, or holds no text.
std::wstring ClipboardUnicodeText(HWND owner = nullptr);
// Clicks a button: posted, so that a message box it opens does not block us.
void Click(HWND button);
// Sends `message` (no arguments) to the window from a thread of its own,
// which ends when the window has handled it, 600 s at most; the thread's
// handle, which the caller waits on and closes, or null.
HANDLE SendFromThread(HWND window, UINT message);
// Waits until the window has handled what `sender` sent, or has opened a
// message box titled "信息：" while it handles it, 600 s at most: the box,
// or null.
HWND WaitHandledOrNotice(App& app, HANDLE sender);
// Presses OK on `box`, when there is one, and waits for it to close; then
// waits for `sender` to end, and closes its handle.
void CloseNoticeAndJoin(HWND box, HANDLE sender);
// Clicks and waits until the app has handled the click.
void ClickAndWait(HWND button);
// Has `window` and its children paint what they have left to paint, and
// returns when they have and it has reached the screen: a timing that
// starts after it does not count the app's painting of what came before.
void PaintPending(HWND window);
// The text of a message box's message, and pressing its OK button.
std::string MessageBoxText(HWND box);
std::wstring MessageBoxWideText(HWND box);
void PressOk(HWND box);

// Keyboard input through the system's input queue.
void PressKey(WORD vk, bool shift = false, bool ctrl = false, bool alt = false);
void TypeText(const std::wstring& text);

// A point of the window's caption row where it hit-tests as `hit`
// (HTCLOSE, HTMINBUTTON, ...), searched from the right; false when none.
bool FindHit(HWND window, LRESULT hit, POINT& at);
// Puts the pointer at a point of the screen, and waits until it is there
// (2 s at most).
void MoveCursorTo(POINT p);
// A click of the left mouse button at a point of the screen.
void ClickAt(POINT p);

// Polls `done` until it holds or the time is up.
bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms = 5000);
// Gives queued input time to arrive, then waits until the app is idle.
void Settle(HWND window, DWORD ms = 150);

// Splits a list text at CR LF.
std::vector<std::string> Lines(const std::string& text);
std::vector<std::wstring> Lines(const std::wstring& text);

// The bytes of a file, such as a log another program writes; none when it
// cannot be opened.
std::string FileBytes(const std::wstring& path);

}  // namespace e2e
