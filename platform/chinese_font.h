// Fonts that draw this program's texts. Every text of the program is
// Chinese (GBK, code page 936), with Latin letters and digits among it, but
// the fonts the system offers, the default GUI font, the caption font and
// the message font, are made for the user's locale: outside a Chinese one
// they are Latin fonts without a single Chinese glyph, and every character
// draws as an empty box (under Wine also slowly, as each missing glyph is
// looked for elsewhere). Asked for in GB2312_CHARSET, the same face and size
// usually comes from a font that has the characters, but not always with
// the Latin letters and digits: a system may answer every such request with
// a Chinese font that has none (Wine with Droid Sans Fallback installed).
//
// So a font is judged by the glyphs of the font that it is realised as: the
// characters of text/glyph_sample.h, looked up with GetGlyphIndicesW. A
// font that has them all is kept exactly as it is, so a system whose fonts
// draw the texts draws as it always did. Otherwise the same face in
// GB2312_CHARSET, and then each installed face of that character set by its
// own name (proportional faces first), until one has them all; where none
// has, the one that lacks the fewest. But a family of faces for several
// regions (Noto Sans CJK SC, JP, KR, TC, HK) draws many characters in each
// region's own form, and the texts are simplified Chinese: of the faces by
// name, those for simplified Chinese come first and those for other regions
// last (text/face_region.h), and a font that has every glyph but is
// realised as a face for another region (Noto Sans CJK JP, which Wine gives
// for the GUI font where Noto Sans CJK is the only font) makes way for a
// face for simplified Chinese that has them too. The choice is made once for
// each font asked for and kept for the life of the module, in fixed
// storage (a message box may come when memory has run out). Header only,
// so that the program, its tools and the skin engine share it.
#pragma once

#include <windows.h>

#include <cwchar>
#include <utility>

#include "platform/scoped_win.h"
#include "text/face_region.h"
#include "text/glyph_sample.h"

