#pragma once
// Shows sprite-frame animations on the UI image of its object; the image is visible only while an
// animation plays. Its owner calls InitAnim once and binds it (Bind(anim)); the world then runs
// UpdateAnim right after the owner's Update.
#include <memory>
#include <string>
#include <vector>

#include "anim/CAnimations.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
}

namespace Velgra {

class VGAnims : public platform::Component {
 public:
  class HogAnimData : public Kibero::Generic::AnimData {};

  void InitAnim();
  void PlayAnim(const std::string& id);
  void PlayAnim(const std::string& id, platform::Vec3 pos);
  void PlayFirstAnim();
  void PlayFirstAnim(platform::Vec3 pos);
  void UpdateAnim(float dt);

  const std::string& AnimId() const { return _animId; }

  platform::Ref<platform::Image> Img;
  std::vector<HogAnimData> Anims;

 private:
  std::unique_ptr<Kibero::Generic::CAnimations> _animController;
  std::string _animId;
};

// What ticking a bound animation does.
inline void TickHelper(VGAnims& anims, float dt) { anims.UpdateAnim(dt); }

}  // namespace Velgra
