// Putting a long text into an edit box in pieces by the clock
// (fill/timed_fill.h), as long work (long_work.h): the wait pointer shows,
// and the thread looks at its queue between the pieces.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fill/timed_fill.h"
#include "platform/long_work.h"
#include "platform/stopwatch.h"

namespace tessavoid::win {

// The kind of `unit` by its GBK form (KindOfGbk); a character GBK lacks and
// either half of a surrogate pair are rare.
CharKind KindOfUnit(char16_t unit);

// Puts `text` into `box` in pieces at the caret, as `pieces` and `plan`
// say, timed by `clock`. The first piece goes in place of the box's
// selection; recorded for undo when `undoable` (the box joins pieces that
// follow each other into one step). Returns the stop up to which the text
// went in; the caret stands after it, nothing selected, in view. With
// `replace_from` the first piece replaces the box's text from that unit on
// instead.
inline constexpr size_t kReplaceSelection = SIZE_MAX;
size_t PutInPieces(HWND box, std::wstring& text, const TextPieces& pieces, const PiecePlan& plan,
                   const StopWatch& clock, size_t replace_from, bool undoable);

// Replaces the whole text of `box` with `text`, not recorded for undo, and
// leaves the caret at its end, in view; `pieces` are its stops. A text the
// first estimate finds cheap goes in at once (ReplaceAndShowEnd), and so
// does one whose stops do not end at its end (a unit that is not one
// character of the stops would put them where they do not fall). Any other
// goes in in pieces, which may end where no cut may fall: where the time
// runs out, the text after the last whole stop is taken out again. Returns
// the stop at which the box's text ends.
size_t ReplaceInPieces(HWND box, std::wstring& text, const TextPieces& pieces,
                       const StopWatch& clock);

// Edits the text of `box` in pieces: `apply(i, j)` makes the edits from
// stop i to stop j of `pieces`, in order, each piece after the one before.
// Returns the stop up to which the edits were made.
template <typename Apply>
size_t EditInPieces(HWND box, const TextPieces& pieces, const StopWatch& clock, Apply&& apply) {
  LongWork work(GetAncestor(box, GA_ROOT));
  return tessavoid::PutInPieces(pieces, PiecePlan::Default(), [&] { return clock.ElapsedNs(); },
                                apply, [&] { work.LookAtQueue(); });
}

}  // namespace tessavoid::win
