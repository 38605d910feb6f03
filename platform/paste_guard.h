// Holds what a paste puts into an edit box within limits its caller judges:
// every way the box pastes (Ctrl+V, Shift+Insert, its context menu,
// WM_PASTE) is judged before the box takes the text.
#pragma once

#include <windows.h>

#include <string_view>

#include "fill/paste_model.h"
#include "fill/timed_fill.h"

namespace tessavoid::win {

// What of the clipboard's text `clip` a box takes in place of its
// selection, with `before` and `after` the box's text around it; the units
// count from the start of `clip`. The guard measures the box (ShapeOfBox)
// and leaves what fits to the judge; a box that does not wrap takes at most
// the first line.
using PasteJudge = PasteKept (*)(std::u16string_view before, std::u16string_view clip,
                                 std::u16string_view after, const BoxShape& box);

// The stops of `kept`, what goes in of a paste, when it goes in in pieces,
// with the same box and text around it: the start first, the end last.
using PastePlanner = TextPieces (*)(std::u16string_view before, std::u16string_view kept,
                                    std::u16string_view after, const BoxShape& box);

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
// time of fill/timed_fill.h (fill_box.h): the longest start that fits, or
// less where the time runs out, never inside a character, all of it one
// step to undo (the box joins replacements that follow each other); when
// not all of the text went in, the notice is called.
void GuardPastes(HWND box, const PasteRules& rules);

}  // namespace tessavoid::win