namespace tessavoid::win {

namespace chinese_font_detail {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the sample is UTF-16, as the system's text is");

// How many characters of the sample the font selected into `dc` lacks, or
// -1 when the system cannot tell.
inline int MissingGlyphs(HDC dc) {
  WORD indices[kGlyphSampleLength];
  if (GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(kGlyphSample), kGlyphSampleLength,
                       indices, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return -1;
  }
  int missing = 0;
  for (const WORD index : indices) missing += index == 0xFFFF;
  return missing;
}

// The same of `font` as the system realises it.
inline int MissingGlyphs(HDC dc, const LOGFONTW& font) {
  const ScopedFont made(CreateFontIndirectW(&font));
  if (!made) return -1;
  const ScopedSelect selection(dc, made.get());
  return MissingGlyphs(dc);
}

// Whether the font covers code page 936 by its own account, which is what
// is left to go by where its glyphs cannot be looked up.
inline bool CoversChinese(HDC dc, const LOGFONTW& font) {
  const ScopedFont made(CreateFontIndirectW(&font));
  FONTSIGNATURE signature = {};
  if (made) {
    const ScopedSelect selection(dc, made.get());
    GetTextCharsetInfo(dc, &signature, 0);
  }
  return (signature.fsCsb[0] & FS_CHINESESIMP) != 0;
}

inline bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth &&
         a.lfEscapement == b.lfEscapement && a.lfOrientation == b.lfOrientation &&
         a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
         a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
         a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
         std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

inline void SetFace(LOGFONTW& font, const wchar_t* face) {
  std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  font.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

// The installed faces of GB2312_CHARSET, each once, without the vertical
// ones (named with a leading @); proportional faces first.
struct Faces {
  static constexpr int kMax = 64;
  wchar_t names[kMax][LF_FACESIZE];
  bool proportional[kMax];
  int count = 0;
};

inline int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM to) {
  Faces& faces = *reinterpret_cast<Faces*>(to);
  if (font->lfFaceName[0] == L'@' || font->lfFaceName[0] == L'\0') return 1;
  for (int i = 0; i < faces.count; ++i) {
    if (std::wcsncmp(faces.names[i], font->lfFaceName, LF_FACESIZE) == 0) return 1;
  }
  if (faces.count == Faces::kMax) return 0;
  std::wcsncpy(faces.names[faces.count], font->lfFaceName, LF_FACESIZE - 1);
  faces.names[faces.count][LF_FACESIZE - 1] = L'\0';
  faces.proportional[faces.count] = (font->lfPitchAndFamily & 3) != FIXED_PITCH;
  ++faces.count;
  return 1;
}

// The region of the face that `font` is realised as.
inline Region RealisedRegion(HDC dc, const LOGFONTW& font) {
  const ScopedFont made(CreateFontIndirectW(&font));
  if (!made) return Region::kUnmarked;
  const ScopedSelect selection(dc, made.get());
  wchar_t face[LF_FACESIZE] = {};
  if (!GetTextFaceW(dc, LF_FACESIZE, face)) return Region::kUnmarked;
  return RegionOf(face);
}

// The font to make in place of `asked`, by the rules at the top.
inline LOGFONTW Choose(const LOGFONTW& asked) {
  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  if (!screen) return asked;
  const HDC dc = screen.get();
  const int given_missing = MissingGlyphs(dc, asked);
  LOGFONTW chinese = asked;
  chinese.lfCharSet = GB2312_CHARSET;
  if (given_missing < 0) return CoversChinese(dc, asked) ? asked : chinese;

  // The installed faces by name, proportional ones first, of each the ones
  // for simplified Chinese first and those for other regions last; where
  // `simplified_only`, only the first. Each is offered to `take` until it
  // takes one.
  Faces faces;
  bool listed = false;
  auto by_name = [&](bool simplified_only, auto take) {
    if (!listed) {
      LOGFONTW query = {};
      query.lfCharSet = GB2312_CHARSET;
      EnumFontFamiliesExW(dc, &query, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
      listed = true;
    }
    for (const bool proportional : {true, false}) {
      for (const Region region : {Region::kSimplified, Region::kUnmarked, Region::kOther}) {
        if (simplified_only && region != Region::kSimplified) break;
        for (int i = 0; i < faces.count; ++i) {
          if (faces.proportional[i] != proportional || RegionOf(faces.names[i]) != region) continue;
          LOGFONTW named = chinese;
          SetFace(named, faces.names[i]);
          if (take(named)) return;
        }
      }
    }
  };
  // `font`, which has every glyph; or where it is made for another region,
  // a face for simplified Chinese that has every glyph too.
  auto simplified = [&](const LOGFONTW& font) {
    LOGFONTW chosen = font;
    if (RealisedRegion(dc, font) != Region::kOther) return chosen;
    by_name(true, [&](const LOGFONTW& named) {
      if (MissingGlyphs(dc, named) != 0) return false;
      chosen = named;
      return true;
    });
    return chosen;
  };
  if (given_missing == 0) return simplified(asked);

  LOGFONTW best = asked;
  int best_missing = given_missing;
  auto consider = [&](const LOGFONTW& font) {
    const int missing = MissingGlyphs(dc, font);
    if (missing < 0 || missing >= best_missing) return false;
    best = font;
    best_missing = missing;
    return missing == 0;
  };
  if (asked.lfCharSet != GB2312_CHARSET && consider(chinese)) return simplified(chinese);
  by_name(false, consider);
  return best;
}

// The choices made so far, each font asked for with the font chosen for it.
struct Choices {
  static constexpr int kMax = 32;
  SRWLOCK lock = SRWLOCK_INIT;
  LOGFONTW asked[kMax];
  LOGFONTW chosen[kMax];
  int count = 0;
};

inline Choices& TheChoices() {
  static Choices choices;
  return choices;
}

}  // namespace chinese_font_detail

// `font`, or where it lacks glyphs of the program's texts, a font like it
// that has them: the same face in GB2312_CHARSET or another installed face,
// of the same size and weight.
inline LOGFONTW WithChineseGlyphs(const LOGFONTW& font) {
  using namespace chinese_font_detail;
  Choices& choices = TheChoices();
  AcquireSRWLockShared(&choices.lock);
  for (int i = 0; i < choices.count; ++i) {
    if (!SameFont(choices.asked[i], font)) continue;
    const LOGFONTW chosen = choices.chosen[i];
    ReleaseSRWLockShared(&choices.lock);
    return chosen;
  }
  ReleaseSRWLockShared(&choices.lock);
  const LOGFONTW chosen = Choose(font);
  AcquireSRWLockExclusive(&choices.lock);
  bool known = false;
  for (int i = 0; i < choices.count && !known; ++i) known = SameFont(choices.asked[i], font);
  if (!known && choices.count < Choices::kMax) {
    choices.asked[choices.count] = font;
    choices.chosen[choices.count] = chosen;
    ++choices.count;
  }
  ReleaseSRWLockExclusive(&choices.lock);
  return chosen;
}

// `given`, or, where it lacks glyphs of the program's texts, a font like it
// that has them, which `made` then keeps.
inline HFONT FontWithChineseGlyphs(HFONT given, ScopedFont& made) {
  LOGFONTW logfont = {};
  if (!given || !GetObjectW(given, sizeof logfont, &logfont)) return given;
  const LOGFONTW chosen = WithChineseGlyphs(logfont);
  if (chinese_font_detail::SameFont(chosen, logfont)) return given;
  ScopedFont font(CreateFontIndirectW(&chosen));
  if (!font) return given;
  made = std::move(font);
  return made.get();
}

// The default GUI font with the glyphs of the program's texts: the stock
// font itself where it has them, else one made once and kept for the life
// of the process, as a stock font is.
inline HFONT GuiFont() {
  static const HFONT font = [] {
    ScopedFont made;
    const HFONT chosen =
        FontWithChineseGlyphs(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), made);
    made.Detach();
    return chosen;
  }();
  return font;
}

// The font that `control` draws its text in: the one it was given, or,
// where it has none, the default GUI font with the glyphs of the program's
// texts.
inline HFONT ControlFont(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return font ? font : GuiFont();
}

}  // namespace tessavoid::win
