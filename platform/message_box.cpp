#include "platform/message_box.h"

#include <windows.h>

#include <cstring>

#include "platform/chinese_font.h"
#include "platform/dialog_text.h"
#include "platform/gbk.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace {

// While one of the program's boxes is open: its texts in a font that has
// the glyphs of the program's texts, and the room the text needs. The skin
// engine does the same for every dialog it dresses, but a box can come
// before the engine (the fatal error of an engine that does not load);
// where the texts have the glyphs and fit already, nothing changes. The
// box's button keeps the message font, in which the system's own text of
// it usually draws; where that font lacks a glyph of it (确定 under Wine 10
// at a larger display scale), the button's font is swapped too. Fixed
// storage only, as the fatal-error box may come when memory has run out.
struct BoxText {
  static constexpr int kFonts = 2;  // the box's texts share the message font
  HHOOK hook = nullptr;
  bool done = false;
  HFONT given[kFonts] = {};
  ScopedFont made[kFonts];  // in place of each given font that lacks glyphs
};
BoxText g_box_text;

// The font to give a text of the box in place of `given`: one font made
// for each font given, whichever text holds it.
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

// Whether `font` lacks a glyph of the text of `control`.
bool LacksGlyphsOfText(HWND control, HFONT font) {
  wchar_t text[64];
  const int length = GetWindowTextW(control, text, 64);
  if (length <= 0) return false;
  const ScopedWindowDc dc(control, ScopedWindowDc::kClientArea);
  if (!dc) return false;
  const ScopedSelect selection(dc.get(), font);
  WORD indices[64];
  if (GetGlyphIndicesW(dc.get(), text, length, indices, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return false;
  }
  for (int i = 0; i < length; ++i) {
    if (indices[i] == 0xFFFF && text[i] != L'&') return true;
  }
  return false;
}

LRESULT CALLBACK BoxTextHook(int code, WPARAM wp, LPARAM lp) {
  // Activation comes once the box is laid out and before it is drawn.
  const auto box = reinterpret_cast<HWND>(wp);
  if (code == HCBT_ACTIVATE && !g_box_text.done && IsDialogBox(box)) {
    g_box_text.done = true;
    for (HWND text = FindWindowExW(box, nullptr, L"Static", nullptr); text;
         text = FindWindowExW(box, text, L"Static", nullptr)) {
      const auto given = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
      if (!given) continue;
      const HFONT font = SwappedFont(given);
      if (font != given) SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    for (HWND button = FindWindowExW(box, nullptr, L"Button", nullptr); button;
         button = FindWindowExW(box, button, L"Button", nullptr)) {
      const auto given = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
      if (!given || !LacksGlyphsOfText(button, given)) continue;
      const HFONT font = SwappedFont(given);
      if (font != given) SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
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
