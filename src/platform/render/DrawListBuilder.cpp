#include "platform/render/DrawListBuilder.h"

#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Renderer.h"
#include "platform/gui/UiWalk.h"
#include "platform/scene/World.h"

namespace platform {

void BuildDrawList(const World& world, DrawList& list) {
  list.Clear();
  Vec2 screen = ScreenSize();
  list.width = static_cast<int>(screen.x);
  list.height = static_cast<int>(screen.y);
  if (Camera* cam = Camera::Main(world)) list.clearColor = cam->BackgroundColor();
  for (const DrawLayer& layer : CollectLayers(world)) {
    if (layer.renderer) {
      DrawContext ctx;
      ctx.toScreen = layer.worldToScreen * layer.renderer->transform().WorldMatrix();
      layer.renderer->Populate(list, ctx);
      continue;
    }
    WalkLayer(layer, [&](GameObject* obj, const WalkState& s) {
      DrawContext ctx{s.toScreen, s.alpha, s.clipped, s.clip};
      for (auto& c : obj->Components()) {
        if (!c->Enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) g->Populate(list, ctx);
        else if (auto* r = dynamic_cast<const Renderer*>(c.get())) r->Populate(list, ctx);
      }
    });
  }
}

}  // namespace platform
