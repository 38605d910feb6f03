#include "wine_harness/window_texts.h"

#include "platform/gbk.h"
#include "platform/scoped_win.h"

namespace e2e {

namespace {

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

namespace {

// Wine 10 gives no reply at all to a message from another process whose
// reply would pass about 2 MB, and reading a long text row by row is slow,
// so an edit box's text longer than this, well under that limit, is read
// from its memory.
constexpr DWORD_PTR kOneReply = 500'000;

DWORD_PTR SendForResult(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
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
  if (length >= kOneReply && std::wstring(class_name) == L"Edit" &&
      TextFromMemory(window, length, text)) {
    return text;
  }
  text.assign(length + 1, L'\0');
  const DWORD_PTR got =
      SendForResult(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got);
  return text;
}

std::string Text(HWND window) { return tessavoid::win::ToGbk(WideText(window)); }

void SetText(HWND window, const std::string& gbk) {
  const std::wstring wide = tessavoid::win::ToWide(gbk);
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void SetWideText(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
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
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
}

namespace {

template <typename String>
std::vector<String> SplitLines(const String& text) {
  const typename String::value_type line_end[] = {'\r', '\n', 0};
  std::vector<String> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(line_end, start);
    if (end == String::npos) {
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

}  // namespace e2e
