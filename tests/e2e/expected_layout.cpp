/*
 * Defines the reference table of controls and its length as constant data; the header's extern
 * declarations give both const objects external linkage, without which other files could not link
 * to them.
 */
#include "expected_layout.h"

#include <iterator>

namespace e2e {

using tessavoid::ControlKind;

// Labels have tab position 0; the other rows number 1 to 8 without gaps, matching kTabStops.
const Expected kExpected[] = {
    {"编辑框生成列表", 0x16010002, ControlKind::kMultiLineEdit, 256, 10, 96, 248, "", 1},
    {"标签1", 0x16010003, ControlKind::kLabel, 136, 10, 32, 22, "字数", 0},
    {"编辑框字数", 0x16010004, ControlKind::kSingleLineEdit, 176, 10, 48, 22, "", 2},
    {"标签2", 0x16010006, ControlKind::kLabel, 136, 56, 32, 22, "个数", 0},
    {"编辑框个数", 0x16010005, ControlKind::kSingleLineEdit, 176, 56, 48, 22, "", 3},
    {"按钮1", 0x16010007, ControlKind::kPushButton, 152, 104, 72, 24, "生成", 4},
    {"编辑框自定义字", 0x16010008, ControlKind::kMultiLineEdit, 32, 8, 88, 248,
     "萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣", 5},
    {"标签3", 0x16010009, ControlKind::kColumnLabel, 8, 10, 16, 86,
     "自\r\n定\r\n义\r\n随\r\n机\r\n字\r\n", 0},
    {"按钮2", 0x1601000f, ControlKind::kPushButton, 152, 144, 72, 24, "去重复", 6},
    {"按钮3", 0x1601007b, ControlKind::kPushButton, 152, 184, 72, 24, "复制", 7},
    {"按钮4", 0x1601007d, ControlKind::kPushButton, 152, 224, 72, 24, "官方论坛", 8},
};
// Counted here because the header declares the array without a size.
const size_t kExpectedCount = std::size(kExpected);

}  // namespace e2e
