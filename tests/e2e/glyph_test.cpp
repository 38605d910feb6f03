// The texts draw as characters, read off the screen: each label, each
// button, the four boxes with Latin letters and digits typed among the
// Chinese, a list generated from them, the caption with its Latin title, and
// a message box's text with its count, its caption and its button. Run
// under several locales, on whatever fonts the system has: where a Chinese
// font without Latin letters answers every request in GB2312_CHARSET (as
// Droid Sans Fallback does under Wine 8 and 10, of which Wine 8 then draws
// the letters and digits as boxes), the run says so. The tests run it with
// each font set that users have (tests/e2e/host/run-with-fonts).
//
// A font without the glyphs draws every character as the same empty box,
// an outline with nothing inside. So a text is split into its pieces of
// ink (lines apart by empty rows, pieces apart by empty columns), and none
// may be empty boxes: closed at the top and the bottom, with nothing but
// upright sides in between. None of the tool's characters is drawn so.
// And a text is cut where its control clips it: a centred text may not
// reach its control's top or bottom, the lines of a message not its
// bottom, and the vertical label must show its six characters apart and
// whole (text_ink.h); a font of tall lines pushes the last one out.
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "platform/chinese_font.h"
#include "platform/dpi.h"
#include "platform/scoped_win.h"
#include "scenarios.h"
#include "text_ink.h"
#include "wine_harness/harness.h"
#include "wine_harness/screen.h"

namespace e2e {

namespace {

using namespace tessavoid::ids;

// What the pieces of ink of a text are like.
struct Pieces {
  int count = 0;
  int boxes = 0;
  std::string where;  // the boxes' places, as "x,y wxh"
};

// A piece's bounds: empty boxes, one or several side by side, when it is at
// least 3 x 3, half as tall as its line (a small circle such as 。 is
// not) and a third as wide as tall, with square corners, closed along the top and the bottom, and in
// between (its outer quarters aside) nothing but blank columns and the
// boxes' upright sides (which may be drawn too light to count as ink),
// the sides thin beside the blank inside (a serifed I, large, is a thick
// stem between narrow blanks).
bool EmptyBoxes(const Ink& ink, const RECT& r, int line_height) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  // A box is at least a third as wide as it is tall; a full-width colon's
  // two square dots at 192 dpi, one above the other, are not.
  if (w < 3 || h < 3 || 2 * h < line_height || 3 * w < h) return false;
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
  int widest_blank = 0, widest_side = 0;
  for (int x = r.left; x < r.right;) {
    const bool inked = ink.At(x, r.top + my);
    const int start = x;
    while (x < r.right && ink.At(x, r.top + my) == inked) ++x;
    (inked ? widest_side : widest_blank) = std::max(inked ? widest_side : widest_blank, x - start);
  }
  return blank_column && widest_blank >= 2 * widest_side;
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
      if (EmptyBoxes(ink, piece, bottom - top)) {
        ++pieces.boxes;
        pieces.where += " " + std::to_string(piece.left) + "," + std::to_string(piece.top) + " " +
                        std::to_string(piece.right - piece.left) + "x" +
                        std::to_string(piece.bottom - piece.top);
      }
    }
  }
  return pieces;
}

// The edges of its area that a text must keep clear of, as a text drawn
// whole does: one that is cut there has ink up to the edge.
enum Edges : unsigned { kNoEdge = 0, kTopEdge = 1, kBottomEdge = 2 };

