#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Kibero::TwoDee {

// Copies the canvas object's local scale onto the root object.
class KScaleFitCanvas : public platform::Component {
 public:
  platform::Transform* canvasObject = nullptr;
  platform::Transform* rootObject = nullptr;

 protected:
  void Awake() override;
};

}  // namespace Kibero::TwoDee
