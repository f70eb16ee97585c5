#pragma once
// Id and optional other target of a tween component, set in scene data.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Kibero::Tween {

struct TweenCommonData {
  std::string m_id;
  platform::Ref<platform::GameObject> m_otherTarget;

  platform::GameObject* GetTweenObject(platform::GameObject* go) const {
    platform::GameObject* other = m_otherTarget.Get();
    return other ? other : go;
  }
};

}  // namespace Kibero::Tween
