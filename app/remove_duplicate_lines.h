// The remove-duplicates button.
#pragma once

#include <windows.h>

namespace tessavoid {

// Click of 按钮2: each distinct non-empty line of 编辑框生成列表 of `window`
// once.
void RemoveDuplicateLines(HWND window);

}  // namespace tessavoid
