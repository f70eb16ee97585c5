#pragma once
// Builds the target adapter of a target type for a scene object; none when that target does not
// support the property kind T.
#include <memory>
#include <type_traits>

#include "tween/TweenEnums.h"
#include "tween/TweenTargets.h"

namespace Kibero::Tween {

template <typename T>
class TweenTargetFactory {
 public:
  static std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, platform::GameObject* go) {
    if (!go) return nullptr;
    switch (targetType) {
      case TargetType::Image:
        return Make<TargetImage>(go);
      case TargetType::CanvasGroup:
        return Make<TargetCanvasGroup>(go);
      case TargetType::RectTransform:
        return Make<TargetRectTransform>(go);
      case TargetType::Text:
        return Make<TargetText>(go);
      case TargetType::Transform:
        return Make<TargetTransform>(go);
      case TargetType::SpriteRenderer:
        return Make<TargetSpriteRenderer>(go);
    }
    return nullptr;
  }

 private:
  template <typename Target>
  static std::unique_ptr<ITweenTarget<T>> Make(platform::GameObject* go) {
    if constexpr (std::is_base_of_v<ITweenTarget<T>, Target>) {
      return std::unique_ptr<ITweenTarget<T>>(new Target(go));
    } else {
      (void)go;
      return nullptr;
    }
  }
};

}  // namespace Kibero::Tween
