#pragma once
// The one application-wide engine: created with the first scene, persists across scene loads,
// clones its system templates into systems, drives them every frame, looks them up by type and
// tells them when a scene has been loaded.
#include <memory>
#include <vector>

#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "util/Assert.h"
#include "util/KConditional.h"
#include "util/KObservable.h"
#include "util/Utils.h"
#include "util/Vec2Int.h"

namespace Kibero::Core {

class KEngine : public platform::Component {
 public:
  struct ChangeSceneEv {
    bool IsInitial = false;
    platform::Scene Scene;
  };

  KEngine();
  ~KEngine() override;

  // The live engine; null until the first engine is created (and again once it is destroyed).
  static KEngine* Instance() { return s_instance; }

  // Scene data: the system templates, in creation order. Set before the component wakes.
  void SetSystemTemplates(std::vector<platform::Template> templates) {
    m_systemTemplates = std::move(templates);
  }
  void AddSystemTemplate(platform::Template t) { m_systemTemplates.push_back(std::move(t)); }

  // The first system (in creation order) that is a T or derives from T; null when none.
  template <typename T>
  T* GetSystem(bool assertIfNull = true) const {
    for (const SystemEntry& s : _systems) {
      if (!s.alive) continue;
      if (auto* t = dynamic_cast<T*>(s.system)) return t;
    }
    if (assertIfNull) Assert::Null(static_cast<T*>(nullptr), "no system of type " + Utils::TypeName<T>());
    return nullptr;
  }
  std::vector<ISystem*> Systems() const;

  platform::Event<KEngine, const ChangeSceneEv&> OnChangeScene;
  platform::Event<KEngine> OnStarted;
  // Raised when the screen size differs from the one last seen (checked every frame).
  platform::Event<KEngine> OnScreenSizeChanged;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  struct SystemEntry {
    ISystem* system;
    platform::Ref<platform::Component> alive;
  };
  void CreateSystems();
  void OnSceneLoaded(const platform::Scene& scene);
  void CheckScreenSize();

  static KEngine* s_instance;

  std::vector<platform::Template> m_systemTemplates;
  std::vector<SystemEntry> _systems;
  Generic::KObservable<Vec2Int> m_screenSize;
  std::unique_ptr<Generic::KConditional<Vec2Int>> _screenSizeChecker;
  bool _isInitialScene = true;
};

}  // namespace Kibero::Core
