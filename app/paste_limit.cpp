#include "app/paste_limit.h"

#include "app/control_table.h"
#include "fill/paste_model.h"
#include "fill/timed_fill.h"
#include "namelist/limit_messages.h"
#include "namelist/paste_budget.h"
#include "platform/fill_box.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/paste_guard.h"

namespace tessavoid {

namespace {

void TellPasteWasCut(HWND, const PasteKept& kept) {
  win::ShowUntitledMessage(PasteCutMessage(kept.chars, kept.total_chars));
}

// A single-line box takes the first line of what is pasted, as its own
// paste does; what of it fits is what keeps the box within the list's limits,
// each character charged as the list charges its GBK form.
PasteKept FitWithinListLimits(std::u16string_view before, std::u16string_view clip,
                              std::u16string_view after, const BoxShape& box) {
  return FitPaste(before, box.wraps ? clip : FirstLine(clip), after, box, ListLimits::Default(),
                  &win::IsGbkIdeograph);
}

TextPieces PiecesOfPaste(std::u16string_view before, std::u16string_view kept,
                         std::u16string_view after, const BoxShape& box) {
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
