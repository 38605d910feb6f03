/*
 * Looks a control's id up in one constant table and runs the first matching handler before
 * returning; an id without an entry runs nothing and gives false.
 */
#include "app/event_bindings.h"

#include "app/control_table.h"
#include "app/copy_list.h"
#include "app/generate_list.h"
#include "app/remove_duplicate_lines.h"
#include "online/forum_link.h"

namespace tessavoid {

namespace {

struct ClickBinding {
  int control_id;
  void (*handler)(HWND window);
};

// The captureless lambda converts to the handler's pointer type and drops the window, which
// OpenForumPage does not take.
const ClickBinding kClickBindings[] = {
    {ids::kGenerateButton, &GenerateList},
    {ids::kRemoveDuplicatesButton, &RemoveDuplicateLines},
    {ids::kCopyButton, &CopyListToClipboard},
    {ids::kForumButton, [](HWND) { OpenForumPage(); }},
};

}  // namespace

bool RunClickHandler(HWND window, int control_id) {
  for (const ClickBinding& binding : kClickBindings) {
    if (binding.control_id == control_id) {
      binding.handler(window);
      return true;
    }
  }
  return false;
}

}  // namespace tessavoid
