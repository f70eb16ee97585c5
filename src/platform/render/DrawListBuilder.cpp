/*
 * Rebuilds the frame's quads by collecting the layers and visiting them in order. A layer with its
 * own renderer fills the list directly; any other is walked, and the drawables found there add
 * their items under the walk's transform, alpha and clip. Items are drawn in the order they are
 * appended.
 */
#include "platform/render/DrawListBuilder.h"

#include "platform/base/ScratchVector.h"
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
  // Clear leaves clearColor alone, so without a main camera the list keeps its previous colour.
  if (Camera* cam = Camera::Main(world)) list.clearColor = cam->BackgroundColor();
  ScratchVector<DrawLayer> layers;
  CollectLayers(world, *layers);
  for (const DrawLayer& layer : *layers) {
    if (layer.renderer) {
      DrawContext ctx;
      ctx.toScreen = layer.worldToScreen * layer.renderer->transform().WorldMatrix();
      layer.renderer->Populate(list, ctx);
      continue;
    }
    WalkLayer(layer, [&](GameObject* obj, const WalkState& s) {
      DrawContext ctx{s.toScreen, s.alpha, s.clipped, s.clip};
      (void)obj;
      for (std::size_t i = 0; i < s.drawableCount; ++i) {
        UiComponent* u = s.drawables[i];
        // Whatever is not a Graphic is cast to Renderer unchecked, so a new kind needs its own
        // branch.
        if (u->UiKind() == UiComponent::Kind::Graphic)
          static_cast<Graphic*>(u)->Populate(list, ctx);
        else
          static_cast<Renderer*>(u)->Populate(list, ctx);
      }
    });
  }
}

}  // namespace platform
