// The texts draw as characters, read off the screen: each label, each
// button, the four boxes with Latin letters and digits typed among the
// Chinese, a list generated from them, the caption with its Latin title, and
// a message box's text with its count, its caption and its button. Run
// under several locales, on whatever fonts the system has: where a Chinese
// font without Latin letters answers every request in GB2312_CHARSET (as
// Droid Sans Fallback does under Wine 8 and 10, of which Wine 8 then draws
// the letters and digits as boxes), the run says so.
//
// A font without the glyphs draws every character as the same empty box,
// an outline with nothing inside. So a text is split into its pieces of
// ink (lines apart by empty rows, pieces apart by empty columns), and none
// may be empty boxes: closed at the top and the bottom, with nothing but
// upright sides in between. None of the tool's characters is drawn so.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/chinese_font.h"
#include "platform/dpi.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "wine_harness/harness.h"
#include "wine_harness/screen.h"

namespace e2e {

namespace {

using namespace tessavoid::ids;

// Which pixels of a picture are ink: those that stand out from their row's
// background by more than a quarter of the most that any pixel does
// (antialiased strokes are lighter than the text's colour). The background
// is the row's last pixel: every text here starts at the left or is
// centred, so the right end of a row is free of it (and the skin's faces
// are graded from top to bottom, so a row is one colour).
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> mask;
  bool At(int x, int y) const { return mask[static_cast<size_t>(y) * width + x]; }
};

Ink InkOf(const Picture& picture) {
  Ink ink{picture.width, picture.height,
          std::vector<bool>(static_cast<size_t>(picture.width) * picture.height)};
  std::vector<int> distance(ink.mask.size());
  int strongest = 0;
  for (int y = 0; y < picture.height; ++y) {
    const DWORD background = picture.At(picture.width - 1, y);
    for (int x = 0; x < picture.width; ++x) {
      const int d = Distance(picture.At(x, y), background);
      distance[static_cast<size_t>(y) * picture.width + x] = d;
      strongest = std::max(strongest, d);
    }
  }
  for (size_t i = 0; i < distance.size(); ++i) ink.mask[i] = strongest > 0 && 4 * distance[i] > strongest;
  return ink;
}

// What the pieces of ink of a text are like.
struct Pieces {
  int count = 0;
  int boxes = 0;
};

// A piece's bounds: empty boxes, one or several side by side, when it is at
// least 3 x 3 and half as tall as its line (a small circle such as 。 is
// not), with square corners, closed along the top and the bottom, and in
// between (its outer quarters aside) nothing but blank columns and the
// boxes' upright sides (which may be drawn too light to count as ink).
bool EmptyBoxes(const Ink& ink, const RECT& r, int line_height) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w < 3 || h < 3 || 2 * h < line_height) return false;
  // An outline's corners are square, where a letter's (D, O) are rounded.
  if (!ink.At(r.left, r.top) || !ink.At(r.right - 1, r.top) || !ink.At(r.left, r.bottom - 1) ||
      !ink.At(r.right - 1, r.bottom - 1)) {
    return false;
  }
  const int mx = std::max(1, w / 4), my = std::max(1, h / 4);
  bool blank_column = false;
  for (int x = r.left + mx; x < r.right - mx; ++x) {
    if (!ink.At(x, r.top) || !ink.At(x, r.bottom - 1)) return false;
  }
  for (int x = r.left; x < r.right; ++x) {
    const bool inked = ink.At(x, r.top + my);
    for (int y = r.top + my; y < r.bottom - my; ++y) {
      if (ink.At(x, y) != inked) return false;
    }
    if (!inked && x >= r.left + mx && x < r.right - mx) blank_column = true;
  }
  return blank_column;
}

