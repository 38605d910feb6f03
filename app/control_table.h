// The table of controls: the main window and its controls described as
// data, with their ids and the window's class name. Checked as it compiles
// (control_table.cpp); the window is built from it in app/window_build.cpp.
#pragma once

#include <cstddef>
#include <iterator>

#include "common/program_title.h"
#include "namelist/char_draw.h"

// The main window's controls by what they do, with their Win32 ids
// (GWLP_ID). Tests and assistive tools find the controls by these ids; the
// controls' form names (按钮1, 编辑框生成列表, ...) stand with them in the
// table below. The main window itself is found by its class name.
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

enum class ControlKind {
  kMultiLineEdit,   // wraps, auto vertical scroll, Enter inserts CR LF
  kSingleLineEdit,  // scrolls sideways
  kLabel,           // one line, centred vertically
  kColumnLabel,     // laid out from the top, broken at every CR LF
  kPushButton,
};

struct ControlSpec {
  const char* name;  // the form name, GBK
  int id;
  ControlKind kind;
  int left, top, width, height;
  const char* text;  // initial text, GBK
  int tab_position;  // 1..kTabPositions, 0 for none
};

struct WindowSpec {
  const char* caption;  // GBK
  int width, height;    // outer size, frame and title bar included
};

inline constexpr WindowSpec kMainWindowSpec = {kProgramTitle.data(), 377, 308};

// In order of creation, which is also the order of the tab list.
inline constexpr ControlSpec kControls[] = {
    {"编辑框生成列表", ids::kNameList, ControlKind::kMultiLineEdit, 256, 10, 96, 248, "", 1},
    {"标签1", ids::kCharsLabel, ControlKind::kLabel, 136, 10, 32, 22, "字数", 0},
    {"编辑框字数", ids::kCharsBox, ControlKind::kSingleLineEdit, 176, 10, 48, 22, "", 2},
    {"标签2", ids::kCountLabel, ControlKind::kLabel, 136, 56, 32, 22, "个数", 0},
    {"编辑框个数", ids::kCountBox, ControlKind::kSingleLineEdit, 176, 56, 48, 22, "", 3},
    {"按钮1", ids::kGenerateButton, ControlKind::kPushButton, 152, 104, 72, 24, "生成", 4},
    {"编辑框自定义字", ids::kCharacterSetBox, ControlKind::kMultiLineEdit, 32, 8, 88, 248,
     kDefaultCharacterSet.data(), 5},
    {"标签3", ids::kCharacterSetLabel, ControlKind::kColumnLabel, 8, 10, 16, 86,
     "自\r\n定\r\n义\r\n随\r\n机\r\n字\r\n", 0},
    {"按钮2", ids::kRemoveDuplicatesButton, ControlKind::kPushButton, 152, 144, 72, 24, "去重复", 6},
    {"按钮3", ids::kCopyButton, ControlKind::kPushButton, 152, 184, 72, 24, "复制", 7},
    {"按钮4", ids::kForumButton, ControlKind::kPushButton, 152, 224, 72, 24, "官方论坛", 8},
};
inline constexpr size_t kControlCount = std::size(kControls);
// The tab list's positions, 1 to kTabPositions, each held by one control.
inline constexpr int kTabPositions = 8;

// The two kinds of edit box.
constexpr bool IsEditKind(ControlKind kind) {
  return kind == ControlKind::kMultiLineEdit || kind == ControlKind::kSingleLineEdit;
}

// The control of the given id, or nullptr.
const ControlSpec* FindControlSpec(int id);

}  // namespace tessavoid
