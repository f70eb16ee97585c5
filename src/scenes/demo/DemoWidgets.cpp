#include "scenes/demo/DemoWidgets.h"

#include "platform/scene/GameObject.h"

namespace scenes::demo {

using namespace platform;

Image* AddPicture(GameObject* go, Color color, SpritePtr sprite) {
  auto* img = go->AddComponent<Image>();
  img->SetColor(color);
  img->SetSprite(std::move(sprite));
  if (img->GetSprite() && img->GetSprite()->Border().Any()) img->SetImageType(Image::Type::Sliced);
  return img;
}

Text* AddCaption(GameObject* go, const std::string& text, int size, TextAnchor align, Color color) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(align);
  t->SetColor(color);
  t->SetRaycastTarget(false);
  return t;
}

Color Hue(int i) {
  static constexpr Color palette[] = {Color::Rgb255(239, 100, 97), Color::Rgb255(247, 178, 73),
                                      Color::Rgb255(110, 196, 120), Color::Rgb255(80, 160, 230),
                                      Color::Rgb255(160, 110, 220), Color::Rgb255(240, 120, 180)};
  return palette[((i % 6) + 6) % 6];
}

}  // namespace scenes::demo