Pieces PiecesOf(const Ink& ink) {
  Pieces pieces;
  auto row_inked = [&](int y) {
    for (int x = 0; x < ink.width; ++x) if (ink.At(x, y)) return true;
    return false;
  };
  for (int y = 0; y < ink.height;) {
    if (!row_inked(y)) { ++y; continue; }
    const int top = y;
    while (y < ink.height && row_inked(y)) ++y;
    const int bottom = y;
    auto column_inked = [&](int x) {
      for (int yy = top; yy < bottom; ++yy) if (ink.At(x, yy)) return true;
      return false;
    };
    for (int x = 0; x < ink.width;) {
      if (!column_inked(x)) { ++x; continue; }
      const int left = x;
      while (x < ink.width && column_inked(x)) ++x;
      RECT piece = {left, bottom, x, top};  // shrunk to the piece's own rows
      for (int yy = top; yy < bottom; ++yy) {
        for (int xx = left; xx < x; ++xx) {
          if (!ink.At(xx, yy)) continue;
          piece.top = std::min<LONG>(piece.top, yy);
          piece.bottom = std::max<LONG>(piece.bottom, yy + 1);
        }
      }
      ++pieces.count;
      if (EmptyBoxes(ink, piece, bottom - top)) ++pieces.boxes;
    }
  }
  return pieces;
}

// The text in `area` of the screen draws as characters: there is ink, and
// none of its pieces is an empty box.
// On failure the ink is printed, as the test saw it.
void CheckDrawsCharacters(const RECT& area, const std::string& what) {
  const Ink ink = InkOf(Capture(area));
  const Pieces pieces = PiecesOf(ink);
  const bool ok = pieces.count > 0 && pieces.boxes == 0;
  CHECK_TRUE(ok, what + " draws as characters (" + std::to_string(pieces.boxes) + " of " +
                     std::to_string(pieces.count) + " pieces of ink are empty boxes)");
  if (ok) return;
  std::string rows;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) rows += ink.At(x, y) ? '#' : '.';
    rows += '\n';
  }
  std::fputs(rows.c_str(), stdout);
}

