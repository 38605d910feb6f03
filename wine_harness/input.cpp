/*
 * Gives scenarios two ways to act on the program. Keys, typed text and mouse buttons go through
 * SendInput and reach whatever has the focus or lies under the pointer, so the target window must
 * be in front first. Button clicks and hit tests are messages to one given window instead.
 */
#include "wine_harness/input.h"

#include "wine_harness/waits.h"

namespace e2e {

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
  if (shift) Key(VK_SHIFT, false);
  if (ctrl) Key(VK_CONTROL, false);
  if (alt) Key(VK_MENU, false);
  // Modifiers go down before the key and come up after it in reverse order: Ctrl+Shift+A is Shift,
  // Ctrl, A down, then A, Ctrl, Shift up.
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
      // With KEYEVENTF_UNICODE, wVk stays 0 and wScan carries one UTF-16 unit; a character beyond
      // 0xFFFF goes as two down-up pairs, one for each surrogate.
      input[i].ki.wScan = c;
      input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, input, sizeof input[0]);
  }
  Sleep(30);
}

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void ClickAndWait(HWND button) {
  // A sent click returns once the button, and so the handler, is done.
  DWORD_PTR ignored;
  SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 120000, &ignored);
}

bool FindHit(HWND window, LRESULT hit, POINT& at) {
  RECT r;
  GetWindowRect(window, &r);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  // Halfway between the window's top edge and its client area's: 100 and 130 give 115.
  const int y = (r.top + origin.y) / 2;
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
  // These events carry no coordinates and act where the pointer is, hence the move first.
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &input[0], sizeof(INPUT));
  Sleep(80);
  SendInput(1, &input[1], sizeof(INPUT));
  Sleep(80);
}

}  // namespace e2e
