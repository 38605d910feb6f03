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

}  // namespace tessavoid::win
