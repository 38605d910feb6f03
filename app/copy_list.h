// The copy button.
#pragma once

namespace tessavoid {

// Click of 按钮3: the list text to the clipboard, then "复制成功！" or "复制失败".
void CopyListToClipboard();

}  // namespace tessavoid
