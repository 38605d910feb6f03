// The main window's procedure, which hands each message to a short handler
// here; what the handlers keep between messages is the window's one state
// (app/main_window.h).
#include "app/window_procedure.h"

#include <utility>

#include "app/accessible_names.h"
#include "app/control_table.h"
#include "app/event_bindings.h"
#include "app/keyboard.h"
#include "app/label_drawing.h"
#include "app/main_window.h"
#include "app/paste_limit.h"
#include "app/program.h"
#include "app/window_build.h"
#include "platform/dpi.h"
#include "platform/long_work.h"
#include "platform/one_handler_at_a_time.h"
#include "platform/scoped_win.h"
#include "platform/window_geometry.h"

namespace tessavoid {

namespace {

// The window opens sized for the screen's dpi; the monitor that it is on
// may have another. Then it takes its size at that dpi, centred.
void FitToDpi(HWND window, UINT dpi) {
  const RECT rect = MainWindowRect(dpi);
  RECT now;
  GetWindowRect(window, &now);
  if (EqualRect(&rect, &now)) return;
  win::MoveWindowTo(window, rect);
}

LRESULT OnCreate(HWND window, const CREATESTRUCTW& create) {
  MainWindowState& kept = WindowState();
  kept.window = window;
  const UINT dpi = win::WindowDpi(window);
  kept.font = MakeControlFont(dpi);
  if (!CreateControls(window, create.hInstance, dpi, kept.font.get())) return -1;
  NameEditBoxes(window);
  LimitPastes(window);
  FitToDpi(window, dpi);
  StartUp();
  return 0;
}

// Moved to a monitor of another scale: the window takes the rectangle that
// the system suggests, and the controls are laid out again from the table
// with the font for the new dpi; the font made for the old one is freed.
// Moving a control and changing its font keep its text, selection and
// focus.
LRESULT OnDpiChanged(HWND window, WPARAM wparam, LPARAM lparam) {
  const UINT dpi = LOWORD(wparam);
  const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
  win::MoveWindowTo(window, suggested);
  PlaceControls(window, dpi);
  win::ScopedFont font = MakeControlFont(dpi);
  SetControlFont(window, font.get());
  WindowState().font = std::move(font);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return 0;
}

// A click that another process sends or posts while a handler works, or
// shows how its work ended, runs once that is done
// (platform/one_handler_at_a_time.h).
void OnCommand(HWND window, WPARAM wparam, LPARAM lparam) {
  const HWND control = reinterpret_cast<HWND>(lparam);
  if (!control || HIWORD(wparam) != BN_CLICKED) return;
  if (win::OneHandlerAtATime::Busy()) {
    win::OneHandlerAtATime::Defer(window, WM_COMMAND, wparam, lparam);
    return;
  }
  const win::OneHandlerAtATime turn;
  RunClickHandler(window, GetDlgCtrlID(control));
}

// Closing meanwhile waits for it too: its boxes are still being filled.
LRESULT OnClose(HWND window) {
  if (win::OneHandlerAtATime::Busy()) {
    win::OneHandlerAtATime::Defer(window, WM_CLOSE, 0, 0);
    return 0;
  }
  return DefWindowProcW(window, WM_CLOSE, 0, 0);
}

// While it works the window shows the wait pointer all over, its controls
// too: a control's WM_SETCURSOR asks the window first.
LRESULT OnSetCursor(HWND window, WPARAM wparam, LPARAM lparam) {
  if (win::LongWork::Running()) {
    win::LongWork::ShowWaitPointer();
    return TRUE;
  }
  return DefWindowProcW(window, WM_SETCURSOR, wparam, lparam);
}

// Edit boxes: black text on white.
LRESULT OnCtlColorEdit(HDC dc) {
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

void RestoreFocus(HWND window) {
  HWND target = WindowState().saved_focus;
  if (!target || !IsWindow(target) || GetParent(target) != window) {
    target = FirstTabControl(window);
  }
  if (target) SetFocus(target);
}

void SaveFocus(HWND window) {
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) WindowState().saved_focus = focus;
}

void OnActivate(HWND window, WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    SaveFocus(window);
  } else if (!HIWORD(wparam)) {  // not while minimized
    RestoreFocus(window);
  }
}

// A task-modal message box disables the window before it takes the
// activation, and disabling may already take the focus from the child that
// had it: remember that child here too.
void OnEnable(HWND window, WPARAM enabled) {
  if (!enabled) SaveFocus(window);
}

// Without a window manager a minimize does not deactivate the window, so
// nothing else saves the focus then, and the restore gives the window the
// focus that was saved last (before a message box, say). The focus is saved
// as the window goes, and given back as it comes again when it is the
// active window by then; otherwise its activation gives it back.
LRESULT OnSysCommand(HWND window, WPARAM wparam, LPARAM lparam) {
  if ((wparam & 0xFFF0) == SC_MINIMIZE) SaveFocus(window);
  return DefWindowProcW(window, WM_SYSCOMMAND, wparam, lparam);
}

// Minimized, the window keeps no keyboard focus, as on Windows, so keys
// typed then reach none of its controls. Where a minimize does not take the
// activation away (Wine without a window manager, or in its virtual
// desktop), the control would keep the focus otherwise.
void DropFocus(HWND window) {
  HWND focus = GetFocus();
  if (focus && (focus == window || IsChild(window, focus))) SetFocus(nullptr);
}

void OnSize(HWND window, WPARAM kind) {
  bool& minimized = WindowState().minimized;
  if (kind == SIZE_MINIMIZED) {
    SaveFocus(window);
    DropFocus(window);
    minimized = true;
  } else if (minimized) {
    minimized = false;
    if (GetActiveWindow() == window) RestoreFocus(window);
  }
}

void OnDestroy() {
  if (LoopEntered()) PostQuitMessage(0);
}

// The last message of the window: what it owned goes with it.
LRESULT OnNcDestroy(HWND window, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = DefWindowProcW(window, WM_NCDESTROY, wparam, lparam);
  MainWindowState& kept = WindowState();
  kept.icon.Reset();
  kept.font.Reset();
  return result;
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
    case WM_COMMAND:
      OnCommand(window, wparam, lparam);
      return 0;
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(reinterpret_cast<HDC>(wparam));
    case WM_SETCURSOR:
      return OnSetCursor(window, wparam, lparam);
    case WM_CLOSE:
      return OnClose(window);
    case WM_ACTIVATE:
      OnActivate(window, wparam);
      return 0;
    case WM_ENABLE:
      OnEnable(window, wparam);
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(window);
      return 0;
    case WM_SYSCOMMAND:
      return OnSysCommand(window, wparam, lparam);
    case WM_SIZE:
      OnSize(window, wparam);
      return 0;
    case WM_DPICHANGED:
      return OnDpiChanged(window, wparam, lparam);
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NCDESTROY:
      return OnNcDestroy(window, wparam, lparam);
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace tessavoid
