#include "platform/paste_guard.h"

#include <algorithm>
#include <string>

#include "platform/clipboard.h"
#include "platform/edit_box.h"
#include "platform/edit_rows.h"
#include "platform/fill_box.h"
#include "platform/one_handler_at_a_time.h"
#include "platform/stopwatch.h"
#include "platform/window_subclass.h"

namespace tessavoid::win {

namespace {

constexpr UINT_PTR kSubclassId = 0x50415354;  // "PAST"
constexpr WPARAM kCtrlV = 0x16;

std::u16string ToUtf16(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

// The box's text around its selection, which a paste replaces.
struct Around {
  std::u16string text;
  size_t start = 0, end = 0;
  std::u16string_view before() const { return std::u16string_view(text).substr(0, start); }
  std::u16string_view after() const { return std::u16string_view(text).substr(end); }
};

Around AroundSelection(HWND box) {
  Around around;
  around.text = ToUtf16(ReadEditWideText(box));
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  around.start = std::min<size_t>(start, around.text.size());
  around.end = std::max(around.start, std::min<size_t>(end, around.text.size()));
  return around;
}

// The box's paste with the clipboard's text judged first. Returns whether
// the box's own paste is still to run.
bool PasteWithinLimits(HWND box, const PasteRules& rules) {
  const StopWatch clock;
  const LONG style = GetWindowLongW(box, GWL_STYLE);
  if (style & ES_READONLY) return true;
  std::wstring clip_text;
  {
    const Clipboard clipboard(box);
    if (!clipboard.GetText(clip_text)) return true;
  }
  const BoxShape shape = ShapeOfBox(box);
  const std::u16string clip = ToUtf16(clip_text);
  std::wstring().swap(clip_text);
  const Around around = AroundSelection(box);
  PasteKept fit = rules.judge(around.before(), clip, around.after(), shape);
  const std::u16string_view kept = std::u16string_view(clip).substr(0, fit.units);
  const TextPieces pieces = rules.pieces(around.before(), kept, around.after(), shape);
  const PiecePlan plan = PiecePlan::Default();
  // What is cheap in every respect goes in by the box's own paste, and
  // undoes as the box gives it.
  if (fit.whole() && GoesInAtOnce(pieces, plan)) return true;

  std::wstring text(kept.begin(), kept.end());
  const size_t reached = PutInPieces(box, text, pieces, plan, clock, kReplaceSelection, true);
  fit.units = pieces.stops[reached].at;
  fit.chars = pieces.stops[reached].count;
  if (!fit.whole() && rules.notice) rules.notice(box, fit);
  return false;
}

// The rules a guarded box pastes by, which stay with the caller.
struct Guard {
  const PasteRules* rules;
};

LRESULT HandlePastes(HWND box, Guard& guard, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PASTE: {
      // Sent or posted from another process while a handler works: it is
      // pasted once that is done.
      if (OneHandlerAtATime::Busy()) {
        OneHandlerAtATime::Defer(box, WM_PASTE, 0, 0);
        return 0;
      }
      const OneHandlerAtATime turn;
      if (!PasteWithinLimits(box, *guard.rules)) return 0;
      return CallNext(box, message, wparam, lparam);
    }
    // The box pastes on these keys itself, and not every version of it
    // sends itself WM_PASTE for them (Wine's does not for Shift+Insert):
    // they are made a WM_PASTE here.
    case WM_CHAR:
      if (wparam != kCtrlV) break;
      SendMessageW(box, WM_PASTE, 0, 0);
      return 0;
    case WM_KEYDOWN:
      if (wparam != VK_INSERT || GetKeyState(VK_SHIFT) >= 0) break;
      SendMessageW(box, WM_PASTE, 0, 0);
      return 0;
    default:
      break;
  }
  return CallNext(box, message, wparam, lparam);
}

using PasteGuard = Subclass<Guard, kSubclassId, HandlePastes>;

}  // namespace

void GuardPastes(HWND box, const PasteRules& rules) {
  PasteGuard::Install(box, Guard{&rules});
}

}  // namespace tessavoid::win
