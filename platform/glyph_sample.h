// The characters that a font must have to draw this program's texts: the
// digits, the Latin letters and the signs of ASCII, which the title, the
// counts in the messages and whatever the user types are made of, and every
// other character of the program's own texts, with 确定, the system's text
// of a Chinese message box's button. A unit test checks that every
// character of the program's texts is here. Portable, so that the test
// reads it natively.
#pragma once

namespace tessavoid::win {

inline constexpr char16_t kGlyphSample[] =
    u"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    u"abcdefghijklmnopqrstuvwxyz{|}~"
    u"“”。一上下不个中义也了代令件信儿入共内凝出分列到制前功动去发口只可名"
    u"后启命器坛堆复夜天太失女婧媚字存官定已库心恋息成找指按放数文新方无"
    u"时昵晶更月本机标栈框梅欣汪法淡版现玲璇生用的码确神称窗符签粘紫编"
    u"自节萌行表论该误请调败贴载辑输达运配重钮铃错长限随雪馨魂！（），"
    u"：";

inline constexpr int kGlyphSampleLength = static_cast<int>(sizeof kGlyphSample / sizeof(char16_t)) - 1;

}  // namespace tessavoid::win
