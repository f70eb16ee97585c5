#pragma once
// What an orthographic camera sees.
#include "platform/gui/Camera.h"
#include "util/Bounds.h"

namespace Kibero {

class CameraExtensions {
 public:
  // Centred on the camera, extents (screen width / height * orthographic size, size, 0).
  static Bounds OrthoBounds(const platform::Camera* camera) {
    platform::Vec2 screen = camera->ScreenSize();
    float size = camera->OrthographicSize();
    float aspect = screen.y > 0 ? screen.x / screen.y : 0;
    return {camera->transform().Position(), {aspect * size, size, 0}};
  }
};

}  // namespace Kibero
