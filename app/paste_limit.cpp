#include "app/paste_limit.h"

#include <cinttypes>
#include <cstdio>

#include "app/control_table.h"
#include "namelist/paste_budget.h"
#include "platform/char_kind.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/paste_guard.h"

namespace tessavoid {

namespace {

void TellPasteWasCut(HWND, const PasteFit& fit) {
  char message[160];
  std::snprintf(message, sizeof message,
                "粘贴的文字太长，只粘贴了前 %" PRIu64 " 个字符（共 %" PRIu64 " 个）。", fit.chars,
                fit.total_chars);
  win::ShowUntitledMessage(message);
}

// A single-line box takes the first line of what is pasted, as its own
// paste does; what of it fits is what keeps the box within the list's limits,
// each character charged as the list charges its GBK form.
PasteFit FitWithinListLimits(std::u16string_view before, std::u16string_view clip,
                             std::u16string_view after, const PasteBox& box) {
  return FitPaste(before, box.wraps ? clip : FirstLine(clip), after, box, ListLimits::Default(),
                  &win::IsGbkIdeograph);
}

PastePieces PiecesOfPaste(std::u16string_view before, std::u16string_view kept,
                          std::u16string_view after, const PasteBox& box) {
  return PastePieceStops(before, kept, after, box, &win::KindOfUnit);
}

constexpr win::PasteRules kPasteRules = {&FitWithinListLimits, &PiecesOfPaste, &TellPasteWasCut};

}  // namespace

void LimitPastes(HWND window) {
  for (const ControlSpec& entry : kControls) {
    if (IsEditKind(entry.kind)) win::GuardPastes(GetDlgItem(window, entry.id), kPasteRules);
  }
}

}  // namespace tessavoid
