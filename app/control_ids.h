// The main window's controls by what they do, with their Win32 ids
// (GWLP_ID). Tests and assistive tools find the controls by these ids; the
// controls' form names (按钮1, 编辑框生成列表, ...) stand with them in the
// table of controls (app/control_table.h). The main window itself is found
// by its class name, below.
#pragma once

namespace tessavoid::ids {

inline constexpr int kNameList = 0x16010002;            // 编辑框生成列表: the generated names
inline constexpr int kCharsLabel = 0x16010003;          // 标签1: "字数"
inline constexpr int kCharsBox = 0x16010004;            // 编辑框字数: characters per name
inline constexpr int kCountLabel = 0x16010006;          // 标签2: "个数"
inline constexpr int kCountBox = 0x16010005;            // 编辑框个数: names to make
inline constexpr int kGenerateButton = 0x16010007;      // 按钮1: 生成
inline constexpr int kCharacterSetBox = 0x16010008;     // 编辑框自定义字: the characters drawn from
inline constexpr int kCharacterSetLabel = 0x16010009;   // 标签3: 自定义随机字
inline constexpr int kRemoveDuplicatesButton = 0x1601000f;  // 按钮2: 去重复
inline constexpr int kCopyButton = 0x1601007b;          // 按钮3: 复制
inline constexpr int kForumButton = 0x1601007d;         // 按钮4: 官方论坛

}  // namespace tessavoid::ids

namespace tessavoid {

// The main window's class name, by which tests find it.
inline constexpr wchar_t kMainWindowClass[] = L"TessavoIDMainWindow";

}  // namespace tessavoid