// The text in `area` of the screen draws as characters: there is ink, and
// none of its pieces is an empty box; and its ink keeps clear of `edges`.
// On failure the ink is printed, as the test saw it.
void CheckDrawsCharacters(const RECT& area, const std::string& what, unsigned edges = kNoEdge) {
  const Ink ink = InkOf(Capture(area));
  const Pieces pieces = PiecesOf(ink);
  bool ok = pieces.count > 0 && pieces.boxes == 0;
  CHECK_TRUE(ok, what + " draws as characters (" + std::to_string(pieces.boxes) + " of " +
                     std::to_string(pieces.count) + " pieces of ink are empty boxes" +
                     (pieces.where.empty() ? "" : ", at" + pieces.where) + ")");
  // A focus rectangle, a dotted line, is no text.
  auto edge_inked = [&](int y) {
    int inked = 0;
    bool dotted = true;
    for (int x = 0; x < ink.width; ++x) {
      inked += ink.At(x, y);
      if (x > 0 && ink.At(x, y) && ink.At(x - 1, y)) dotted = false;
    }
    return inked > 0 && !(dotted && 3 * inked >= ink.width);
  };
  if ((edges & kTopEdge) && ink.height > 0) {
    const bool clear = !edge_inked(0);
    CHECK_TRUE(clear, what + " is not cut at the top (no ink in its top row)");
    ok = ok && clear;
  }
  if ((edges & kBottomEdge) && ink.height > 0) {
    const bool clear = !edge_inked(ink.height - 1);
    CHECK_TRUE(clear, what + " is not cut at the bottom (no ink in its bottom row)");
    ok = ok && clear;
  }
  if (!ok) std::fputs(ink.Shown().c_str(), stdout);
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
  // Its lines go down from its top: a line that does not fit is cut at the bottom.
  CHECKED(CheckDrawsCharacters(area, what, kBottomEdge));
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
  CHECKED(CheckDrawsCharacters(area, what, kTopEdge | kBottomEdge));
}

