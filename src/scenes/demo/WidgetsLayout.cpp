/*
 * Builds UI pieces in one call each. Node and FullScreen create placed objects, Picture and
 * LabelOn dress an existing object, and Label joins the two steps. Each function returns what it
 * made, so calls can be nested.
 */
#include "scenes/demo/WidgetsLayout.h"

#include "platform/gui/RectTransform.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "ui/UiShapes.h"

namespace scenes::widgets {

using namespace platform;

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchor) {
  GameObject* go = parent->world().CreateObject(name, parent);
  auto* rt = AddRectTransform(go);
  // Both anchors share one point, so the size delta is the full size whatever the parent measures.
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

GameObject* FullScreen(GameObject* parent, const std::string& name) {
  GameObject* go = parent->world().CreateObject(name, parent);
  AddRectTransform(go)->Stretch();
  return go;
}

SpritePtr Sliced(const char* resource, SpriteBorder border) {
  if (auto tex = Texture::Load(resource))
    return std::make_shared<Sprite>(tex, platform::Rect(0, 0, float(tex->Width()), float(tex->Height())),
                                    Vec2{0.5f, 0.5f}, border, 100.0f, resource);
  // The generated panel is used as it comes; the border passed in plays no part here.
  return Kibero::UI::UiShapes::RoundedPanel();
}

Image* Picture(GameObject* go, const SpritePtr& sprite, Color color, bool raycast) {
  auto* img = go->AddComponent<Image>();
  img->SetSprite(sprite);
  img->SetColor(color);
  img->SetRaycastTarget(raycast);
  // Only a sprite with a border is sliced; a null sprite leaves a plain coloured rectangle.
  if (sprite && sprite->Border().Any()) img->SetImageType(Image::Type::Sliced);
  return img;
}

Text* LabelOn(GameObject* go, const std::string& text, int size, Color color) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // Text lets taps through to the button or panel beneath it.
  t->SetRaycastTarget(false);
  return t;
}

Text* Label(GameObject* parent, const std::string& text, int size, Vec2 pos, Vec2 box, Color color) {
  return LabelOn(Node(parent, "Label", pos, box), text, size, color);
}

}  // namespace scenes::widgets
