#pragma once
// The one traversal behind drawing and raycasting: the world's root canvases and its canvas-free
// renderers in draw order (sort order, then hierarchy order), and each canvas's active subtree
// with the matrix to the screen, the group alpha, the mask clip and raycast blocking. It reads the
// tree as the layout phase left it and changes nothing.
#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {

class World;
class GameObject;
class Canvas;
class Renderer;
class UiComponent;

struct DrawLayer {
  int order = 0;
  Passing<Canvas> canvas = nullptr;      // a canvas and its subtree, or
  Passing<Renderer> renderer = nullptr;  // one renderer outside any canvas
  Affine2 worldToScreen;
};

// The layers in draw order.
std::vector<DrawLayer> CollectLayers(const World& world);
// The same into out, which is cleared first and keeps its capacity.
void CollectLayers(const World& world, std::vector<DrawLayer>& out);

using ScreenQuad = std::array<Vec2, 4>;

struct WalkState {
  Affine2 toScreen;  // the object's local space to screen pixels
  float alpha = 1;   // product of canvas group alphas
  bool clipped = false;
  Rect clip;                                       // intersection of the masks' screen bounds
  bool blocksRaycasts = true;                      // false below a group that lets pointers through
  const std::vector<ScreenQuad>* masks = nullptr;  // screen outlines of the masks above and on it
  // The object's enabled widgets and renderers, in component order.
  UiComponent* const* drawables = nullptr;
  std::size_t drawableCount = 0;
};

// Calls visit(object, state) for every active object of the layer in hierarchy order.
template <typename F>
void WalkLayer(const DrawLayer& layer, F&& visit);

// Bounding box of four points.
Rect QuadBounds(const ScreenQuad& q);
// Whether a screen point lies inside a convex screen quad.
bool QuadContains(const ScreenQuad& q, Vec2 p);

// Implementation detail of WalkLayer.
namespace detail {
struct Walker {
  virtual ~Walker() = default;
  virtual void Visit(GameObject* obj, const WalkState& s) = 0;
};
void WalkLayerImpl(const DrawLayer& layer, Walker& w);
}  // namespace detail

template <typename F>
void WalkLayer(const DrawLayer& layer, F&& visit) {
  struct W : detail::Walker {
    F& v;
    explicit W(F& f) : v(f) {}
    void Visit(GameObject* obj, const WalkState& s) override { v(obj, s); }
  } w(visit);
  detail::WalkLayerImpl(layer, w);
}

}  // namespace platform
