#pragma once
// The persistent audio system: owns the managers placed below it and hands them scene changes
// and frames.
#include <vector>

#include "audio/IAudioManager.h"
#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Kibero::Audio {

class KAudioSystem : public platform::Component, public Kibero::Core::ISystem {
 public:
  void InitSystem() override;
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  template <typename T>
  T* GetManager() const {
    for (IAudioManager* m : _audioManagers)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }

 private:
  std::vector<IAudioManager*> _audioManagers;
  platform::Ref<Kibero::Core::KEngine> _engine;
};

}  // namespace Kibero::Audio
