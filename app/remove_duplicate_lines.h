// The remove-duplicates button.
#pragma once

namespace tessavoid {

// Click of 按钮2: each distinct non-empty line of 编辑框生成列表 once.
void RemoveDuplicateLines();

}  // namespace tessavoid
