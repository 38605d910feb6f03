// The copy button.
#pragma once

#include <windows.h>

namespace tessavoid {

// Click of 按钮3: the text of 编辑框生成列表 of `window` to the clipboard,
// then "复制成功！" or "复制失败".
void CopyListToClipboard(HWND window);

}  // namespace tessavoid
