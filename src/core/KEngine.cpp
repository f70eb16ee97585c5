/*
 * Runs the application's systems from one instance. Awake claims the static slot, clones and
 * initialises the systems, starts them, raises OnStarted, and only then subscribes to scene loads
 * and sets up the screen-size check. Each frame checks the screen size before updating the
 * systems. Entries of destroyed systems stay in the list and are skipped through their alive
 * reference.
 */
#include "core/KEngine.h"

#include "platform/base/Log.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/GameObject.h"

namespace Kibero::Core {

KEngine* KEngine::s_instance = nullptr;

KEngine::KEngine() = default;

KEngine::~KEngine() {
  if (s_instance == this) s_instance = nullptr;
}

void KEngine::Awake() {
  // A second engine destroys its own object and leaves before it creates systems or touches the
  // slot.
  if (s_instance && s_instance != this) {
    world().Destroy(gameObject());
    return;
  }
  s_instance = this;

  CreateSystems();
  // Indexing with a fresh size each round tolerates a system being appended during StartSystem,
  // which could invalidate iterators.
  for (std::size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].alive) _systems[i].system->StartSystem(*this);
  OnStarted.Invoke();

  Listen(world().SceneLoaded, [this](const platform::Scene& s) { OnSceneLoaded(s); });

  const auto& info = platform::PlatformInfo::Get();
  // Starting from the current size keeps the first check from reporting a change when nothing was
  // resized.
  m_screenSize = Generic::KObservable<Vec2Int>(Vec2Int(info.screenWidth, info.screenHeight));
  _screenSizeChecker = std::make_unique<Generic::KConditional<Vec2Int>>(
      std::initializer_list<Generic::KObservable<Vec2Int>*>{&m_screenSize});
  Listen(_screenSizeChecker->OnChange, [this] { OnScreenSizeChanged.Invoke(); });

  world().DontDestroyOnLoad(gameObject());
}

void KEngine::CreateSystems() {
  platform::GameObject* self = gameObject();
  for (std::size_t i = 0; i < m_systemTemplates.size(); ++i) {
    platform::GameObject* clone = world().Instantiate(m_systemTemplates[i], self);
    if (!clone) {
      platform::Log::Errorf("KEngine: system template {} built nothing; skipped", i);
      continue;
    }
    if (clone->Parent() != self) clone->SetParent(self);
    auto* system = clone->GetComponent<ISystem>();
    if (!system) system = clone->GetComponentInChildren<ISystem>(true);
    // ISystem is not itself a Component, so a cross-cast finds the component whose lifetime the
    // entry tracks.
    auto* component = dynamic_cast<platform::Component*>(system);
    if (!system || !component) {
      platform::Log::Errorf("KEngine: system template {} ('{}') has no ISystem component; skipped", i,
                            clone->DisplayText());
      continue;
    }
    system->InitSystem();
    // The entry is added after InitSystem, so during that call GetSystem finds earlier systems but
    // not this one.
    _systems.push_back({system, platform::Ref<platform::Component>(component)});
  }
}

std::vector<ISystem*> KEngine::Systems() const {
  std::vector<ISystem*> out;
  for (const SystemEntry& s : _systems)
    if (s.alive) out.push_back(s.system);
  return out;
}

void KEngine::Update(float dt) {
  CheckScreenSize();
  // re-read the size: a system appended during the pass is updated in the same pass
  for (std::size_t i = 0; i < _systems.size(); ++i)
    if (_systems[i].alive) _systems[i].system->UpdateSystem(dt);
}

void KEngine::CheckScreenSize() {
  // The checker exists only once Awake has run to its end.
  if (!_screenSizeChecker) return;
  const auto& info = platform::PlatformInfo::Get();
  const Vec2Int size(info.screenWidth, info.screenHeight);
  if (m_screenSize.Value() == size) return;  // the checker only watches this size
  _screenSizeChecker->Check({size});
}

void KEngine::OnSceneLoaded(const platform::Scene& scene) {
  // The event copies the flag before it is cleared, so just the first load this engine hears of
  // counts as initial.
  ChangeSceneEv ev{_isInitialScene, scene};
  OnChangeScene.Invoke(ev);
  _isInitialScene = false;
}

void KEngine::OnDestroy() {
  // A duplicate being destroyed must not clear the slot of the live engine.
  if (s_instance != this) return;
  s_instance = nullptr;
}

}  // namespace Kibero::Core
