// Holds what a paste puts into an edit box within the list's limits: every
// way the box pastes (Ctrl+V, Shift+Insert, its context menu, WM_PASTE) is
// judged before the box takes the text.
#pragma once

#include <windows.h>

#include "namelist/paste_budget.h"

namespace tessavoid::win {

// Called after a paste was cut, with the box and what went in of it.
using PasteCutNotice = void (*)(HWND box, const PasteFit& fit);

// Subclasses `box`. A paste that fits goes through the box's own paste, so
// it undoes as the box gives it; one that does not is cut to the longest
// start that fits, put in as one replacement that can be undone, and then
// `notice` is called.
void GuardPastes(HWND box, PasteCutNotice notice);

}  // namespace tessavoid::win
