/*
 * Walks the canvas layers in draw order, tests each graphic against the point and reverses the
 * hits, so the front one, which EventSystem uses, was drawn last.
 */
#include "platform/input/Raycaster.h"

#include <algorithm>

#include "platform/base/ScratchVector.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiWalk.h"
#include "platform/scene/World.h"

namespace platform {

std::vector<RaycastResult> RaycastAll(const World& world, Vec2 screen) {
  std::vector<RaycastResult> hits;  // in draw order, reversed at the end
  ScratchVector<DrawLayer> layers;
  CollectLayers(world, *layers);
  for (const DrawLayer& layer : *layers) {
    if (!layer.canvas) continue;
    Camera* cam = layer.canvas->EffectiveCamera();
    WalkLayer(layer, [&](GameObject* obj, const WalkState& s) {
      if (!s.blocksRaycasts) return;
      for (std::size_t i = 0; i < s.drawableCount; ++i) {
        if (s.drawables[i]->UiKind() != UiComponent::Kind::Graphic) continue;
        auto* g = static_cast<Graphic*>(s.drawables[i]);
        if (!g->RaycastTarget()) continue;
        ScreenQuad q = g->Rect()->GetLocalCorners();
        // The corners become a screen quad, so a rotated graphic is not widened to its bounding
        // box.
        for (auto& p : q) p = s.toScreen.Apply(p);
        if (!QuadContains(q, screen)) continue;
        // HitsAt gets the point in the graphic's own space, through the inverse of the transform
        // used for the corners.
        if (!g->HitsAt(s.toScreen.Inverse().Apply(screen))) continue;
        bool masked = false;
        // The point must lie inside every mask; with no masks nothing is cut away.
        for (auto& m : *s.masks) masked = masked || !QuadContains(m, screen);
        if (masked) continue;
        hits.push_back({obj, g, cam});
        // An object is reported once, with its first graphic that passes.
        break;
      }
    });
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace platform
