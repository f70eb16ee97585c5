/*
 * Splits the label into lines on demand and emits a quad for each shown line that has text.
 * Lines() is the gate: it calls Relayout only when the label is dirty or the box in use changed,
 * and Relayout runs LayoutAt as often as best fit needs. The results sit in mutable members, so
 * these const methods do write to the label. Populate places the lines and puts pointers to their
 * text in the draw list, so a new layout must not happen while that list is in use.
 */
#include "platform/gui/Text.h"

#include <cmath>

#include "platform/gui/Font.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/DrawList.h"
#include "platform/render/QuadBuilder.h"

namespace platform {

namespace {
std::uint64_t g_layouts = 0;

// Splits a paragraph into words, keeping the spaces between them with the preceding word.
void WrapParagraph(const Font& font, std::string_view para, float maxWidth, std::vector<Text::Line>& out) {
  std::string line;
  std::size_t i = 0;
  // The bound includes size(), so an empty paragraph still yields one empty line.
  while (i <= para.size()) {
    std::size_t sp = para.find(' ', i);
    if (sp == std::string_view::npos) sp = para.size();
    std::string_view word = para.substr(i, sp - i);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // A word wider than maxWidth is not broken but starts a line and overhangs. The space at a
    // break is dropped.
    if (!line.empty() && font.Measure(candidate) > maxWidth) {
      out.push_back({line, static_cast<float>(font.Measure(line))});
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    i = sp + 1;
  }
  out.push_back({line, static_cast<float>(font.Measure(line))});
}
}  // namespace

std::uint64_t Text::LayoutCount() { return g_layouts; }

void Text::LayoutAt(int size, float width) const {
  ++g_layouts;
  m_lines.clear();
  m_metrics = Font::Get(m_font, size);
  m_layoutSize = size;
  if (!m_metrics) return;
  std::string_view all = m_text;
  std::size_t start = 0;
  // With <=, text ending in a break gets a last empty line: "a\n" gives "a" and "".
  while (start <= all.size()) {
    std::size_t nl = all.find('\n', start);
    if (nl == std::string_view::npos) nl = all.size();
    std::string_view para = all.substr(start, nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);  // "\r\n" is one break
    if (m_hOverflow == HorizontalOverflow::Wrap)
      WrapParagraph(*m_metrics, para, width, m_lines);
    else
      m_lines.push_back({std::string(para), static_cast<float>(m_metrics->Measure(para))});
    start = nl + 1;
  }
}

void Text::Relayout(Vec2 box) const {
  // The flag and the box must be stored first: fits() calls LineHeight(), which calls Lines(), and
  // that would start Relayout again.
  m_dirty = false;
  m_layoutBox = box;
  const float width = m_hOverflow == HorizontalOverflow::Wrap ? box.x : 0;
  LayoutAt(m_fontSize, width);
  if (!m_bestFit || !m_metrics || m_minFontSize >= m_fontSize) return;
  auto fits = [&] {
    float w = 0;
    for (auto& l : m_lines) w = std::max(w, l.width);
    return w <= box.x + 0.5f && LineHeight() * static_cast<float>(m_lines.size()) <= box.y + 0.5f;
  };
  if (fits()) return;
  // the largest size that fits, found by halving the range of sizes
  int lo = std::max(1, m_minFontSize), hi = m_fontSize - 1, best = lo;
  // With a minimum of 10 and a set size of 32, the first try is (10 + 31) / 2 = 20; if it fits,
  // the next is (21 + 31) / 2 = 26. If none fits, best is still the minimum.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    LayoutAt(mid, width);
    if (fits()) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // The last size tried may be one that failed, so m_lines can belong to the wrong size.
  if (m_layoutSize != best) LayoutAt(best, width);
}

const std::vector<Text::Line>& Text::Lines() const {
  // only best fit depends on the height
  Vec2 box{m_hOverflow == HorizontalOverflow::Wrap || m_bestFit ? Rect()->Width() : 0,
           m_bestFit ? Rect()->Height() : 0};
  // In Overflow mode without best fit the box is {0, 0}, so resizing the rectangle costs no
  // layout.
  if (m_dirty || box != m_layoutBox) Relayout(box);
  return m_lines;
}

int Text::LaidOutFontSize() const {
  Lines();
  return m_layoutSize;
}

float Text::LineHeight() const {
  Lines();
  return m_metrics ? m_metrics->LineSkip() * m_lineSpacing : m_layoutSize * m_lineSpacing;
}

Vec2 Text::PreferredSize() const {
  float w = 0;
  for (auto& l : Lines()) w = std::max(w, l.width);
  return {w, LineHeight() * static_cast<float>(Lines().size())};
}

void Text::Populate(DrawList& list, const DrawContext& ctx) const {
  const auto& lines = Lines();
  if (!m_metrics || m_text.empty()) return;
  platform::Rect r = Rect()->GetRect();
  float lh = LineHeight();
  std::size_t count = lines.size(), first = 0;
  if (m_vOverflow == VerticalOverflow::Truncate && lh > 0) {
    // A height of 100 with lines of 32 shows floor(100.5 / 32) = 3. At least one line is kept,
    // however low the rectangle.
    std::size_t fit = static_cast<std::size_t>(std::floor((r.height + 0.5f) / lh));
    count = std::min(count, std::max<std::size_t>(fit, 1));
    if (m_keepLast) first = lines.size() - count;
  }
  int a = static_cast<int>(m_alignment);
  // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2, row 1.
  int col = a % 3, row = a / 3;
  float total = lh * static_cast<float>(count);
  float top = row == 0 ? r.yMax() : row == 1 ? r.Center().y + total / 2 : r.yMin() + total;
  // The run is rendered at the size it has on screen, so it stays sharp at every scale.
  float scale = std::sqrt(std::fabs(ctx.toScreen.a * ctx.toScreen.d - ctx.toScreen.b * ctx.toScreen.c));
  if (scale < 1e-6f) return;
  int pixelSize = std::max(1, static_cast<int>(std::lround(m_layoutSize * scale)));
  const Affine2& m = ctx.toScreen;
  bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
  // unturned runs start on a whole pixel, so they stay crisp
  auto snap = [&](float v, float k, float t) { return axisAligned ? (std::round(v * k + t) - t) / k : v; };
  const Font* drawFont = Font::Get(m_font, pixelSize);
  if (!drawFont) return;
  Color c = DrawColor(ctx);
  // the quad takes the rendered run's own size, so glyphs are drawn one texel per pixel
  float h = static_cast<float>(drawFont->Height()) / scale;
  for (std::size_t i = 0; i < count; ++i) {
    const Line& line = lines[first + i];
    if (line.text.empty()) continue;
    // Measured again only when the pixel size changes; a fresh line has drawnSize 0, which never
    // matches.
    if (line.drawnSize != pixelSize) {
      line.drawnPixels = drawFont->Measure(line.text);
      line.drawnSize = pixelSize;
    }
    float w = static_cast<float>(line.drawnPixels) / scale;
    float x = col == 0 ? r.xMin() : col == 1 ? r.Center().x - w / 2 : r.xMax() - w;
    float y = top - lh * static_cast<float>(i + 1) + (lh - h) / 2;
    DrawItem& item = AddQuad(list, ctx, {snap(x, m.a, m.tx), snap(y, m.d, m.ty), w, h}, {0, 0}, {1, 1}, c,
                             nullptr, gameObject());
    item.font = drawFont;
    item.pixelSize = pixelSize;
    item.text = &line.text;
  }
}

}  // namespace platform
