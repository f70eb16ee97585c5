#include "platform/render/QuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/image/Picture.h"

namespace platform {

DrawItem& AddQuad(DrawList& list, const DrawContext& ctx, Rect r, Vec2 uvMin, Vec2 uvMax, Color color,
                  const Texture* texture, const GameObject* object) {
  DrawItem& d = list.items.emplace_back();
  const Affine2& m = ctx.toScreen;
  d.v[0] = {m.Apply({r.xMin(), r.yMin()}), {uvMin.x, uvMax.y}};
  d.v[1] = {m.Apply({r.xMin(), r.yMax()}), {uvMin.x, uvMin.y}};
  d.v[2] = {m.Apply({r.xMax(), r.yMax()}), {uvMax.x, uvMin.y}};
  d.v[3] = {m.Apply({r.xMax(), r.yMin()}), {uvMax.x, uvMax.y}};
  d.color = color;
  d.texture = texture;
  d.clipped = ctx.clipped;
  d.clip = ctx.clip;
  d.object = object;
  return d;
}

void AddSlicedQuads(DrawList& list, const DrawContext& ctx, Rect r, float bl, float bb, float br, float bt,
                    Vec2 uvMin, Vec2 uvMax, float ul, float ub, float ur, float ut, bool fillCenter,
                    Color color, const Texture* texture, const GameObject* object) {
  // Borders larger than the rectangle shrink together.
  if (bl + br > r.width && bl + br > 0) {
    float k = r.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  float us[4] = {uvMin.x, uvMin.x + ul, uvMax.x - ur, uvMax.x};
  // v runs down: the bottom of the picture has the largest v
  float vs[4] = {uvMax.y, uvMax.y - ub, uvMin.y + ut, uvMin.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      AddQuad(list, ctx, Rect::FromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}), {us[i], vs[j + 1]},
              {us[i + 1], vs[j]}, color, texture, object);
    }
}

namespace {

constexpr int kMaxCorners = 8;

// One Sutherland-Hodgman pass: keeps the part of poly where inside(v) >= 0, a signed distance
// that is linear in the position. Rounding cannot push a near-degenerate polygon past the buffer.
template <typename F>
int ClipAgainst(const DrawVertex* poly, int n, DrawVertex* out, F inside) {
  int m = 0;
  for (int i = 0; i < n && m <= kMaxCorners - 2; ++i) {
    const DrawVertex& a = poly[i];
    const DrawVertex& b = poly[(i + 1) % n];
    float da = inside(a.pos), db = inside(b.pos);
    if (da >= 0) out[m++] = a;
    if ((da >= 0) != (db >= 0)) {
      float t = da / (da - db);
      out[m++] = {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t};
    }
  }
  return m;
}

}  // namespace

int ClipQuad(const DrawVertex (&in)[4], Rect bounds, DrawVertex (&out)[8]) {
  if (std::all_of(std::begin(in), std::end(in),
                  [&](const DrawVertex& v) { return bounds.Contains(v.pos); })) {
    std::copy(std::begin(in), std::end(in), out);
    return 4;
  }
  // a convex quad gains at most one corner per edge
  DrawVertex a[kMaxCorners], b[kMaxCorners];
  std::copy(std::begin(in), std::end(in), a);
  int n = 4;
  n = ClipAgainst(a, n, b, [&](Vec2 p) { return p.x - bounds.xMin(); });
  n = ClipAgainst(b, n, a, [&](Vec2 p) { return bounds.xMax() - p.x; });
  n = ClipAgainst(a, n, b, [&](Vec2 p) { return p.y - bounds.yMin(); });
  n = ClipAgainst(b, n, a, [&](Vec2 p) { return bounds.yMax() - p.y; });
  if (n < 3) return 0;
  std::copy(a, a + n, out);
  return n;
}

