#pragma once
// A TrueType font resource at one pixel size (SDL_ttf; needs no renderer). Fonts are opened once
// and shared: Font::Get("fonts/main", 32).
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace platform {

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null when the resource is missing or not a font.
  static const Font* Get(std::string_view resource, int pixelSize);
  // Closes every open font (tests, shutdown).
  static void CloseAll();

  const std::string& Resource() const { return m_resource; }
  int PixelSize() const { return m_size; }
  int LineSkip() const;
  // Height of a rendered run.
  int Height() const;
  int Ascent() const;
  int Descent() const;
  // Width in pixels of a UTF-8 run.
  int Measure(std::string_view utf8) const;
  // Whether the font draws the code point (else a box shows in its place).
  bool HasGlyph(char32_t cp) const;
  _TTF_Font* Handle() const { return m_font; }

 private:
  Font(std::string resource, int size, _TTF_Font* font)
      : m_resource(std::move(resource)), m_size(size), m_font(font) {}
  std::string m_resource;
  int m_size;
  _TTF_Font* m_font;
};

}  // namespace platform
