// The names that screen readers announce for the edit boxes that the
// system's own rule names wrongly: it names an edit box after the nearest
// label before it in creation order, which for 编辑框自定义字 is the label of
// the count box and for 编辑框生成列表 is none.
#pragma once

#include <windows.h>

namespace tessavoid {

// Gives those boxes of `window` their names, by dynamic annotation and by
// answering their WM_GETOBJECT, until the boxes are destroyed.
void NameEditBoxes(HWND window);

}  // namespace tessavoid
