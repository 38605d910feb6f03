// The plain box's process: one edit box made like the program's list box
// (the common controls' edit class by the program's manifest, the list
// box's styles and size, the default GUI font with the Chinese glyphs, no
// text limit), alone on a plain window of its own, in a process that does
// nothing else and runs no second thread. bench-box sets a list into it
// from outside, as into the program's box. None of the program's window
// code is used: what the program's window has is written out here.
//
// Usage: bench_plain_box.exe [PIECE[,PIECE...]]
// Each PIECE adds one thing of the program's process to the plain one, to
// find out what a WM_SETTEXT into the box pays for it:
//   frame     the box on a captioned window of the program's style and
//             size, at its place in the program's table
//   unicode   that window's procedure a Unicode one, in a Unicode class
//             (the floor's own is ANSI, DefWindowProcA)
//   siblings  the ten other controls of the program's window, its labels,
//             buttons and boxes, with their styles, places and texts
//   set       the set box holding the program's built-in characters
//   ctlcolor  the window answering WM_CTLCOLOREDIT with a white brush
//   drawitem  the labels drawn by the window (WM_DRAWITEM)
//   clip      WS_CLIPCHILDREN on the window
//   active    the window shown active and in the foreground
//   ole       OleInitialize before the window
//   inet      the version page read once through the program's own HTTP
//             read, which runs it on a thread of its own
//   thread    one thread started and joined, doing nothing
//   owndc     the edit class with a DC of each window's own (CS_OWNDC)
//   quality   the box's font asked for with ANTIALIASED_QUALITY
//   at=X:Y    the window's top left there (0:500 by default)
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <string_view>

#include "app/control_table.h"
#include "online/page_addresses.h"
#include "platform/chinese_font.h"
#include "platform/gbk.h"
#include "platform/http_read.h"

namespace {

using namespace tessavoid;

struct Pieces {
  bool frame, unicode, siblings, set, ctlcolor, drawitem, clip, active, ole, inet, thread, owndc,
      quality;
  int x = 0, y = 500;
};
Pieces g_pieces = {};

struct PieceName {
  const wchar_t* name;
  bool Pieces::*flag;
};
constexpr PieceName kPieceNames[] = {
    {L"frame", &Pieces::frame},       {L"unicode", &Pieces::unicode},
    {L"siblings", &Pieces::siblings}, {L"set", &Pieces::set},
    {L"ctlcolor", &Pieces::ctlcolor}, {L"drawitem", &Pieces::drawitem},
    {L"clip", &Pieces::clip},         {L"active", &Pieces::active},
    {L"ole", &Pieces::ole},           {L"inet", &Pieces::inet},
    {L"thread", &Pieces::thread},     {L"owndc", &Pieces::owndc},
    {L"quality", &Pieces::quality},
};

constexpr wchar_t kClass[] = L"TessavoIDPlainBox";

// The program's styles, as its window has them.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

DWORD StyleOf(ControlKind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::kMultiLineEdit:
      return kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    case ControlKind::kSingleLineEdit:
      return kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    case ControlKind::kLabel:
    case ControlKind::kColumnLabel:
      return kChild | SS_OWNERDRAW;
    case ControlKind::kPushButton:
      return kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
  }
  return kChild;
}

const wchar_t* ClassNameOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kMultiLineEdit:
    case ControlKind::kSingleLineEdit:
      return L"EDIT";
    case ControlKind::kPushButton:
      return L"BUTTON";
    default:
      return L"STATIC";
  }
}

HFONT BoxFont() {
  if (!g_pieces.quality) return win::GuiFont();
  static const HFONT font = [] {
    LOGFONTW lf = {};
    GetObjectW(win::GuiFont(), sizeof lf, &lf);
    lf.lfQuality = ANTIALIASED_QUALITY;
    return CreateFontIndirectW(&lf);
  }();
  return font;
}

// The edit class with CS_OWNDC, set before any box is made.
void GiveEditsOwnDc() {
  HWND probe = CreateWindowExW(0, L"EDIT", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                               nullptr);
  SetClassLongPtrW(probe, GCL_STYLE, GetClassLongPtrW(probe, GCL_STYLE) | CS_OWNDC);
  DestroyWindow(probe);
}

