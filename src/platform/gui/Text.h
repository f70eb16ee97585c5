#pragma once
// A UTF-8 text label: font resource, size (canvas units), colour, alignment inside the rectangle,
// word wrapping and overflow. Lines are laid out once and kept while text, font, size and width
// stay the same; the backend caches each rendered line, so an unchanged label renders no glyphs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Graphic.h"

namespace platform {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& GetText() const { return m_text; }
  void SetText(std::string t) {
    if (t != m_text) {
      m_text = std::move(t);
      m_dirty = true;
    }
  }
  const std::string& FontResource() const { return m_font; }
  void SetFontResource(std::string f) {
    if (f != m_font) {
      m_font = std::move(f);
      m_dirty = true;
    }
  }
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int s) {
    if (s != m_fontSize) {
      m_fontSize = s;
      m_dirty = true;
    }
  }
  TextAnchor Alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor a) { m_alignment = a; }
  HorizontalOverflow HorizontalOverflowMode() const { return m_hOverflow; }
  void SetHorizontalOverflow(HorizontalOverflow o) {
    if (o != m_hOverflow) {
      m_hOverflow = o;
      m_dirty = true;
    }
  }
  VerticalOverflow VerticalOverflowMode() const { return m_vOverflow; }
  void SetVerticalOverflow(VerticalOverflow o) { m_vOverflow = o; }
  // Best fit: the size shrinks (down to the minimum) until the lines fit the rectangle; without
  // it the set size is used as it is.
  bool BestFit() const { return m_bestFit; }
  void SetBestFit(bool v) {
    if (v != m_bestFit) {
      m_bestFit = v;
      m_dirty = true;
    }
  }
  int MinFontSize() const { return m_minFontSize; }
  void SetMinFontSize(int s) {
    if (s != m_minFontSize) {
      m_minFontSize = s;
      m_dirty = true;
    }
  }
  // The size the text is laid out at: the set size, or smaller under best fit.
  int LaidOutFontSize() const;
  // When the lines overflow a truncating rectangle, show the last ones instead of the first (a log).
  bool KeepLastLines() const { return m_keepLast; }
  void SetKeepLastLines(bool v) { m_keepLast = v; }
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float s) { m_lineSpacing = s; }

  struct Line {
    std::string text;
    float width = 0;  // canvas units
    // Width in pixels of the run as drawn, for the pixel size it was last drawn at.
    mutable int drawnPixels = 0;
    mutable int drawnSize = 0;
  };
  // The laid-out lines for the current rectangle ("\n" and "\r\n" break a line).
  const std::vector<Line>& Lines() const;
  float LineHeight() const;
  // Width of the widest line and height of all lines.
  Vec2 PreferredSize() const;

  void Populate(DrawList& list, const DrawContext& ctx) const override;

  // How many times any label laid its text out (measuring glyphs); for tests and benchmarks.
  static std::uint64_t LayoutCount();

 private:
  void Relayout(Vec2 box) const;
  void LayoutAt(int size, float width) const;

  std::string m_text;
  std::string m_font = "fonts/main";
  int m_fontSize = 32;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  HorizontalOverflow m_hOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow m_vOverflow = VerticalOverflow::Truncate;
  float m_lineSpacing = 1;

  mutable bool m_dirty = true;
  bool m_bestFit = false;
  int m_minFontSize = 10;
  bool m_keepLast = false;
  mutable Vec2 m_layoutBox{-1, -1};
  mutable int m_layoutSize = 0;
  mutable std::vector<Line> m_lines;
  mutable const Font* m_metrics = nullptr;
};

}  // namespace platform
