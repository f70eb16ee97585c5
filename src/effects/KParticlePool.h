#pragma once
// A scene's particle effects by id: clones of each template are made in batches and reused.
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "effects/KObjectPool.h"
#include "effects/KParticleObject.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Kibero::TwoDee {

class KParticlePool : public platform::Component, public Kibero::Core::ISceneController {
 public:
  struct TemplateConfig {
    platform::Template templ;  // builds an object carrying a particle emitter
    std::string id;
    int initCount = 1;
    bool cloneWhenEmpty = false;
  };

  // Scene data.
  std::vector<TemplateConfig> templates;

  void InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  // Takes an effect of that id from the pool, plays it at (x, y) keeping its own z. Null when none.
  KParticleObject* Activate(const std::string& id, platform::Vec3 worldPos);
  bool Stop(const std::string& id);

  void Clone(const TemplateConfig& config);
  std::size_t ObjectCount() const { return _objects.size(); }
  Kibero::Generic::KObjectPool& Pool() { return _pool; }

 private:
  Kibero::Generic::KObjectPool _pool;
  std::vector<std::unique_ptr<KParticleObject>> _objects;
};

}  // namespace Kibero::TwoDee
