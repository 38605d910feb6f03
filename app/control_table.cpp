// The table of controls checked as it compiles (every id its own, every tab
// position held once), and a control's entry found by its id.
#include "app/control_table.h"

namespace tessavoid {

namespace {

constexpr bool IdsUnique() {
  for (size_t i = 0; i < kControlCount; ++i) {
    for (size_t j = i + 1; j < kControlCount; ++j) {
      if (kControls[i].id == kControls[j].id) return false;
    }
  }
  return true;
}
static_assert(IdsUnique(), "every control of kControls has an id of its own");

constexpr bool EachTabPositionOnce() {
  for (const ControlSpec& entry : kControls) {
    if (entry.tab_position < 0 || entry.tab_position > kTabPositions) return false;
  }
  for (int position = 1; position <= kTabPositions; ++position) {
    int holders = 0;
    for (const ControlSpec& entry : kControls) holders += entry.tab_position == position;
    if (holders != 1) return false;
  }
  return true;
}
static_assert(EachTabPositionOnce(), "each tab position of kControls is held by one control");

}  // namespace

const ControlSpec* FindControlSpec(int id) {
  for (const ControlSpec& entry : kControls) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace tessavoid
