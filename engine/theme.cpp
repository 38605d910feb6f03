#include "engine/theme.h"

#include <string>

namespace skin_engine {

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

// The skin's caption font when its face is installed; otherwise the system's
// caption font, at the skin's size and weight when it names them.
HFONT MakeCaptionFont(const tessavoid::skin::Skin& skin) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfCaptionFont;
  if (skin.font) {
    font.lfHeight = -static_cast<LONG>(skin.font->height);
    font.lfWeight = skin.font->bold ? FW_BOLD : FW_NORMAL;
    const std::wstring face = FromUtf8(skin.font->face);
    if (FaceInstalled(face)) {
      face.copy(font.lfFaceName, LF_FACESIZE - 1);
      font.lfFaceName[face.size()] = L'\0';
    }
  }
  return CreateFontIndirectW(&font);
}

}  // namespace

COLORREF Colour(const tessavoid::skin::Rgb& c) { return RGB(c.r, c.g, c.b); }

Theme::Theme(const tessavoid::skin::Skin& skin)
    : skin_(skin),
      window_brush_(CreateSolidBrush(Colour(skin.window))),
      edit_brush_(CreateSolidBrush(Colour(skin.edit_back))),
      caption_font_(MakeCaptionFont(skin)) {}

const Theme* CurrentTheme() { return g_theme.get(); }
void SetCurrentTheme(std::unique_ptr<Theme> theme) { g_theme = std::move(theme); }

}  // namespace skin_engine
