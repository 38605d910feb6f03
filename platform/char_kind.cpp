/*
 * Looks up the unit's GBK bytes and classifies those only when they exist.
 */
#include "platform/char_kind.h"

#include "platform/gbk.h"

namespace tessavoid::win {

CharKind KindOfUnit(char16_t unit) {
  const GbkForm form = GbkFormOf(unit);
  return form.exists ? KindOfGbk(form.lead, form.trail) : CharKind::kRare;
}

}  // namespace tessavoid::win
