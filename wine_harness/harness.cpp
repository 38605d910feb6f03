/*
 * Drives the program from another process: App starts it and finds its windows by process id, and
 * the free functions read and set texts, press buttons, type and move the mouse. WaitWindow has to
 * come before Activate, which uses the window that it stores. Waiting for a state is mostly
 * polling through WaitFor, while Settle lets input arrive and then waits for the window's thread
 * to answer. Posted clicks return at once and suit handlers that open a message box; sent ones
 * wait for the handler. Check counts results for Failures, and the Shown functions turn values
 * into text for the reports.
 */
#include "wine_harness/harness.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/control_table.h"
#include "platform/clipboard.h"
#include "platform/gbk.h"

namespace e2e {

namespace {
// Raised in Check without a lock, so checks must stay on one thread; the helper thread of
// SendFromThread makes none.
int g_failures = 0;
int g_checks = 0;


// UTF-16 as the terminal that reads the log expects it, UTF-8.
std::string Utf8(std::wstring_view wide) {
  // Room for the worst case, 3 bytes for each unit, and one more so that the buffer is never
  // empty; resize then cuts it to the bytes written.
  std::string utf8(wide.size() * 3 + 1, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                  utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

std::string Utf8FromGbk(const std::string& gbk) { return Utf8(tessavoid::win::ToWide(gbk)); }

std::string Hex(unsigned long long value) {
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
      // Both halves go into one conversion, as half a pair has no UTF-8 form, and the index then
      // skips the low one.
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
    // Made unsigned first, so that bytes from 0x80 up fail the printable test by their value and
    // print as two hex digits.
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
    // With 121 units the cuts fall at 60 and 61, leaving one unit out. Each cut moves by one unit
    // where it would otherwise part a surrogate pair.
    size_t head = kShownEnd;
    size_t tail = text.size() - kShownEnd;
    // Only wide text has surrogates; for a view of bytes this step is compiled out.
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
  // Leaves out the "text =" part for literals, whose expression and value read the same.
  const std::string text = Utf8FromGbk(gbk_text);
  return text == value ? value : text + " = " + value;
}

}  // namespace

std::string ShownSigned(long long value) {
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
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string ShownAddress(const void* value) {
  return value ? Hex(reinterpret_cast<uintptr_t>(value)) : "null";
}

std::string ShownText(std::string_view gbk) {
  const int size = static_cast<int>(gbk.size());
  std::wstring wide(gbk.size(), L'\0');
  // MB_ERR_INVALID_CHARS makes the conversion return 0 on bytes that are not GBK, which then show
  // escaped. An empty text would return 0 as well, so it is told apart by its size.
  const int units = size == 0 ? 0
                              : MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.data(), size,
                                                    wide.data(), size);
  if (size != 0 && units == 0) return Quoted(gbk, gbk.size(), "byte");
  wide.resize(units);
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

// Prints only failures, but counts each call; `what` is expected in GBK and converted for the log.
void Check(bool ok, const std::string& what, const char* file, int line) {
  ++g_checks;
  if (!ok) {
    ++g_failures;
    // The texts are GBK; the terminal that reads this expects UTF-8.
    std::printf("FAIL: %s:%d: %s\n", file, line, Utf8FromGbk(what).c_str());
  }
  std::fflush(stdout);
}

int Failures() {
  std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
  return g_failures;
}

// A failed start is counted as a failed check and leaves the object without a process: Running is
// then false and WaitExit gives STILL_ACTIVE.
App::App(const std::wstring& exe, const std::wstring& working_dir, const std::wstring& arguments) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  // A string of its own, as CreateProcessW may write into the command line it is given.
  // `arguments` goes in one pair of quotes, so "a b" reaches the program as a single argument.
  std::wstring command = L"\"" + exe + L"\"";
  if (!arguments.empty()) command += L" \"" + arguments + L"\"";
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      working_dir.empty() ? nullptr : working_dir.c_str(), &startup, &info)) {
    Check(false, "start the program (error " + std::to_string(GetLastError()) + ")");
    return;
  }
  // Both handles are owned from here on. The process id serves to find windows, the thread id to
  // ask for the focus.
  process_.Reset(info.hProcess);
  thread_.Reset(info.hThread);
  thread_id_ = info.dwThreadId;
  process_id_ = info.dwProcessId;
}

App::~App() {
  if (Running()) {
    // TerminateProcess returns before the process is gone, hence the wait, of 5 s at most.
    TerminateProcess(process_.get(), 99);
    WaitForSingleObject(process_.get(), 5000);
  }
}

namespace {

// What EnumWindows carries to the callback and back; a null class_name or title matches any
// window.
struct FindArgs {
  DWORD pid;
  const wchar_t* class_name;
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM param) {
  auto* args = reinterpret_cast<FindArgs*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // TRUE goes on to the next window, FALSE ends the search. The title is compared last, since
  // WideText sends messages that may each wait 10 s for an answer.
  if (pid != args->pid || !IsWindowVisible(window)) return TRUE;
  wchar_t name[256];
  GetClassNameW(window, name, 256);
  if (args->class_name && wcscmp(name, args->class_name) != 0) return TRUE;
  if (args->title && WideText(window) != args->title) return TRUE;
  args->found = window;
  return FALSE;
}

}  // namespace

HWND FindProcessWindow(DWORD pid, const wchar_t* class_name, const wchar_t* title) {
  FindArgs args{pid, class_name, title, nullptr};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&args));
  return args.found;
}

