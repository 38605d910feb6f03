// The engine's one export. From the call on, the calling thread's windows,
// those that exist and those created later (message boxes among them), are
// drawn in the given skin.
#include <windows.h>

#include <memory>
#include <optional>

#include "skin_engine/dress.h"
#include "skin_engine/theme.h"
#include "platform/window_geometry.h"
#include "skin_shared/engine_interface.h"
#include "skin_shared/skin_format.h"

namespace tessavoid::engine {

namespace {

HHOOK g_cbt_hook = nullptr;

LRESULT CALLBACK CbtProc(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND) Dress(reinterpret_cast<HWND>(wp));
  return CallNextHookEx(g_cbt_hook, code, wp, lp);
}

BOOL CALLBACK DressChild(HWND child, LPARAM) {
  Dress(child);
  return TRUE;
}

BOOL CALLBACK DressThreadWindow(HWND window, LPARAM) {
  Dress(window);
  EnumChildWindows(window, DressChild, 0);
  // A dressed frame measures its borders itself from now on.
  tessavoid::win::RecalculateFrame(window);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return TRUE;
}

// Windows may outlive the program's hold on this library (it may unload it
// at exit while its window still exists), so the library keeps itself
// loaded once it has hooks and subclasses in place.
void PinModule() {
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&CbtProc), &self);
}

}  // namespace

}  // namespace tessavoid::engine

// skin, size: the skin's bytes (the engine copies what it needs and keeps no
// pointer to them). The text and the three integers are reserved. Returns 1
// when the skin was attached, 0 when it was missing or malformed; the
// windows then stay as they were.
// Its name is the one the program looks up (skin_shared/engine_interface.h).
extern "C" __declspec(dllexport) int __stdcall TESSAVOID_ATTACH_EXPORT(const unsigned char* skin,
                                                                       int size,
                                                                       const char* reserved_text,
                                                                       int reserved1, int reserved2,
                                                                       int reserved3) {
  (void)reserved_text, (void)reserved1, (void)reserved2, (void)reserved3;
  using namespace tessavoid::engine;
  if (!skin || size <= 0) return 0;
  const std::optional<tessavoid::skin::Skin> parsed =
      tessavoid::skin::Parse(skin, static_cast<size_t>(size));
  if (!parsed) return 0;

  SetCurrentTheme(std::make_unique<Theme>(*parsed));
  PinModule();
  if (!g_cbt_hook) {
    g_cbt_hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
  }
  EnumThreadWindows(GetCurrentThreadId(), DressThreadWindow, 0);
  return 1;
}
