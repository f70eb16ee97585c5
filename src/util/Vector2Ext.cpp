/*
 * Converts screen and world points to the local coordinates of a UI rectangle. A world point is
 * first projected to the screen, and the same camera then serves the screen-to-local step.
 */
#include "util/Vector2Ext.h"

#include "util/RectTransformExtensions.h"

namespace Kibero {

platform::Vec2 Vector2Ext::ScreenToLocalPos(Vec2 screenPos, const platform::RectTransform* parent,
                                            const platform::Camera* camera) {
  return RectTransformExtensions::ScreenToLocalPos(parent, screenPos, camera).xy();
}

platform::Vec2 Vector2Ext::WorldToLocalPos(platform::Vec3 worldPos, const platform::RectTransform* parent,
                                           const platform::Camera* camera) {
  return ScreenToLocalPos(RectTransformExtensions::WorldToScreen(worldPos, camera), parent, camera);
}

}  // namespace Kibero
