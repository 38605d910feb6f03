// How well the list's cost models know a character of a Unicode text.
#pragma once

#include "common/piece_plan.h"

namespace tessavoid::win {

// The kind of `unit` by its GBK form (KindOfGbk); a character GBK lacks and
// either half of a surrogate pair are rare.
CharKind KindOfUnit(char16_t unit);

}  // namespace tessavoid::win
