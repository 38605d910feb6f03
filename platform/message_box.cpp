#include "platform/message_box.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

#include "platform/chinese_font.h"
#include "platform/dialog_text.h"
#include "platform/gbk.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

// While one of the program's boxes is open: its texts and its button in
// fonts that have the glyphs of what they show, and the room the text
// needs. The skin engine does the same for every dialog it dresses, but a
// box can come before the engine (the fatal error of an engine that does
// not load); where the fonts have the glyphs and the text fits already,
// nothing changes. Fixed storage only, as the fatal-error box may come when
// memory has run out.
struct BoxText {
  static constexpr int kFonts = 2;  // the box's children share the message font
  HHOOK hook = nullptr;
  bool done = false;
  HFONT given[kFonts] = {};
  ScopedFont made[kFonts];  // in place of each given font that lacks glyphs
};
BoxText g_box_text;

// The font to give a child of the box in place of `given`.
HFONT SwappedFont(HFONT given) {
  for (int i = 0; i < BoxText::kFonts; ++i) {
    if (g_box_text.given[i] == given) return g_box_text.made[i] ? g_box_text.made[i].get() : given;
    if (!g_box_text.given[i]) {
      g_box_text.given[i] = given;
      return FontWithChineseGlyphs(given, g_box_text.made[i]);
    }
  }
  return given;
}

bool ShowsText(HWND child) {
  wchar_t name[8] = {};
  GetClassNameW(child, name, 8);
  return _wcsicmp(name, L"Static") == 0 || _wcsicmp(name, L"Button") == 0;
}

LRESULT CALLBACK BoxTextHook(int code, WPARAM wp, LPARAM lp) {
  // Activation comes once the box is laid out and before it is drawn.
  const auto box = reinterpret_cast<HWND>(wp);
  if (code == HCBT_ACTIVATE && !g_box_text.done && IsDialogBox(box)) {
    g_box_text.done = true;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const auto given = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
      if (!given || !ShowsText(child)) continue;
      const HFONT font = SwappedFont(given);
      if (font != given) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    FitDialogTexts(box);
  }
  return CallNextHookEx(g_box_text.hook, code, wp, lp);
}

// The system's message box, with its texts given the glyphs they need.
void ShowBox(const wchar_t* text, const wchar_t* title, UINT style) {
  g_box_text.hook = SetWindowsHookExW(WH_CBT, BoxTextHook, nullptr, GetCurrentThreadId());
  MessageBoxW(nullptr, text, title, style);
  if (g_box_text.hook) UnhookWindowsHookEx(g_box_text.hook);
  // The box and its children are gone.
  g_box_text.hook = nullptr;
  g_box_text.done = false;
  for (int i = 0; i < BoxText::kFonts; ++i) {
    g_box_text.given[i] = nullptr;
    g_box_text.made[i].Reset();
  }
}

}  // namespace

void ShowUntitledMessage(std::string_view gbk_text) {
  // The box has no owner, so when it closes nothing hands the activation
  // back to the window that was active before it; under Wine without a
  // window manager no window of the program is active then, and the keyboard
  // reaches none of them. That window is activated again, and takes the
  // focus back to the control that had it.
  const HWND active = GetActiveWindow();
  ShowBox(ToWide(gbk_text).c_str(), ToWide("信息：").c_str(), MB_OK | MB_TASKMODAL);
  if (active && IsWindow(active)) SetForegroundWindow(active);
}

void ShowErrorBox(const char* gbk_text) {
  static wchar_t text[4096];
  static wchar_t title[16];
  ToWide(std::string_view(gbk_text, std::strlen(gbk_text)), text, std::size(text));
  ToWide("错误", title, std::size(title));
  ShowBox(text, title, MB_OK | MB_ICONERROR);
}

}  // namespace tessavoid::win
