#pragma once
// Visibility of boxes.
#include "platform/gui/Camera.h"
#include "util/Bounds.h"
#include "util/CameraExtensions.h"

namespace Kibero {

class BoundsExtensions {
 public:
  // The box touches the camera's view (the view is unbounded along the viewing axis).
  static bool IsVisibleFrom(const Bounds& bounds, const platform::Camera* camera) {
    Bounds view = CameraExtensions::OrthoBounds(camera);
    view.center.z = bounds.center.z;
    view.extents.z = bounds.extents.z;
    return view.Intersects(bounds);
  }
};

}  // namespace Kibero
