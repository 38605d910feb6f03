#include "app/keyboard.h"

#include <vector>

#include "app/control_table.h"

namespace tessavoid {

namespace {

// The high bit tells whether the key is down; the low bit is only its toggle state.
bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

std::vector<HWND> TabList(HWND main_window) {
  std::vector<HWND> list;
  for (int position = 1; position <= kTabPositions; ++position) {
    for (const ControlSpec& entry : kControls) {
      if (entry.tab_position != position) continue;
      HWND control = GetDlgItem(main_window, entry.id);
      if (control && IsWindowVisible(control) && IsWindowEnabled(control)) {
        list.push_back(control);
      }
    }
  }
  return list;
}

// The table entry of one of the window's controls, or nullptr.
const ControlSpec* EntryOf(HWND window) {
  return window ? FindControlSpec(GetDlgCtrlID(window)) : nullptr;
}

bool IsMultiLineEdit(HWND window) {
  const ControlSpec* entry = EntryOf(window);
  return entry && entry->kind == ControlKind::kMultiLineEdit;
}

void MoveFocus(HWND main_window, bool backwards) {
  HWND next = NextTabControl(main_window, GetFocus(), backwards);
  if (!next) return;
  SetFocus(next);
  // As in a dialog: a box reached with Tab has its whole text selected.
  const ControlSpec* entry = EntryOf(next);
  if (entry && IsEditKind(entry->kind)) SendMessageW(next, EM_SETSEL, 0, -1);
}

}  // namespace

HWND FirstTabControl(HWND main_window) {
  const std::vector<HWND> list = TabList(main_window);
  return list.empty() ? nullptr : list.front();
}

HWND NextTabControl(HWND main_window, HWND from, bool backwards) {
  const std::vector<HWND> list = TabList(main_window);
  if (list.empty()) return nullptr;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // With 8 controls, going back from index 0 gives (0 + 8 - 1) % 8 = 7; adding n first keeps the
    // unsigned index from wrapping below zero.
    if (list[i] == from) return list[backwards ? (i + n - 1) % n : (i + 1) % n];
  }
  // The focus is on nothing in the list, so Tab enters at its start and Shift+Tab at its end.
  return backwards ? list.back() : list.front();
}

bool HandleWindowKey(HWND main_window, const MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  if (msg.hwnd != main_window && !IsChild(main_window, msg.hwnd)) return false;
  // Minimized, the window takes no keys, as on Windows, where it has no
  // focus and is not the active window. Alt's combinations (Alt+F4,
  // Alt+Space) keep their course: they are the system's commands.
  if (IsIconic(main_window)) return !Down(VK_MENU);
  if (msg.message != WM_KEYDOWN) return false;
  switch (msg.wParam) {
    case VK_TAB:
      if (Down(VK_CONTROL) || Down(VK_MENU)) return false;
      MoveFocus(main_window, Down(VK_SHIFT));
      return true;
    case VK_ESCAPE:
      if (Down(VK_SHIFT) || Down(VK_CONTROL) || Down(VK_MENU)) return false;
      SendMessageW(main_window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case VK_RETURN:
      return !IsMultiLineEdit(GetFocus());
    default:
      return false;
  }
}

}  // namespace tessavoid
