// The remove-duplicates button and the copy button.
#pragma once

namespace tessavoid {

// Click of 按钮2: each distinct non-empty line of 编辑框生成列表 once.
void RemoveDuplicateLines();

// Click of 按钮3: the list text to the clipboard, then "复制成功！" or "复制失败".
void CopyListToClipboard();

}  // namespace tessavoid