namespace {

// One axis of an axis-aligned quad: positions a, b with texture coordinates ta, tb.
struct Span {
  float a, b, ta, tb;
};

// The part of a span (s.ta != s.tb) that shows texels kLo..kHi of an n-texel axis.
Span TexelSubSpan(const Span& s, float kLo, float kHi, int n) {
  auto at = [&](float k) { return s.a + (k / static_cast<float>(n) - s.ta) / (s.tb - s.ta) * (s.b - s.a); };
  // a cut end sits a hair inside its texel so that truncating uv * size lands on it
  auto uv = [&](float k, float original) {
    return k == original * static_cast<float>(n) ? original : (k + 1e-3f) / static_cast<float>(n);
  };
  float ka = s.ta < s.tb ? kLo : kHi, kb = s.ta < s.tb ? kHi : kLo;
  return {at(ka), at(kb), uv(ka, s.ta), uv(kb, s.tb)};
}

// Cuts a span to [lo, hi] on whole texels of an n-texel axis; false when nothing is left.
bool CutSpan(Span& s, float lo, float hi, int n) {
  float mn = std::min(s.a, s.b), mx = std::max(s.a, s.b);
  if (mx < lo || mn > hi || mn == mx) return mx >= lo && mn <= hi;
  if (mn >= lo && mx <= hi) return true;
  if (s.ta == s.tb) {  // the same texels all along: cut the positions only
    s = {std::clamp(s.a, lo, hi), std::clamp(s.b, lo, hi), s.ta, s.tb};
    return true;
  }
  auto texel = [&](float p) {
    return (s.ta + (s.tb - s.ta) * (p - s.a) / (s.b - s.a)) * static_cast<float>(n);
  };
  float e0 = texel(std::max(mn, lo)), e1 = texel(std::min(mx, hi));
  float tMin = std::min(s.ta, s.tb) * static_cast<float>(n),
        tMax = std::max(s.ta, s.tb) * static_cast<float>(n);
  s = TexelSubSpan(s, std::max(std::floor(std::min(e0, e1)), tMin),
                   std::min(std::ceil(std::max(e0, e1)), tMax), n);
  return true;
}

// The corners of the quad spanned by x and y, lower-left, upper-left, upper-right, lower-right.
void SpanCorners(const Span& x, const Span& y, DrawVertex* out) {
  out[0] = {{x.a, y.a}, {x.ta, y.ta}};
  out[1] = {{x.a, y.b}, {x.ta, y.tb}};
  out[2] = {{x.b, y.b}, {x.tb, y.tb}};
  out[3] = {{x.b, y.a}, {x.tb, y.ta}};
}

}  // namespace

int ClipQuadToTexels(const DrawVertex (&in)[4], Rect bounds, int texW, int texH, DrawVertex (&out)[8]) {
  // corners lower-left, upper-left, upper-right, lower-right, as AddQuad makes them
  const DrawVertex &v0 = in[0], &v1 = in[1], &v2 = in[2], &v3 = in[3];
  bool aligned = v0.pos.x == v1.pos.x && v2.pos.x == v3.pos.x && v0.pos.y == v3.pos.y &&
                 v1.pos.y == v2.pos.y && v0.uv.x == v1.uv.x && v2.uv.x == v3.uv.x && v0.uv.y == v3.uv.y &&
                 v1.uv.y == v2.uv.y;
  if (!aligned || texW <= 0 || texH <= 0) return ClipQuad(in, bounds, out);
  Span x{v0.pos.x, v2.pos.x, v0.uv.x, v2.uv.x}, y{v0.pos.y, v2.pos.y, v0.uv.y, v2.uv.y};
  if (!CutSpan(x, bounds.xMin(), bounds.xMax(), texW) || !CutSpan(y, bounds.yMin(), bounds.yMax(), texH))
    return 0;
  SpanCorners(x, y, out);
  return 4;
}

