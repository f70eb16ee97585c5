#pragma once
#include <string>

#include "platform/base/Math.h"
#include "platform/json/JsonRecord.h"

namespace Velgra::Hog {

// One object to find: a rectangle in the level's object layer, turned r degrees counter-clockwise.
struct HiddenObjectModel {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int r = 0;
  std::string name;
  std::string img;

  HiddenObjectModel() = default;
  HiddenObjectModel(std::string name, std::string img, platform::Vec2 pos, platform::Vec2 size,
                    float rotation = 0);

  platform::Vec2 Pos() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  platform::Vec2 Size() const { return {static_cast<float>(w), static_cast<float>(h)}; }
  float Rotation() const { return static_cast<float>(r); }
  // Setters keep the values truncated toward zero.
  void SetPos(platform::Vec2 p);
  void SetSize(platform::Vec2 s);
  void SetRotation(float degrees);
};
PEEKLET_JSON_RECORD(HiddenObjectModel, x, y, w, h, r, name, img)

}  // namespace Velgra::Hog
