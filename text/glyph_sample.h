// The characters that a font must have to draw this program's texts: the
// digits, the Latin letters and the signs of ASCII, which the title, the
// counts in the messages and whatever the user types are made of, and every
// other character of the program's own texts, with 确定, the system's text
// of a Chinese message box's button. A unit test checks that every
// character of the program's texts is here. Portable, so that the test
// reads it natively.
#pragma once

namespace tessavoid {

inline constexpr char16_t kGlyphSample[] =
    u"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    u"abcdefghijklmnopqrstuvwxyz{|}~"
    u"“”。一上下不个中义也了代令件余保信儿入全共其内凝出分列到制前功动原"
    u"去发口只可名后启命器坛堆复夜够天太失女婧媚字存官定已库心恋息成找持指"
    u"按掉放数文新方无时昵晶更月未本机标栈样框梅欣汪法淡版现玲璇生用的码确"
    u"神称窗符签粘紫编能自节萌行表论该误请调败贴载辑输达运部配重钮铃错长间"
    u"限随雪馨魂！（），：";

inline constexpr int kGlyphSampleLength = static_cast<int>(sizeof kGlyphSample / sizeof(char16_t)) - 1;

}  // namespace tessavoid
