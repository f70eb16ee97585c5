#include "platform/render/QuadBuilder.h"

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
                    Vec2 uvMin, Vec2 uvMax, float ul, float ub, float ur, float ut, bool fillCenter, Color color,
                    const Texture* texture, const GameObject* object) {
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
      AddQuad(list, ctx, Rect::FromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}), {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
              color, texture, object);
    }
}

}  // namespace platform
