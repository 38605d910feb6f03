#include "app/label_drawing.h"

#include "app/control_table.h"
#include "skin_shared/label_paint.h"

namespace tessavoid {

void DrawLabel(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_STATIC || !FindControlSpec(static_cast<int>(item.CtlID))) return;
  win::PaintLabel(item, GetSysColorBrush(COLOR_3DFACE), RGB(0, 0, 0));
}

}  // namespace tessavoid
