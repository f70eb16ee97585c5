#pragma once
// What one frame draws: textured, tinted quads in draw order, in screen pixels (y-up, origin at
// the lower-left corner of the screen). A text item is a quad whose texture is a rendered run of
// glyphs the backend caches by font, pixel size and text.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Links.h"

namespace platform {

class Texture;
class Font;
class GameObject;

struct DrawVertex {
  Vec2 pos;  // screen pixels, y-up
  Vec2 uv;   // texture coordinates, v down
};

struct DrawItem {
  // Corners in order lower-left, upper-left, upper-right, lower-right.
  DrawVertex v[4];
  Color color;
  const Texture* texture = nullptr;  // null: untextured (solid colour)
  // Text runs: texture is null and font/text say what to render.
  const Font* font = nullptr;
  int pixelSize = 0;
  const std::string* text = nullptr;  // owned by the label: valid until the world steps again
  bool clipped = false;
  Rect clip;                                   // screen pixels, y-up
  Passing<const GameObject> object = nullptr;  // who drew it
};

// Where a widget draws: matrix from its local space to screen pixels, the alpha of its canvas
// groups and the clip rectangle of its masks.
struct DrawContext {
  Affine2 toScreen;
  float groupAlpha = 1;
  bool clipped = false;
  Rect clip;
};

struct DrawList {
  std::vector<DrawItem> items;
  Color clearColor{0.96f, 0.94f, 0.9f, 1};
  int width = 0, height = 0;  // screen size in pixels
  void Clear() { items.clear(); }
};

}  // namespace platform
