/*
 * Reads and changes an image's placement, size, colour and alpha, with setters returning the same
 * image so that calls can be chained. Colour and alpha are set on the image itself, while
 * parenting goes through its game object. Callers must pass a non-null image, as it is
 * dereferenced directly.
 */
#pragma once
// UI-image helpers; the placement ones forward to the image's rectangle.
#include <algorithm>
#include <vector>

#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "util/RectTransformExtensions.h"

namespace Kibero {

class ImageExtensions {
 public:
  using Image = platform::Image;
  using Vec2 = platform::Vec2;

  static Vec2 Pos(const Image* img) { return RectTransformExtensions::Pos(img->Rect()); }
  static Image* SetPos(Image* img, Vec2 pos) {
    RectTransformExtensions::SetPos(img->Rect(), pos);
    return img;
  }
  static Image* SetScale(Image* img, Vec2 scale) {
    RectTransformExtensions::SetScale(img->Rect(), scale);
    return img;
  }
  static Image* SetScale(Image* img, float scale) { return SetScale(img, Vec2{scale, scale}); }
  static float Rotation(const Image* img) { return RectTransformExtensions::Rotation(img->Rect()); }
  static Image* SetRotation(Image* img, float angle) {
    RectTransformExtensions::SetRotation(img->Rect(), angle);
    return img;
  }
  static float Width(const Image* img) { return img->Rect()->Width(); }
  static float Height(const Image* img) { return img->Rect()->Height(); }
  static Image* SetWidth(Image* img, float w) {
    RectTransformExtensions::SetWidth(img->Rect(), w);
    return img;
  }
  static Image* SetHeight(Image* img, float h) {
    RectTransformExtensions::SetHeight(img->Rect(), h);
    return img;
  }
  static Image* SetParent(Image* img, platform::GameObject* parent) {
    img->gameObject()->SetParent(parent);
    return img;
  }

  // The current colour with r, g, b, a replaced by as many values as given.
  static Image* SetColor(Image* img, const std::vector<float>& rgba) {
    // Starting from the current colour lets a short list leave the rest alone: {0.5} changes red
    // and keeps green, blue and alpha.
    img->SetColor(WithComponents(img->GetColor(), rgba));
    return img;
  }
  static Image* SetColor(Image* img, platform::Color color) {
    img->SetColor(color);
    return img;
  }
  // Alpha clamped to [0, 1].
  static Image* SetAlpha(Image* img, float alpha) {
    img->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    return img;
  }
  // Goes through SetAlpha for its clamp: 0.8 plus 0.5 ends at 1, and 0.2 minus 0.5 ends at 0.
  static Image* AddAlpha(Image* img, float delta) { return SetAlpha(img, Alpha(img) + delta); }
  static float Alpha(const Image* img) { return img->Alpha(); }
  // The sprite's native size, then both sides multiplied.
  static Image* SetNativeSizeWithMul(Image* img, float multiplier) {
    // Going back to the native size first keeps repeated calls from compounding: a multiplier of 2
    // applied twice still gives double the native size.
    img->SetNativeSize();
    RectTransformExtensions::MultiplySize(img->Rect(), multiplier);
    return img;
  }
  static Image* SetMaxSize(Image* img, float maxSize) {
    // The limit works from the native size, so a size set earlier has no influence.
    img->SetNativeSize();
    RectTransformExtensions::SetMaxSize(img->Rect(), maxSize);
    return img;
  }
  // Alpha 1, rotation 0, scale 1.
  static Image* Normalize(Image* img) {
    // Only these three are reset; size and the red, green and blue parts are not.
    SetAlpha(img, 1);
    SetRotation(img, 0);
    return SetScale(img, 1.0f);
  }

  static platform::Color WithComponents(platform::Color c, const std::vector<float>& rgba) {
    // c is a by-value copy, so these pointers write into the local colour. Values past the fourth
    // are ignored, and none is clamped.
    float* parts[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *parts[i] = rgba[i];
    return c;
  }
};

}  // namespace Kibero
