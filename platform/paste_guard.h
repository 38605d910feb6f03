// Holds what a paste puts into an edit box within the list's limits: every
// way the box pastes (Ctrl+V, Shift+Insert, its context menu, WM_PASTE) is
// judged before the box takes the text.
#pragma once

#include <windows.h>

#include <string_view>

#include "namelist/paste_budget.h"

namespace tessavoid::win {

// What of the clipboard's text `clip` a box takes in place of its
// selection, with `before` and `after` the box's text around it; the units
// count from the start of `clip`. The guard measures `box` and leaves what
// fits to the judge; a box that does not wrap takes at most the first line.
using PasteJudge = PasteFit (*)(std::u16string_view before, std::u16string_view clip,
                                std::u16string_view after, const PasteBox& box);

// Called after a paste was cut, with the box and what went in of it.
using PasteCutNotice = void (*)(HWND box, const PasteFit& fit);

struct PasteRules {
  PasteJudge judge;
  PasteCutNotice notice;
};

// Subclasses `box`, which keeps `rules` (they outlive it). A paste that
// fits goes through the box's own paste, so it undoes as the box gives it;
// one that does not is cut to the longest start that fits, put in as one
// replacement that can be undone, and then the notice is called.
void GuardPastes(HWND box, const PasteRules& rules);

}  // namespace tessavoid::win
