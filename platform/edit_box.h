// Reading and writing the content of an edit control, as GBK text or as the
// box's own text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/piece_plan.h"
#include "platform/stopwatch.h"

namespace tessavoid::win {

// The box's own text, as it holds it (UTF-16).
void ReadEditWideText(HWND box, std::wstring& out);
std::wstring ReadEditWideText(HWND box);

// The box's current text, in GBK: a character that GBK has not becomes "?".
std::string ReadEditText(HWND box);

// Replaces the whole text.
void WriteEditText(HWND box, std::string_view gbk);

// Replaces the whole text with `wide` and leaves the box as a run of appends
// would: caret at the end, nothing selected, the end scrolled into view.
void ReplaceAndShowEnd(HWND box, const std::wstring& wide);
// The same from unit `from` of the box's text on: what stands before it
// stays as the box laid it out.
void ReplaceEndAndShowEnd(HWND box, size_t from, const std::wstring& wide);

// Puts `text` into `box` in pieces at the caret, as `stops` and `plan` say
// (common/piece_plan.h), timed by `clock`, as long work (long_work.h): the
// wait pointer shows, and the thread looks at its queue between the
// pieces. The first piece goes in place of the box's selection; recorded
// for undo when `undoable` (the box joins pieces that follow each other
// into one step). Returns the stop up to which the text went in; the caret
// stands after it, nothing selected, in view. With `replace_from` the
// first piece replaces the box's text from that unit on instead.
inline constexpr size_t kReplaceSelection = SIZE_MAX;
size_t PutInPieces(HWND box, std::wstring& text, const std::vector<PieceStop>& stops,
                   const PiecePlan& plan, const StopWatch& clock, size_t replace_from,
                   bool undoable);

// Removes the units from `from` to `to` of the box's text, not recorded for
// undo, leaving the caret there.
void RemoveRange(HWND box, size_t from, size_t to);
// Replaces them with `wide`, not recorded for undo, leaving the caret after
// it.
void ReplaceRange(HWND box, size_t from, size_t to, const std::wstring& wide);

// The caret at the end of the text, nothing selected, the end in view, and
// nothing to undo.
void ShowEndWithoutUndo(HWND box);

}  // namespace tessavoid::win
