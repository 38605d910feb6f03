#include "app/paste_limit.h"

#include <utility>

#include "app/control_table.h"
#include "namelist/limit_messages.h"
#include "namelist/paste_budget.h"
#include "platform/char_kind.h"
#include "platform/gbk.h"
#include "platform/message_box.h"
#include "platform/paste_guard.h"

namespace tessavoid {

namespace {

void TellPasteWasCut(HWND, const win::PasteKept& kept) {
  win::ShowUntitledMessage(PasteCutMessage(kept.chars, kept.total_chars));
}

// The guard's box in the list model's terms: a single-line box keeps the
// model's rows, which its cost does not use.
PasteBox ModelBox(const win::PasteBoxShape& shape) {
  PasteBox box;
  box.wraps = shape.wraps;
  if (shape.wraps) box.row_chars = shape.row_chars;
  return box;
}

// A single-line box takes the first line of what is pasted, as its own
// paste does; what of it fits is what keeps the box within the list's limits,
// each character charged as the list charges its GBK form.
win::PasteKept FitWithinListLimits(std::u16string_view before, std::u16string_view clip,
                                   std::u16string_view after, const win::PasteBoxShape& shape) {
  const PasteFit fit = FitPaste(before, shape.wraps ? clip : FirstLine(clip), after,
                                ModelBox(shape), ListLimits::Default(), &win::IsGbkIdeograph);
  return {fit.units, fit.chars, fit.total_chars};
}

win::PasteStops PiecesOfPaste(std::u16string_view before, std::u16string_view kept,
                              std::u16string_view after, const win::PasteBoxShape& shape) {
  PastePieces pieces = PastePieceStops(before, kept, after, ModelBox(shape), &win::KindOfUnit);
  return {std::move(pieces.stops), pieces.relaid_whole, pieces.cost_per_piece};
}

constexpr win::PasteRules kPasteRules = {&FitWithinListLimits, &PiecesOfPaste, &TellPasteWasCut};

}  // namespace

void LimitPastes(HWND window) {
  for (const ControlSpec& entry : kControls) {
    if (IsEditKind(entry.kind)) win::GuardPastes(GetDlgItem(window, entry.id), kPasteRules);
  }
}

}  // namespace tessavoid
