// The generate button, and the program-wide text of the last draw.
#pragma once

#include <windows.h>

#include <string>

namespace tessavoid {

// The unit that the last random draw produced; empty until the first draw.
extern std::string g_last_picked_char;

// Releases g_last_picked_char (at exit).
void ReleaseLastPickedChar();

// Click of 按钮1: fills 编辑框生成列表 of `window` with random names.
void GenerateList(HWND window);

}  // namespace tessavoid
