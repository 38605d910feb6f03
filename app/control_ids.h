// The main window's controls by their form names, with their Win32 ids
// (GWLP_ID). Tests and assistive tools find the controls by these ids.
#pragma once

namespace tessavoid::ids {

inline constexpr int 主窗口 = 0x52010001;  // the main window's own id (not a control)

inline constexpr int 编辑框生成列表 = 0x16010002;
inline constexpr int 标签1 = 0x16010003;
inline constexpr int 编辑框字数 = 0x16010004;
inline constexpr int 标签2 = 0x16010006;
inline constexpr int 编辑框个数 = 0x16010005;
inline constexpr int 按钮1 = 0x16010007;
inline constexpr int 编辑框自定义字 = 0x16010008;
inline constexpr int 标签3 = 0x16010009;
inline constexpr int 按钮2 = 0x1601000f;
inline constexpr int 按钮3 = 0x1601007b;
inline constexpr int 按钮4 = 0x1601007d;

}  // namespace tessavoid::ids

namespace tessavoid {

// The main window's class name, by which tests find it.
inline constexpr wchar_t kMainWindowClass[] = L"TessavoIDMainWindow";

}  // namespace tessavoid
