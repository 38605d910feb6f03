// Shows the main window's layout dressed in one compiled skin, for the
// screenshots of all the skins: skin_preview.exe SKIN.she
// Loads the skin engine from its own folder, as the program does.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <vector>

#include "app/control_table.h"
#include "app/label_drawing.h"
#include "app/window_build.h"
#include "platform/dpi.h"
#include "platform/edit_box.h"
#include "platform/scoped_win.h"
#include "platform/window_geometry.h"
#include "resources/resource_ids.h"
#include "skin_loader/engine_loader.h"

namespace {

using namespace tessavoid;

LRESULT CALLBACK PreviewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

std::vector<unsigned char> ReadFileBytes(const wchar_t* path) {
  std::vector<unsigned char> bytes;
  if (FILE* f = _wfopen(path, L"rb")) {
    unsigned char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
  }
  return bytes;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc < 2) return 2;
  const std::vector<unsigned char> skin = ReadFileBytes(argv[1]);

  // Held until the window is gone, at the end of the program.
  const win::ScopedIcon icon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, 16, 16, 0)));
  // Created for the screen's dpi, then laid out for the window's own.
  HWND window = BuildMainWindow(instance, PreviewProc, icon.get());
  if (!window) return 1;
  const UINT dpi = win::WindowDpi(window);
  win::MoveWindowTo(window, MainWindowRect(dpi));
  const win::ScopedFont font = MakeControlFont(dpi);
  CreateControls(window, instance, dpi, font.get());
  win::WriteEditText(GetDlgItem(window, ids::kCountBox), "5");
  win::WriteEditText(GetDlgItem(window, ids::kCharsBox), "2");
  win::WriteEditText(GetDlgItem(window, ids::kNameList),
                     "萌月\r\n雪凝\r\n夜玲\r\n心馨\r\n紫璇\r\n");

  // Without an engine the layout shows plain.
  AttachSkin(skin.data(), skin.size());

  ShowMainWindow(window);
  SetFocus(GetDlgItem(window, ids::kGenerateButton));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
