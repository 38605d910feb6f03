// The program's two kinds of message box.
#pragma once

#include <string_view>

namespace tessavoid::win {

// The message box without a title: title "信息：", OK, no icon, no owner,
// task-modal. Returns when the user closes it, with the window that was
// active before it active again.
void ShowUntitledMessage(std::string_view gbk_text);

// The fatal-error box: title "错误", OK, error icon, no owner. Uses fixed
// buffers only, so it also works when memory has run out.
void ShowErrorBox(const char* gbk_text);

}  // namespace tessavoid::win
