// Holds what a paste puts into an edit box within limits its caller judges:
// every way the box pastes (Ctrl+V, Shift+Insert, its context menu,
// WM_PASTE) is judged before the box takes the text.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/piece_plan.h"

namespace tessavoid::win {

// The box a paste goes into, as far as showing its text goes.
struct PasteBoxShape {
  // A multi-line box wraps a long line into rows, each of which holds
  // `row_chars` full-width characters (FullWidthCharsPerRow); 0 in a
  // single-line box, which shows its text on one line that scrolls sideways.
  bool wraps = true;
  uint32_t row_chars = 0;
};

// What of a paste goes in.
struct PasteKept {
  size_t units = 0;          // UTF-16 units from the start of the paste
  uint64_t chars = 0;        // the characters those units are
  uint64_t total_chars = 0;  // the characters of the whole paste
  bool whole() const { return chars == total_chars; }
};

// What goes in of a paste, put in pieces: where a piece may end, and how
// the pieces are charged (PiecePlan's fields of the same names).
struct PasteStops {
  std::vector<PieceStop> stops;  // the start first, the end last
  bool relaid_whole = false;
  uint64_t cost_per_piece = 0;
};

// What of the clipboard's text `clip` a box takes in place of its
// selection, with `before` and `after` the box's text around it; the units
// count from the start of `clip`. The guard measures the box and leaves what
// fits to the judge; a box that does not wrap takes at most the first line.
using PasteJudge = PasteKept (*)(std::u16string_view before, std::u16string_view clip,
                                 std::u16string_view after, const PasteBoxShape& box);

// The stops of `kept`, what goes in of a paste, when it goes in in pieces,
// with the same box and text around it.
using PastePlanner = PasteStops (*)(std::u16string_view before, std::u16string_view kept,
                                    std::u16string_view after, const PasteBoxShape& box);

// Called after a paste was cut, with the box and what went in of it.
using PasteCutNotice = void (*)(HWND box, const PasteKept& kept);

struct PasteRules {
  PasteJudge judge;
  PastePlanner pieces;
  PasteCutNotice notice;
};

// Subclasses `box`, which keeps `rules` (they outlive it). A paste that
// fits and is cheap by the first estimate goes through the box's own paste,
// so it undoes as the box gives it. Any other goes in in pieces within the
// time of common/piece_plan.h: the longest start that fits, or less where
// the time runs out, never inside a character, all of it one step to undo
// (the box joins replacements that follow each other); when not all of the
// text went in, the notice is called.
void GuardPastes(HWND box, const PasteRules& rules);

}  // namespace tessavoid::win
