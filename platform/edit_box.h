// Reading and writing the content of an edit control, as GBK text or as the
// box's own text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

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