RECT ClientOnScreen(HWND control) {
  RECT r;
  GetClientRect(control, &r);
  MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

LRESULT HitAt(HWND window, int x, int y) {
  return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

// The caption's text: the caption row between the system menu icon and the
// caption buttons (whose glyphs are outlines of their own).
RECT CaptionText(HWND window) {
  RECT w, client = ClientOnScreen(window);
  GetWindowRect(window, &w);
  int y = (w.top + client.top) / 2;
  while (y < client.top && HitAt(window, w.left + (w.right - w.left) / 2, y) != HTCAPTION) ++y;
  int top = y, bottom = y;
  const int middle = w.left + (w.right - w.left) / 2;
  while (top > w.top && HitAt(window, middle, top - 1) == HTCAPTION) --top;
  while (bottom < client.top && HitAt(window, middle, bottom) == HTCAPTION) ++bottom;
  // The longest run of the row that is caption.
  int left = w.left, right = w.left;
  for (int x = w.left; x < w.right;) {
    if (HitAt(window, x, y) != HTCAPTION) { ++x; continue; }
    const int start = x;
    while (x < w.right && HitAt(window, x, y) == HTCAPTION) ++x;
    if (x - start > right - left) left = start, right = x;
  }
  return {left, top, right, bottom};
}

// The message box's text control: the static control with text.
HWND MessageText(HWND box) {
  for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
       child = FindWindowExW(box, child, L"Static", nullptr)) {
    if (!WideText(child).empty()) return child;
  }
  return nullptr;
}

// The message box's button with text, the one that closes it.
HWND MessageButton(HWND box) {
  for (HWND child = FindWindowExW(box, nullptr, L"Button", nullptr); child;
       child = FindWindowExW(box, child, L"Button", nullptr)) {
    if (IsWindowVisible(child) && !WideText(child).empty()) return child;
  }
  return nullptr;
}

bool IsButton(int id) {
  return id == kGenerateButton || id == kRemoveDuplicatesButton || id == kCopyButton ||
         id == kForumButton;
}

// The box's text fits a control of `width` x `height` in the message font
// with the glyphs of the program's texts, which the text has (a text laid
// out for a font of narrower glyphs would wrap out of sight).
bool FitsInMessageFont(HWND text, int width, int height) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  const LOGFONTW logfont = tessavoid::win::WithChineseGlyphs(metrics.lfMessageFont);
  const tessavoid::win::ScopedFont font(CreateFontIndirectW(&logfont));
  const tessavoid::win::ScopedWindowDc screen(nullptr, tessavoid::win::ScopedWindowDc::kClientArea);
  const tessavoid::win::ScopedSelect selection(screen.get(), font.get());
  const std::wstring shown = WideText(text);
  RECT need = {0, 0, width, 0};
  DrawTextW(screen.get(), shown.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  return need.right <= width && need.bottom <= height;
}

// The text of message box `box` draws as characters and fits its control.
void CheckMessageText(HWND box, UINT dpi, const std::string& what) {
  HWND message = MessageText(box);
  CHECK_TRUE(message != nullptr, what + ": the box has its text");
  if (!message) return;
  // The control is as wide as the text: the box's background beside it.
  RECT area = ClientOnScreen(message);
  const int width = area.right - area.left;
  area.right += tessavoid::win::Scale(4, dpi);
  CheckDrawsCharacters(area, what);
  // A text laid out too narrow for its characters wraps out of sight.
  CHECK_TRUE(FitsInMessageFont(message, width, area.bottom - area.top), what + " fits its control");
}

// The button of message box `box` draws its text as characters: 确定 in a
// Chinese locale or where the system's texts are Chinese, OK elsewhere.
void CheckMessageButton(HWND box, UINT dpi, const std::string& what) {
  HWND ok = MessageButton(box);
  CHECK_TRUE(ok != nullptr, what + ": the box has its button");
  if (!ok) return;
  RECT area = ClientOnScreen(ok);
  InflateRect(&area, -tessavoid::win::Scale(3, dpi), -tessavoid::win::Scale(2, dpi));
  CheckDrawsCharacters(area, what);
}

// Says what the system answers a request for its GUI font in
// GB2312_CHARSET with: a font that lacks Latin letters or digits is the
// case that the choice of fonts is for.
void ReportChineseFont() {
  LOGFONTW logfont = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logfont, &logfont);
  logfont.lfCharSet = GB2312_CHARSET;
  const tessavoid::win::ScopedFont font(CreateFontIndirectW(&logfont));
  const tessavoid::win::ScopedWindowDc screen(nullptr, tessavoid::win::ScopedWindowDc::kClientArea);
  const tessavoid::win::ScopedSelect selection(screen.get(), font.get());
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(screen.get(), LF_FACESIZE, face);
  const wchar_t latin[] = L"0123456789AZaz";
  WORD indices[std::size(latin) - 1];
  GetGlyphIndicesW(screen.get(), latin, static_cast<int>(std::size(indices)), indices,
                   GGI_MARK_NONEXISTING_GLYPHS);
  const bool lacks = std::count(std::begin(indices), std::end(indices), WORD{0xFFFF}) > 0;
  char name[4 * LF_FACESIZE] = {};
  WideCharToMultiByte(CP_UTF8, 0, face, -1, name, sizeof name, nullptr, nullptr);
  std::printf("The GUI font in GB2312_CHARSET is %s here, %s Latin letters and digits.\n", name,
              lacks ? "WITHOUT" : "with");
}

// The fatal error of an engine that does not load comes before any engine
// could dress a window: a copy of the program whose engine's place holds a
// directory. (The box's caption is the system's own there.)
void CheckFatalBoxText(const Context& context, UINT dpi) {
  const std::wstring folder = Folder(context.exe) + L"\\..\\no-engine";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\TessavoID.exe";
  CopyFileW(context.exe.c_str(), exe.c_str(), FALSE);
  CreateDirectoryW(EngineBeside(exe).c_str(), nullptr);
  App app(exe);
  HWND box = app.WaitMessageBox("错误");
  CHECK_TRUE(box != nullptr, "the fatal-error box of an engine that does not load opens");
  if (!box) return;
  Settle(box, 300);
  CheckMessageText(box, dpi, "the fatal-error box's text");
  CheckMessageButton(box, dpi, "the fatal-error box's button");
  PressOk(box);
  CHECK_EQ(app.WaitExit(), 0xFFFFFFFFu, "the fatal error ends the program");
}

}  // namespace

