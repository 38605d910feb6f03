#include "app/paste_limit.h"

#include <cinttypes>
#include <cstdio>

#include "app/window_layout.h"
#include "platform/message_box.h"
#include "platform/paste_guard.h"

namespace tessavoid {

namespace {

void TellPasteWasCut(HWND, const PasteFit& fit) {
  char message[160];
  std::snprintf(message, sizeof message,
                "粘贴的文字太长，只粘贴了前 %" PRIu64 " 个字符（共 %" PRIu64 " 个）。", fit.chars,
                fit.total_chars);
  win::ShowUntitledMessage(message);
}

}  // namespace

void LimitPastes(HWND window) {
  for (const ControlSpec& entry : kControls) {
    if (IsEditKind(entry.kind)) win::GuardPastes(GetDlgItem(window, entry.id), &TellPasteWasCut);
  }
}

}  // namespace tessavoid