int CALLBACK AddFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM to) {
  char utf8[4 * LF_FACESIZE] = {};
  WideCharToMultiByte(CP_UTF8, 0, font->lfFaceName, -1, utf8, sizeof utf8, nullptr, nullptr);
  auto& list = *reinterpret_cast<std::string*>(to);
  const std::string shown = std::string(" [") + utf8 + "]";
  if (utf8[0] != '@' && list.find(shown) == std::string::npos) list += shown;
  return 1;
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
  {
    const tessavoid::win::ScopedSelect stock(screen.get(), GetStockObject(DEFAULT_GUI_FONT));
    GetTextFaceW(screen.get(), LF_FACESIZE, face);
    WideCharToMultiByte(CP_UTF8, 0, face, -1, name, sizeof name, nullptr, nullptr);
    std::printf("The GUI font itself is %s here.\n", name);
  }
  // The faces of the font set, as the system offers them.
  std::string faces;
  LOGFONTW query = {};
  query.lfCharSet = GB2312_CHARSET;
  EnumFontFamiliesExW(screen.get(), &query, AddFaceName, reinterpret_cast<LPARAM>(&faces), 0);
  std::printf("Faces in GB2312_CHARSET:%s\n", faces.c_str());
}

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const wchar_t* face) {
  LOGFONTW query = {};
  query.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
  const tessavoid::win::ScopedWindowDc screen(nullptr, tessavoid::win::ScopedWindowDc::kClientArea);
  bool found = false;
  EnumFontFamiliesExW(screen.get(), &query, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The program's texts in the forms of simplified Chinese: where the font
// it draws in is a face of a family for several regions, it is the face for
// simplified Chinese. Read off the screen: characters of which Noto Sans
// CJK's faces for China and for Japan draw different forms, in a count box,
// stand as its SC face draws them rather than its JP face, wherever they
// are drawn by one of the two (in any other font the forms are its own).
void CheckSimplifiedForms(HWND box) {
  using tessavoid::win::ScopedFont;
  using tessavoid::win::ScopedSelect;
  const std::wstring text = L"\x76f4\x9aa8\x4ee4";  // 直骨令
  LOGFONTW stock = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
  if (!FaceInstalled(L"Noto Sans CJK SC") || !FaceInstalled(L"Noto Sans CJK JP")) {
    std::printf("Noto Sans CJK SC and JP are not both here: their forms are not compared.\n");
    return;
  }
  SetText(box, "直骨令");
  Settle(box, 200);
  const RECT area = ClientOnScreen(box);
  const int width = area.right - area.left, height = area.bottom - area.top;
  const auto at = static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, 0, 0));
  const int x = static_cast<short>(LOWORD(at)), y = static_cast<short>(HIWORD(at));
  const Ink shown = InkOf(Capture(area));
  auto unlike = [&](const wchar_t* face) {
    LOGFONTW logfont = stock;
    logfont.lfCharSet = GB2312_CHARSET;
    std::wcsncpy(logfont.lfFaceName, face, LF_FACESIZE - 1);
    const ScopedFont font(CreateFontIndirectW(&logfont));
    const Ink drawn = InkOf(Draw(width, height, [&](HDC memory, HDC) {
      RECT all = {0, 0, width, height};
      FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      const ScopedSelect selection(memory, font.get());
      SetBkMode(memory, TRANSPARENT);
      SetTextColor(memory, RGB(0, 0, 0));
      TextOutW(memory, x, y, text.c_str(), static_cast<int>(text.size()));
    }));
    int differing = 0;
    for (size_t i = 0; i < shown.mask.size(); ++i) differing += shown.mask[i] != drawn.mask[i];
    return differing;
  };
  const int sc = unlike(L"Noto Sans CJK SC"), jp = unlike(L"Noto Sans CJK JP");
  const auto inked = std::count(shown.mask.begin(), shown.mask.end(), true);
  if (4 * std::min(sc, jp) > inked) {
    std::printf("The count box draws in neither face of Noto Sans CJK (of %d pixels of ink, %d"
                " unlike SC, %d unlike JP): its forms are its own.\n", static_cast<int>(inked), sc, jp);
    return;
  }
  std::printf("The count box's %d pixels of ink: %d unlike Noto Sans CJK SC, %d unlike JP.\n",
              static_cast<int>(inked), sc, jp);
  CHECK_TRUE(sc < jp, "the count box draws the forms of simplified Chinese (pixels unlike SC: " +
                          std::to_string(sc) + ", unlike JP: " + std::to_string(jp) + ")");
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
  CHECKED(CheckMessageText(box, dpi, "the fatal-error box's text"));
  CHECKED(CheckMessageButton(box, dpi, "the fatal-error box's button"));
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
    bool centred;
  } kTexts[] = {
      {kCharacterSetLabel, "the character set's label", false},
      {kCharsLabel, "the characters label", true},
      {kCountLabel, "the count label", true},
      {kGenerateButton, "the generate button", true},
      {kRemoveDuplicatesButton, "the remove-duplicates button", true},
      {kCopyButton, "the copy button", true},
      {kForumButton, "the forum button", true},
      {kCharacterSetBox, "the character set box", false},
      {kCharsBox, "the characters box", false},
      {kCountBox, "the count box", false},
      {kNameList, "the generated list", false},
  };
  Settle(window, 300);
  const UINT dpi = tessavoid::win::WindowDpi(window);
  for (const auto& text : kTexts) {
    RECT area = ClientOnScreen(app.Control(text.id));
    // Inside a button's border and focus ring, where its caption is.
    if (IsButton(text.id)) InflateRect(&area, -tessavoid::win::Scale(3, dpi), -tessavoid::win::Scale(2, dpi));
    // A label's or button's text, centred in it, keeps clear of its top and
    // bottom; a box's text runs on past its edges.
    CHECKED(
        CheckDrawsCharacters(area, text.what, text.centred ? kTopEdge | kBottomEdge : kNoEdge));
  }
  // 自定义随机字, one under the other.
  CHECKED(CheckWholeColumn(ClientOnScreen(app.Control(kCharacterSetLabel)), 6,
                           "the character set's label"));

  CHECKED(CheckSimplifiedForms(app.Control(kCountBox)));

  // The program's title, mostly Latin, and a title of Chinese alone, drawn
  // by the same caption font.
  CHECKED(CheckDrawsCharacters(CaptionText(window), "the caption", kTopEdge | kBottomEdge));
  const std::string title = Text(window);
  SetText(window, "萌月天神心馨");
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  Settle(window, 300);
  CHECKED(CheckDrawsCharacters(CaptionText(window), "the caption in Chinese",
                               kTopEdge | kBottomEdge));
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
  CHECKED(CheckMessageText(box, dpi, "the message box's text"));
  CHECKED(CheckDrawsCharacters(CaptionText(box), "the message box's caption",
                               kTopEdge | kBottomEdge));
  CHECKED(CheckMessageButton(box, dpi, "the message box's button"));
  PressOk(box);
  CHECKED(CheckFatalBoxText(context, dpi));
}

}  // namespace e2e