void GlyphScenario(const Context& context) {
  ReportChineseFont();
  App app(context.exe);
  HWND window = app.WaitWindow();
  CHECK_TRUE(window != nullptr, "the main window opens");
  if (!window) return;
  app.Activate();
  // Typed as a user types: Latin letters and digits among the characters.
  SetText(app.Control(kCharacterSetBox), "");
  const RECT set_box = ClientOnScreen(app.Control(kCharacterSetBox));
  ClickAt({(set_box.left + set_box.right) / 2, (set_box.top + set_box.bottom) / 2});
  Settle(window);
  TypeText(L"TessavoID 0123456789 \x840c\x6708 xyz");
  Settle(window);
  CHECK_EQ(WideText(app.Control(kCharacterSetBox)), L"TessavoID 0123456789 \x840c\x6708 xyz",
           "the character set box holds what was typed");
  SetText(app.Control(kCountBox), "12");
  SetText(app.Control(kCharsBox), "3");
  ClickAndWait(app.Control(kGenerateButton));
  CHECK_GE(Lines(Text(app.Control(kNameList))).size(), 12, "a list is generated");

  const struct {
    int id;
    const char* what;
  } kTexts[] = {
      {kCharacterSetLabel, "the character set's label"},
      {kCharsLabel, "the characters label"},
      {kCountLabel, "the count label"},
      {kGenerateButton, "the generate button"},
      {kRemoveDuplicatesButton, "the remove-duplicates button"},
      {kCopyButton, "the copy button"},
      {kForumButton, "the forum button"},
      {kCharacterSetBox, "the character set box"},
      {kCharsBox, "the characters box"},
      {kCountBox, "the count box"},
      {kNameList, "the generated list"},
  };
  Settle(window, 300);
  const UINT dpi = tessavoid::win::WindowDpi(window);
  for (const auto& text : kTexts) {
    RECT area = ClientOnScreen(app.Control(text.id));
    // Inside a button's border and focus ring, where its caption is.
    if (IsButton(text.id)) InflateRect(&area, -tessavoid::win::Scale(3, dpi), -tessavoid::win::Scale(2, dpi));
    CheckDrawsCharacters(area, text.what);
  }

  // The program's title, mostly Latin, and a title of Chinese alone, drawn
  // by the same caption font.
  CheckDrawsCharacters(CaptionText(window), "the caption");
  const std::string title = Text(window);
  SetText(window, "萌月天神心馨");
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  Settle(window, 300);
  CheckDrawsCharacters(CaptionText(window), "the caption in Chinese");
  SetText(window, title);

  // The longest message, with a count among the characters: empty lines
  // up to the list's 1 MiB, 524,288 of them.
  SetText(app.Control(kCountBox), "2147483647");
  SetText(app.Control(kCharsBox), "0");
  Click(app.Control(kGenerateButton));
  HWND box = app.WaitMessageBox("信息：");
  CHECK_TRUE(box != nullptr, "the limit's message box opens");
  if (!box) return;
  Settle(box, 300);
  CHECK_NE(MessageBoxText(box).find("只生成了前 "), std::string::npos,
           "the message tells the count: " + MessageBoxText(box));
  CheckMessageText(box, dpi, "the message box's text");
  CheckDrawsCharacters(CaptionText(box), "the message box's caption");
  CheckMessageButton(box, dpi, "the message box's button");
  PressOk(box);
  CheckFatalBoxText(context, dpi);
}

}  // namespace e2e
