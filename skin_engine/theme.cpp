#include "skin_engine/theme.h"

#include <atomic>
#include <string>

#include "platform/chinese_font.h"
#include "platform/dpi.h"

namespace tessavoid::engine {

namespace {

std::unique_ptr<Theme> g_theme;

std::wstring FromUtf8(const std::string& text) {
  std::wstring out(text.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    out.data(), static_cast<int>(out.size()));
  out.resize(n > 0 ? n : 0);
  return out;
}

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query = {};
  query.lfCharSet = DEFAULT_CHARSET;
  face.copy(query.lfFaceName, face.size());
  bool found = false;
  const tessavoid::win::ScopedWindowDc screen(nullptr, tessavoid::win::ScopedWindowDc::kClientArea);
  EnumFontFamiliesExW(screen.get(), &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The system's caption font at `dpi`.
LOGFONTW SystemCaptionFont(UINT dpi) {
  using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto for_dpi =
      tessavoid::win::SystemFunction<SystemParametersInfoForDpiFunction>(
          L"user32.dll", "SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (for_dpi && for_dpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
    return metrics.lfCaptionFont;
  }
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfCaptionFont;
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi),
                         static_cast<int>(tessavoid::win::ScreenDpi()));
  return font;
}

// The skin's face when it names one that is installed, else empty.
std::wstring InstalledFace(const tessavoid::skin::Skin& skin) {
  if (!skin.font) return {};
  std::wstring face = FromUtf8(skin.font->face);
  return FaceInstalled(face) ? face : std::wstring();
}

uint64_t NextSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

COLORREF Colour(const tessavoid::skin::Rgb& c) { return RGB(c.r, c.g, c.b); }

Theme::Theme(const tessavoid::skin::Skin& skin)
    : skin_(skin),
      serial_(NextSerial()),
      window_brush_(CreateSolidBrush(Colour(skin.window))),
      edit_brush_(CreateSolidBrush(Colour(skin.edit_back))),
      caption_face_(InstalledFace(skin)) {}

// The system's caption font at `dpi`, in the skin's face when it is
// installed, and at the skin's size (scaled from 96 dpi) and weight when it
// names them; or, where that lacks glyphs of the program's texts, a font
// like it that has them (platform/chinese_font.h).
HFONT Theme::caption_font(UINT dpi) const {
  auto& font = caption_fonts_[dpi];
  if (font) return font.get();
  LOGFONTW logfont = SystemCaptionFont(dpi);
  if (skin_.font) {
    logfont.lfHeight = -tessavoid::win::Scale(skin_.font->height, dpi);
    logfont.lfWeight = skin_.font->bold ? FW_BOLD : FW_NORMAL;
    if (!caption_face_.empty()) {
      caption_face_.copy(logfont.lfFaceName, LF_FACESIZE - 1);
      logfont.lfFaceName[caption_face_.size()] = L'\0';
    }
  }
  logfont = tessavoid::win::WithChineseGlyphs(logfont);
  font.Reset(CreateFontIndirectW(&logfont));
  return font.get();
}

const Theme* CurrentTheme() { return g_theme.get(); }
void SetCurrentTheme(std::unique_ptr<Theme> theme) { g_theme = std::move(theme); }

}  // namespace tessavoid::engine