HWND MakeControl(HWND parent, const ControlSpec& entry, int left, int top) {
  const bool edit = IsEditKind(entry.kind);
  const std::wstring text =
      entry.id == ids::kCharacterSetBox && !g_pieces.set ? L"" : win::ToWide(entry.text);
  HWND control = CreateWindowExW(
      edit ? WS_EX_CLIENTEDGE : 0, ClassNameOf(entry.kind), text.c_str(), StyleOf(entry.kind),
      left, top, entry.width, entry.height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), nullptr, nullptr);
  if (edit) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
  const HFONT font = edit ? BoxFont() : win::GuiFont();
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void DrawPlainLabel(const DRAWITEMSTRUCT& item) {
  wchar_t text[64] = {};
  GetWindowTextW(item.hwndItem, text, 64);
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_3DFACE));
  SetBkMode(item.hDC, TRANSPARENT);
  RECT r = item.rcItem;
  DrawTextW(item.hDC, text, -1, &r, DT_LEFT | DT_WORDBREAK);
}

// The window's own answers; false for what goes to the default procedure.
bool Answer(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == WM_CTLCOLOREDIT && g_pieces.ctlcolor) {
    SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 0));
    SetBkColor(reinterpret_cast<HDC>(wparam), RGB(255, 255, 255));
    result = reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    return true;
  }
  if (message == WM_DRAWITEM && g_pieces.drawitem) {
    DrawPlainLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    result = TRUE;
    return true;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    result = 0;
    return true;
  }
  return false;
}

LRESULT CALLBACK ProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result;
  return Answer(message, wparam, lparam, result) ? result
                                                 : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK ProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result;
  return Answer(message, wparam, lparam, result) ? result
                                                 : DefWindowProcA(window, message, wparam, lparam);
}

bool RegisterHostClass(HINSTANCE instance) {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HBRUSH face = GetSysColorBrush(COLOR_3DFACE);
  if (g_pieces.unicode) {
    WNDCLASSEXW cls = {};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = ProcW;
    cls.hInstance = instance;
    cls.hCursor = arrow;
    cls.hbrBackground = face;
    cls.lpszClassName = kClass;
    return RegisterClassExW(&cls) != 0;
  }
  WNDCLASSEXA cls = {};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = ProcA;
  cls.hInstance = instance;
  cls.hCursor = arrow;
  cls.hbrBackground = face;
  cls.lpszClassName = "TessavoIDPlainBox";
  return RegisterClassExA(&cls) != 0;
}

void ReadPieces() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; argv && i < argc; ++i) {
    const std::wstring list = L"," + std::wstring(argv[i]) + L",";
    for (const PieceName& piece : kPieceNames) {
      if (list.find(L"," + std::wstring(piece.name) + L",") != std::wstring::npos) {
        g_pieces.*piece.flag = true;
      }
    }
    const size_t at = list.find(L",at=");
    if (at != std::wstring::npos) {
      swscanf(list.c_str() + at + 4, L"%d:%d", &g_pieces.x, &g_pieces.y);
    }
  }
  LocalFree(argv);
}

DWORD WINAPI Nothing(void*) { return 0; }

void RunPieces() {
  if (g_pieces.ole) OleInitialize(nullptr);
  if (g_pieces.inet) {
    win::HttpRead(kVersionPageUrl, [](std::string_view) { return false; }, 20000);
  }
  if (g_pieces.thread) {
    HANDLE thread = CreateThread(nullptr, 0, Nothing, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
  if (g_pieces.owndc) GiveEditsOwnDc();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  ReadPieces();
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  RunPieces();
  if (!RegisterHostClass(instance)) return 1;

  const ControlSpec& list = kControls[0];
  static_assert(kControls[0].id == ids::kNameList, "the list box comes first");
  const bool frame = g_pieces.frame;
  const DWORD style = (frame ? kWindowStyle : WS_POPUP) | (g_pieces.clip ? WS_CLIPCHILDREN : 0);
  const int width = frame ? kMainWindowSpec.width : list.width;
  const int height = frame ? kMainWindowSpec.height : list.height;
  HWND window = CreateWindowExW(0, kClass, L"plain box", style, g_pieces.x, g_pieces.y, width,
                                height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  for (const ControlSpec& entry : kControls) {
    if (entry.id == ids::kNameList) {
      MakeControl(window, entry, frame ? entry.left : 0, frame ? entry.top : 0);
    } else if (g_pieces.siblings) {
      MakeControl(window, entry, entry.left, entry.top);
    }
  }
  if (g_pieces.active) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
  } else {
    ShowWindow(window, SW_SHOWNOACTIVATE);
  }

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (g_pieces.ole) OleUninitialize();
  return 0;
}
