/*
 * Turns the scene tree into sorted draw layers, then walks one canvas layer at a time. Collect
 * goes down from the roots and stops at the topmost canvas, so a canvas nested below it belongs to
 * the outer one's layer. WalkLayerImpl later goes through that subtree with Walk, which hands each
 * active object a WalkState built from its parent's. Walk's two vectors work as stacks shared by
 * the whole walk, so the pointers in a state hold only during the visit it is passed to.
 */
#include "platform/gui/UiWalk.h"

#include <algorithm>

#include "platform/base/ScratchVector.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Renderer.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

// Appends in hierarchy order, which the later sort relies on for ties. main keeps the first
// enabled camera met.
void Collect(GameObject* obj, std::vector<DrawLayer>& out, Camera*& main) {
  if (!obj->ActiveSelf()) return;
  Canvas* canvas = nullptr;
  std::size_t first = out.size();
  for (auto& c : obj->Components()) {
    auto* u = ComponentCast<UiComponent>(c.get());
    if (!u || !u->Enabled()) continue;
    switch (u->UiKind()) {
      case UiComponent::Kind::Canvas:
        canvas = static_cast<Canvas*>(u);
        break;
      case UiComponent::Kind::Renderer:
        // The matrix is a placeholder, since the camera it needs may turn up later in the tree;
        // CollectLayers fills it in.
        out.push_back({static_cast<Renderer*>(u)->SortingOrder(), nullptr, static_cast<Renderer*>(u), {}});
        break;
      case UiComponent::Kind::Camera:
        if (!main) main = static_cast<Camera*>(u);
        break;
      default:
        break;
    }
  }
  if (canvas) {
    // a canvas draws its object's renderers itself
    out.resize(first);
    out.push_back({canvas->SortOrder(), canvas, nullptr, canvas->WorldToScreen()});
    return;
  }
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) Collect(obj->Child(i), out, main);
}

struct Walk {
  detail::Walker& w;
  std::vector<ScreenQuad>& masks;
  std::vector<UiComponent*>& drawables;

  // s is a copy: what an object changes reaches its children, not its siblings.
  void Node(GameObject* obj, WalkState s) {
    if (!obj->ActiveSelf()) return;
    std::size_t maskDepth = masks.size(), drawStart = drawables.size();
    bool masked = false;
    for (auto& c : obj->Components()) {
      auto* u = ComponentCast<UiComponent>(c.get());
      if (!u || !u->Enabled()) continue;
      switch (u->UiKind()) {
        case UiComponent::Kind::CanvasGroup: {
          auto* g = static_cast<CanvasGroup*>(u);
          // With 0.5 from above and 0.5 here the result is 0.25; a group that ignores its parents
          // gives 0.5.
          s.alpha = g->IgnoreParentGroups() ? g->Alpha() : s.alpha * g->Alpha();
          if (!g->BlocksRaycasts()) s.blocksRaycasts = false;
          break;
        }
        case UiComponent::Kind::Mask:
          masked = true;
          break;
        case UiComponent::Kind::Graphic:
        case UiComponent::Kind::Renderer:
          drawables.push_back(u);
          break;
        default:
          break;
      }
    }
    // Done after the loop, so a mask also holds for graphics listed before it on the same object.
    if (masked) {
      if (auto* rt = obj->GetComponent<RectTransform>()) {
        ScreenQuad q = rt->GetLocalCorners();
        for (auto& p : q) p = s.toScreen.Apply(p);
        masks.push_back(q);
        Rect b = QuadBounds(q);
        // The clip is a box, larger than a rotated mask; the exact outlines stay in masks.
        s.clip = s.clipped ? s.clip.Intersect(b) : b;
        s.clipped = true;
      }
    }
    s.masks = &masks;
    // Taken after the pushes, which may move the storage. Children may move it again, but Visit
    // has returned by then and each child sets its own pointer.
    s.drawables = drawables.data() + drawStart;
    s.drawableCount = drawables.size() - drawStart;
    w.Visit(obj, s);
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
      GameObject* child = obj->Child(i);
      WalkState cs = s;
      cs.toScreen = s.toScreen * child->transform().LocalMatrix();
      Node(child, cs);
    }
    masks.resize(maskDepth);
    drawables.resize(drawStart);
  }
};

}  // namespace

std::vector<DrawLayer> CollectLayers(const World& world) {
  std::vector<DrawLayer> out;
  CollectLayers(world, out);
  return out;
}

void CollectLayers(const World& world, std::vector<DrawLayer>& out) {
  out.clear();
  Camera* main = nullptr;
  world.ForEachRoot([&](GameObject* root) { Collect(root, out, main); });
  if (!main) main = Camera::Main(world);  // one below a canvas
  // A canvas layer already has its matrix from Collect. Without a camera, renderers keep world
  // coordinates.
  Affine2 worldCam = main ? main->WorldToScreenMatrix() : Affine2::Identity();
  for (DrawLayer& l : out)
    if (l.renderer) l.worldToScreen = worldCam;
  // stable insertion sort: no buffer, and linear when the orders are already in sequence
  for (std::size_t i = 1; i < out.size(); ++i) {
    DrawLayer l = out[i];
    std::size_t j = i;
    // Strictly greater, so ties stay in place: with orders 0, 5, 0 the last moves past the 5 and
    // stops behind the first 0.
    for (; j > 0 && out[j - 1].order > l.order; --j) out[j] = out[j - 1];
    out[j] = l;
  }
}

Rect QuadBounds(const ScreenQuad& q) {
  Vec2 mn = q[0], mx = q[0];
  for (auto& p : q) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

bool QuadContains(const ScreenQuad& q, Vec2 p) {
  // inside when p is on the same side of all four edges
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = q[static_cast<std::size_t>(i)], b = q[static_cast<std::size_t>((i + 1) % 4)];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // On the line of this edge, so the other edges decide. A point in the middle of a square's
    // side gives one zero and three equal signs, and counts as inside.
    if (cross == 0) continue;
    int sg = cross > 0 ? 1 : -1;
    if (sign == 0)
      sign = sg;
    else if (sg != sign)
      return false;
  }
  return sign != 0;  // a quad with no area contains nothing
}

namespace detail {
void WalkLayerImpl(const DrawLayer& layer, Walker& w) {
  // A layer of one renderer has no subtree, so the visitor is not called for it.
  if (!layer.canvas) return;
  GameObject* root = layer.canvas->gameObject();
  WalkState s;
  s.toScreen = layer.worldToScreen * root->transform().WorldMatrix();
  ScratchVector<ScreenQuad> masks;
  ScratchVector<UiComponent*> drawables;
  Walk walk{w, *masks, *drawables};
  walk.Node(root, s);
}
}  // namespace detail

}  // namespace platform
