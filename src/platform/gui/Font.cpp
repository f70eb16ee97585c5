/*
 * Opens fonts through SDL_ttf and shares them from one process-wide map keyed by resource name and
 * pixel size. Get fills the map on demand, and the map owns each Font, whose destructor closes the
 * SDL handle. Pointers handed out by Get therefore stay valid only until CloseAll empties the map.
 */
#include "platform/gui/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "platform/base/Log.h"
#include "platform/res/Resources.h"

namespace platform {

namespace {
struct FontKey {
  std::string resource;
  int size;
  bool operator<(const FontKey& o) const { return std::tie(resource, size) < std::tie(o.resource, o.size); }
};
std::map<FontKey, std::unique_ptr<Font>>& Fonts() {
  static std::map<FontKey, std::unique_ptr<Font>> fonts;
  return fonts;
}
}  // namespace

Font::~Font() {
  if (m_font) TTF_CloseFont(m_font);
}

const Font* Font::Get(std::string_view resource, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  FontKey key{std::string(resource), pixelSize};
  auto& fonts = Fonts();
  // A hit may be a stored null: a font that failed to open earlier returns null here without
  // another disk lookup or log line.
  if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Errorf("font: {}", TTF_GetError());
    return nullptr;
  }
  _TTF_Font* handle = nullptr;
  if (auto path = Resources::Resolve(resource, {".ttf", ".otf"}))
    handle = TTF_OpenFont(path->string().c_str(), pixelSize);
  if (!handle) {
    Log::Errorf("font: {} not found", resource);
    // Remembers the failure until CloseAll. A failed TTF_Init above stores nothing, so the next
    // call tries it again.
    fonts[key] = nullptr;
    return nullptr;
  }
  auto* font = new Font(key.resource, pixelSize, handle);
  fonts[key].reset(font);
  return font;
}

void Font::CloseAll() { Fonts().clear(); }

int Font::LineSkip() const { return TTF_FontLineSkip(m_font); }
int Font::Height() const { return TTF_FontHeight(m_font); }
int Font::Ascent() const { return TTF_FontAscent(m_font); }
int Font::Descent() const { return TTF_FontDescent(m_font); }

int Font::Measure(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // SDL_ttf needs a terminated string, which a string_view does not guarantee.
  std::string s(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(m_font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool Font::HasGlyph(char32_t cp) const { return TTF_GlyphIsProvided32(m_font, static_cast<Uint32>(cp)) != 0; }

}  // namespace platform
