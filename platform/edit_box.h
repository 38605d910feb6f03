// Reading and writing the content of an edit control as GBK text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tessavoid::win {

// The box's current text, in GBK. `scratch` is reused between calls.
void ReadEditText(HWND box, std::string& out, std::wstring& scratch);
std::string ReadEditText(HWND box);

// Replaces the whole text.
void WriteEditText(HWND box, std::string_view gbk);

// Replaces the whole text with `wide` and leaves the box as a run of appends
// would: caret at the end, nothing selected, the end scrolled into view.
void ReplaceAndShowEnd(HWND box, const std::wstring& wide);

}  // namespace tessavoid::win