double SecondsBetween(LARGE_INTEGER a, LARGE_INTEGER b) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

double Median(std::vector<double> values) {
  // `values` is a copy, so the caller's order stays. 1, 2, 3 and 10 give 2.5, the mean of the
  // middle two; no values give 0.
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool App::Running() const {
  // A wait of 0 ms only asks: WAIT_TIMEOUT means that the process has not ended.
  return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

// Stops early when the program exits, so a crash at start-up does not cost the whole timeout. The
// window is returned even if no focus shows up within the 3 s after it.
HWND App::WaitWindow(DWORD timeout_ms) {
  WaitFor([&] {
    window_ = FindProcessWindow(process_id_, tessavoid::kMainWindowClass, nullptr);
    return window_ != nullptr || !Running();
  }, timeout_ms);
  if (window_) {
    // The window is shown at the end of start-up; give the activation time.
    WaitFor([&] { return Focus() != nullptr; }, 3000);
  }
  return window_;
}

HWND App::WaitMessageBox(const std::string& gbk_title, DWORD timeout_ms) {
  const std::wstring title = tessavoid::win::ToWide(gbk_title);
  HWND box = nullptr;
  WaitFor([&] {
    // #32770 is the system's class of dialog boxes. With a timeout of 0 this still looks at least
    // once, which WaitHandledOrNotice relies on.
    box = FindProcessWindow(process_id_, L"#32770", title.c_str());
    return box != nullptr || !Running();
  }, timeout_ms);
  return box;
}

// STILL_ACTIVE comes back both when the time runs out and when the program never started.
DWORD App::WaitExit(DWORD timeout_ms) {
  if (!process_) return STILL_ACTIVE;
  WaitForSingleObject(process_.get(), timeout_ms);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

HWND App::Focus() const {
  // GetFocus would see only the driver's own input queue; this asks about the program's main
  // thread, and gives null when that has no focus window.
  GUITHREADINFO gui = {};
  gui.cbSize = sizeof gui;
  if (!GetGUIThreadInfo(thread_id_, &gui)) return nullptr;
  return gui.hwndFocus;
}

void App::Activate() {
  SetForegroundWindow(window_);
  WaitFor([&] { return GetForegroundWindow() == window_; }, 3000);
  Settle(window_);
}

namespace {

// Wine 10 gives no reply at all to a message from another process whose
// reply would pass about 2 MB (WM_GETTEXT of 1,048,000 characters times
// out; 1,040,000 come back), and reading row by row costs some 0.5 ms a
// row, so an edit box's text longer than this is read from its memory.
constexpr DWORD_PTR kOneReply = 500'000;

DWORD_PTR SendForResult(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Stays 0 when the message times out or fails, so callers cannot tell that from a true answer of
  // 0.
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, 10000, &result);
  return result;
}

// An edit box's text read from the memory that holds it: EM_GETHANDLE
// gives the box's local memory handle, whose first pointer-sized field is
// where the text is (as LocalLock reads it), `length` characters and a NUL.
// False where any step fails.
bool TextFromMemory(HWND box, DWORD_PTR length, std::wstring& text) {
  DWORD pid = 0;
  GetWindowThreadProcessId(box, &pid);
  const tessavoid::win::ScopedHandle process(OpenProcess(PROCESS_VM_READ, FALSE, pid));
  const auto handle = reinterpret_cast<const void*>(SendForResult(box, EM_GETHANDLE, 0, 0));
  const void* where = nullptr;
  SIZE_T got = 0;
  if (!process || !handle ||
      !ReadProcessMemory(process.get(), handle, &where, sizeof where, &got) || !where) {
    return false;
  }
  // Filled with a character other than NUL, so that the NUL checked for at the end must have come
  // from the box. A text that grew since its length was taken has another character there, and the
  // read counts as failed.
  text.assign(length + 1, L'\x1');
  if (!ReadProcessMemory(process.get(), where, text.data(), text.size() * sizeof(wchar_t), &got) ||
      got != text.size() * sizeof(wchar_t) || text.back() != L'\0') {
    return false;
  }
  text.pop_back();
  return true;
}

}  // namespace

std::wstring WideText(HWND window) {
  const DWORD_PTR length = SendForResult(window, WM_GETTEXTLENGTH, 0, 0);
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  std::wstring text;
  // If the memory cannot be read, the text is asked for by message as a short one is.
  if (length >= kOneReply && std::wstring(class_name) == L"Edit" &&
      TextFromMemory(window, length, text)) {
    return text;
  }
  // WM_GETTEXT's size includes the NUL, but its result does not, so resize drops it. A timeout
  // gives 0 and thus an empty text.
  text.assign(length + 1, L'\0');
  const DWORD_PTR got =
      SendForResult(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got);
  return text;
}

// Without a backslash in it the path comes back whole, as find_last_of gives npos.
std::wstring Folder(const std::wstring& exe) { return exe.substr(0, exe.find_last_of(L'\\')); }
std::wstring EngineBeside(const std::wstring& exe) { return Folder(exe) + L"\\SkinH_EL.dll"; }

std::string Text(HWND window) { return tessavoid::win::ToGbk(WideText(window)); }

void SetText(HWND window, const std::string& gbk) {
  const std::wstring wide = tessavoid::win::ToWide(gbk);
  // Sent, not posted: the system copies the text over to the other process, and the call returns
  // once the window has handled it. No timeout limits it.
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void SetWideText(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool PutOnClipboard(const std::wstring& text, HWND owner) {
  tessavoid::win::Clipboard clipboard(owner);
  if (!clipboard.is_open()) return false;
  clipboard.Empty();
  return clipboard.PutUnicodeText(text);
}

std::wstring ClipboardUnicodeText(HWND owner) {
  std::wstring text;
  // Only a failed opening is tried again; once open, a clipboard without text ends the wait too.
  WaitFor([&] {
    const tessavoid::win::Clipboard clipboard(owner);
    if (!clipboard.is_open()) return false;
    clipboard.GetText(text);
    return true;
  }, 3000);
  return text;
}

// Posted, so that the driver stays free to answer a message box that the handler opens.
void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void ClickAndWait(HWND button) {
  // A sent click returns once the button, and so the handler, is done.
  DWORD_PTR ignored;
  // A handler that shows a message box would hold this call until the box is closed or the 120 s
  // are over.
  SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 120000, &ignored);
}

void PaintPending(HWND window) {
  // For another process's window the paint is sent, and so waited for.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // What the window has drawn goes on to the screen a moment later, and the
  // window's next drawing waits for it: a button's blit at once after the
  // paint is several times slower than 50 ms after it. A user's next click
  // comes later than that too.
  Sleep(50);
}

namespace {

// Made on the heap, because SendFromThread returns before its thread may have read it; the thread
// copies and deletes it.
struct SentMessage {
  HWND window;
  UINT message;
};

DWORD WINAPI SendSentMessage(void* param) {
  const SentMessage sent = *static_cast<SentMessage*>(param);
  delete static_cast<SentMessage*>(param);
  DWORD_PTR ignored;
  SendMessageTimeoutW(sent.window, sent.message, 0, 0, SMTO_NORMAL, 600000, &ignored);
  return 0;
}

}  // namespace

// The caller owns the handle, which CloseNoticeAndJoin closes. If no thread starts, the message is
// freed here and null returned.
HANDLE SendFromThread(HWND window, UINT message) {
  auto* sent = new SentMessage{window, message};
  HANDLE thread = CreateThread(nullptr, 0, SendSentMessage, sent, 0, nullptr);
  if (!thread) delete sent;
  return thread;
}

HWND WaitHandledOrNotice(App& app, HANDLE sender) {
  HWND box = nullptr;
  // Ends on whichever comes first: the notice, which is returned, or the end of the sending
  // thread, which leaves null. The box is looked for first, so it wins if both are true.
  WaitFor([&] {
    box = app.WaitMessageBox("信息：", 0);
    return box != nullptr || WaitForSingleObject(sender, 0) == WAIT_OBJECT_0;
  }, 600000);
  return box;
}

void CloseNoticeAndJoin(HWND box, HANDLE sender) {
  // The box goes first: while it is open the program's handler has not returned, and the sender
  // would not end before its own timeout of 600 s.
  if (box) {
    PressOk(box);
    WaitFor([&] { return !IsWindow(box); });
  }
  WaitForSingleObject(sender, INFINITE);
  CloseHandle(sender);
}

std::string MessageBoxText(HWND box) {
  // The message text is the box's static control with id 0xFFFF.
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? Text(text) : std::string();
}

std::wstring MessageBoxWideText(HWND box) {
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? WideText(text) : std::wstring();
}

void PressOk(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (ok) {
    PostMessageW(ok, BM_CLICK, 0, 0);
  } else {
    // Without an OK button the box is sent the command that such a button would give.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
}

namespace {

void Key(WORD vk, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void PressKey(WORD vk, bool shift, bool ctrl, bool alt) {
  // Modifiers go down before the key and up after it in reverse order, so none stays held for the
  // next key. The pause gives the input time to arrive.
  if (shift) Key(VK_SHIFT, false);
  if (ctrl) Key(VK_CONTROL, false);
  if (alt) Key(VK_MENU, false);
  Key(vk, false);
  Key(vk, true);
  if (alt) Key(VK_MENU, true);
  if (ctrl) Key(VK_CONTROL, true);
  if (shift) Key(VK_SHIFT, true);
  Sleep(30);
}

void TypeText(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT input[2] = {};
    for (int i = 0; i < 2; ++i) {
      input[i].type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and no virtual key is set, so the
      // keyboard layout plays no part. A character outside the BMP goes as its two units in turn.
      input[i].ki.wScan = c;
      input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, input, sizeof input[0]);
  }
  Sleep(30);
}

bool FindHit(HWND window, LRESULT hit, POINT& at) {
  RECT r;
  GetWindowRect(window, &r);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  // Halfway between the window's top and the client area's: a top of 100 and a client origin at
  // 130 give 115, a row within the frame above the client area.
  const int y = (r.top + origin.y) / 2;
  // From right to left, so the point found is the rightmost on that row with this hit code; `at`
  // is left alone if there is none.
  for (int x = r.right - 1; x > r.left; --x) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_NORMAL, 2000, &result);
    if (static_cast<LRESULT>(result) == hit) {
      at = {x, y};
      return true;
    }
  }
  return false;
}

void MoveCursorTo(POINT p) {
  // In Wine's virtual desktop the first move of a session may be undone a
  // moment later, when the X server's pointer reports where it still is.
  WaitFor([&] {
    // Set again on each round until the position reads back as asked, 50 ms later.
    SetCursorPos(p.x, p.y);
    Sleep(50);
    POINT now = {};
    GetCursorPos(&now);
    return now.x == p.x && now.y == p.y;
  }, 2000);
}

void ClickAt(POINT p) {
  MoveCursorTo(p);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  // Press and release are sent apart, with time for the program to handle the press while the
  // button is still down.
  SendInput(1, &input[0], sizeof(INPUT));
  Sleep(80);
  SendInput(1, &input[1], sizeof(INPUT));
  Sleep(80);
}

bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    // Tested before the clock, so that `done` runs at least once even with a timeout of 0.
    if (done()) return true;
    // The unsigned difference holds across the wrap of GetTickCount: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (GetTickCount() - start > timeout_ms) return false;
    Sleep(10);
  }
}

void Settle(HWND window, DWORD ms) {
  // Input is delivered asynchronously: give it time, then wait until the
  // app's thread is idle in its message loop again.
  if (ms) Sleep(ms);
  DWORD_PTR ignored;
  // WM_NULL does nothing; its answer shows that the thread is taking messages again. After 60 s
  // the wait is given up without a report.
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
}

namespace {

template <typename String>
std::vector<String> SplitLines(const String& text) {
  // Spelled as an array of the string's own character type, so that one template serves both char
  // and wchar_t.
  const typename String::value_type line_end[] = {'\r', '\n', 0};
  std::vector<String> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(line_end, start);
    if (end == String::npos) {
      // "a\r\n\r\nb\r\n" gives "a", "" and "b": empty lines inside are kept, but a line end at the
      // very end starts no further line.
      if (start < text.size()) lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace

std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }
std::vector<std::wstring> Lines(const std::wstring& text) { return SplitLines(text); }

std::string FileBytes(const std::wstring& path) {
  // Binary mode keeps \r\n and other bytes as they are. A file that cannot be opened gives the
  // same empty result as an empty one.
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return {};
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

}  // namespace e2e
