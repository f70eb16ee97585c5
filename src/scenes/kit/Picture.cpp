/*
 * Builds images on scene objects, with PictureOn as the one place where sprite, colour, fit and
 * tap handling are set. The other image helpers make an object through Node where needed and end
 * up there, turning a resource name into a sprite on the way.
 */
#include "scenes/kit/Picture.h"

namespace scenes::kit {

using namespace platform;

SpritePtr SpriteNamed(const std::string& resource) { return Sprite::Load(resource); }

// Makes a new sprite over the same texture and rectangle, so the one that was loaded keeps its own
// border.
SpritePtr SlicedSprite(const std::string& resource, SpriteBorder border) {
  SpritePtr whole = SpriteNamed(resource);
  if (!whole) return nullptr;
  return std::make_shared<Sprite>(whole->GetTexture(), whole->TextureRect(), whole->Pivot(), border,
                                  whole->PixelsPerUnit(), resource);
}

Image* PictureOn(GameObject* go, SpritePtr sprite, const PictureLook& look) {
  auto* img = go->AddComponent<Image>();
  // Borders belong to the sprite, so a different slice needs a new Sprite around the same texture.
  // An empty slice in the look leaves the sprite's own border in force.
  if (sprite && look.slice.Any() && sprite->Border() != look.slice)
    sprite = std::make_shared<Sprite>(sprite->GetTexture(), sprite->TextureRect(), sprite->Pivot(),
                                      look.slice, sprite->PixelsPerUnit(), sprite->Name());
  img->SetSprite(std::move(sprite));
  img->SetColor(look.color);
  img->SetRaycastTarget(look.hit);
  img->SetPreserveAspect(look.fit == Fit::Aspect);
  img->SetCover(look.fit == Fit::Cover);
  // Read back from the image because the local sprite was moved from above. A sprite that came
  // with borders is drawn sliced too, even when the look asks for none.
  if (img->GetSprite() && img->GetSprite()->Border().Any()) img->SetImageType(Image::Type::Sliced);
  return img;
}

Image* Picture(GameObject* parent, const std::string& name, const Place& at, SpritePtr sprite,
               const PictureLook& look) {
  return PictureOn(Node(parent, name, at), std::move(sprite), look);
}

Image* Picture(GameObject* parent, const std::string& name, const Place& at, const std::string& resource,
               const PictureLook& look) {
  return Picture(parent, name, at, SpriteNamed(resource), look);
}

Image* SolidOn(GameObject* go, Color color, bool hit) {
  return PictureOn(go, Sprite::White(), {.color = color, .hit = hit});
}

Image* Solid(GameObject* parent, const std::string& name, const Place& at, Color color, bool hit) {
  return SolidOn(Node(parent, name, at), color, hit);
}

Image* TapArea(GameObject* parent, const std::string& name, const Place& at) {
  return PictureOn(Node(parent, name, at), nullptr, {.color = Color(1, 1, 1, 0), .hit = true});
}

}  // namespace scenes::kit
