// The start-up floor: a program that does only the work that TessavoID's
// start-up cannot do without, in the same order, and then waits for input
// like it. OLE is initialised; the main window is created hidden with its
// eleven controls, plain (owner-drawn labels drawn as the program draws
// them); the skin engine beside the executable is loaded but not attached;
// the version page is read once, through the program's own HTTP read with
// its address; then the window is shown and activated. Closing it ends the
// process.
//
// Usage: bench_startup_floor.exe [STEP...]
// Each STEP adds one piece of the program's own start-up to the floor, to
// find out what it costs:
//   attach   hand built-in skin 33 to the engine, as the program does
//   icon     the program's icon on the window class
//   restrict limit the library search as the program does
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/control_table.h"
#include "app/label_drawing.h"
#include "app/window_build.h"
#include "online/page_addresses.h"
#include "platform/dpi.h"
#include "platform/http_read.h"
#include "platform/library.h"
#include "skin_loader/engine_loader.h"
#include "skin_loader/skin_table.h"

namespace {

using namespace tessavoid;

struct Steps {
  bool attach = false;
  bool icon = false;
  bool restrict = false;
};
Steps g_steps;

// The program's own loading of the engine; attached, through the program's
// call, only with the step.
void LoadEngine() {
  if (LoadSkinEngine() || !g_steps.attach) return;
  const BuiltInSkin& skin = kSkinTable[kSkinCount - 1];
  AttachSkin(skin.bytes, skin.size);
}

void ReadVersionPage() {
  bool found = false;
  win::HttpRead(
      kVersionPageUrl,
      [&](std::string_view piece) { return found = found || !piece.empty(), false; }, 20000);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE: {
      const auto& create = *reinterpret_cast<const CREATESTRUCTW*>(lparam);
      if (!CreateControls(window, create.hInstance, win::WindowDpi(window), nullptr)) return -1;
      LoadEngine();
      ReadVersionPage();
      return 0;
    }
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

void ReadSteps() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; argv && i < argc; ++i) {
    const std::wstring step = argv[i];
    g_steps.attach |= step == L"attach";
    g_steps.icon |= step == L"icon";
    g_steps.restrict |= step == L"restrict";
  }
  LocalFree(argv);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  ReadSteps();
  if (g_steps.restrict) win::RestrictLibrarySearch();
  OleInitialize(nullptr);

  HWND window =
      BuildMainWindow(instance, FloorProc, g_steps.icon ? LoadAppIcon(instance) : nullptr);
  if (!window) return 1;
  ShowMainWindow(window);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  OleUninitialize();
  return 0;
}