VisibleTiles FindVisibleTiles(const Picture& p) {
  constexpr int T = VisibleTiles::kTile;
  VisibleTiles tiles;
  if (p.width < 16 * T || p.height < 16 * T ||
      p.rgba.size() < static_cast<std::size_t>(p.width) * p.height * 4)
    return tiles;
  tiles.cols = (p.width + T - 1) / T;
  tiles.rows = (p.height + T - 1) / T;
  tiles.shows.assign(static_cast<std::size_t>(tiles.cols) * tiles.rows, 0);
  for (int y = 0; y < p.height; ++y) {
    const std::uint8_t* row = &p.rgba[static_cast<std::size_t>(y) * p.width * 4];
    const int r0 = std::max(0, y - 1) / T, r1 = std::min(p.height - 1, y + 1) / T;
    for (int x = 0; x < p.width; ++x) {
      // clear pixels four at a time: most of a foreground is clear
      if (x + 3 < p.width && (row[x * 4 + 3] | row[x * 4 + 7] | row[x * 4 + 11] | row[x * 4 + 15]) == 0) {
        x += 3;
        continue;
      }
      if (row[x * 4 + 3] == 0) continue;
      const int c0 = std::max(0, x - 1) / T, c1 = std::min(p.width - 1, x + 1) / T;
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) tiles.shows[static_cast<std::size_t>(r) * tiles.cols + c] = 1;
    }
  }
  return tiles;
}

int CutToVisibleTiles(const DrawVertex* in, int texW, int texH, const VisibleTiles& tiles,
                      std::vector<std::array<DrawVertex, 4>>& out) {
  constexpr int T = VisibleTiles::kTile;
  const Span x{in[0].pos.x, in[2].pos.x, in[0].uv.x, in[2].uv.x};
  const Span y{in[0].pos.y, in[2].pos.y, in[0].uv.y, in[2].uv.y};
  if (tiles.cols == 0 || texW <= 0 || texH <= 0 || x.ta == x.tb || y.ta == y.tb) return -1;
  // the texels under the quad, and the tiles they fall in
  const float u0 = std::min(x.ta, x.tb) * texW, u1 = std::max(x.ta, x.tb) * texW;
  const float v0 = std::min(y.ta, y.tb) * texH, v1 = std::max(y.ta, y.tb) * texH;
  auto first = [](float t, int count) {
    return std::clamp(static_cast<int>(std::floor(t / T)), 0, count - 1);
  };
  auto last = [](float t, int count, int from) {
    return std::clamp(static_cast<int>(std::ceil(t / T)) - 1, from, count - 1);
  };
  const int c0 = first(u0, tiles.cols), c1 = last(u1, tiles.cols, c0);
  const int r0 = first(v0, tiles.rows), r1 = last(v1, tiles.rows, r0);
  auto shows = [&](int c, int r) { return tiles.shows[static_cast<std::size_t>(r) * tiles.cols + c] != 0; };
  bool all = true;
  for (int r = r0; r <= r1 && all; ++r)
    for (int c = c0; c <= c1 && all; ++c) all = shows(c, r);
  if (all) return -1;
  const std::size_t before = out.size();
  for (int r = r0; r <= r1; ++r) {
    const Span row = TexelSubSpan(y, std::max(static_cast<float>(r * T), v0),
                                  std::min(static_cast<float>((r + 1) * T), v1), texH);
    for (int c = c0; c <= c1; ++c) {
      if (!shows(c, r)) continue;
      int end = c;
      while (end < c1 && shows(end + 1, r)) ++end;
      const Span run = TexelSubSpan(x, std::max(static_cast<float>(c * T), u0),
                                    std::min(static_cast<float>((end + 1) * T), u1), texW);
      DrawVertex corners[8];
      SpanCorners(run, row, corners);
      out.push_back({corners[0], corners[1], corners[2], corners[3]});
      c = end;
    }
  }
  return static_cast<int>(out.size() - before);
}

}  // namespace platform
