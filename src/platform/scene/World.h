#pragma once
// The scene graph's owner and frame loop: the active scene's roots, the objects that persist
// across scene loads, registered scenes, deferred destruction and the routines of components.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/GameObject.h"

namespace platform {

// A template (prefab) builds a fresh subtree under parent and returns its root.
using Template = std::function<GameObject*(GameObject* parent)>;
// A scene builder creates the scene's root objects.
using SceneBuilder = std::function<void(World&)>;

// The phases of World::Step, in the order they run. Input is delivered between steps (before
// the next scene load) and drawing follows the step: both read the tree as the layout phase left
// it. See docs/DEVELOPING.md, "Who updates what, in which order".
enum class FramePhase { Idle, SceneLoad, Start, Update, Routines, LateUpdate, Layout, Destroy };
const char* FramePhaseName(FramePhase phase);

struct Scene {
  std::string name;
  int handle = 0;  // changes with every load, also of the same scene
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene&) const = default;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The most recently created world that still exists (null when none), for the few platform
  // services that belong to no object (the HTTP client's frame poll, the simulated ad network).
  // Code with an object uses its world(); builders are handed a World&.
  static World* Current();

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds a template under parent; Awake of every new component runs once it is fully built.
  GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

  // While a scope is open, Awake of new components waits until the outermost scope closes,
  // so a builder can set a component's fields before the component wakes.
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& m_world;
  };

  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* obj);
  // Keeps a root object (and its subtree) alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);

  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Loads at the start of the next frame; an unknown name is logged and ignored (returns false).
  bool LoadScene(std::string_view name);
  // Loads now (boot and tools).
  bool LoadSceneNow(std::string_view name);
  const Scene& ActiveScene() const { return m_activeScene; }
  Event<World, const Scene&> SceneLoaded;

  // One frame, in phases: pending scene load, Start of new components, Update, routines,
  // LateUpdate, layout of every root canvas (once), then deferred destruction.
  void Step(float dt);
  // The phase running now (Idle between steps).
  FramePhase Phase() const { return m_phase; }
  // The layout phase on its own: every root canvas laid out now (the application runs it when
  // the screen size changes between frames).
  void LayOut();
  std::uint64_t FrameCount() const { return m_frame; }
  // Wall time and this thread's processor time the last Step took, in seconds (frame budgets and
  // hang checks; never game time). Processor time leaves out time the system gave other programs.
  double LastStepSeconds() const { return m_lastStepSeconds; }
  double LastStepCpuSeconds() const { return m_lastStepCpuSeconds; }
  float DeltaTime() const { return m_dt; }
  double Time() const { return m_time; }

  // Persistent roots first, then the active scene's roots.
  std::vector<GameObject*> Roots() const;
  // Calls f(root) for each root in the order of Roots(), without building a list. Adding or
  // removing roots meanwhile is safe (logged): the walk may then miss or repeat a root.
  template <typename F>
  void ForEachRoot(F&& f) const {
    ++m_walkDepth;
    for (int pass = 0; pass < 2; ++pass) {
      auto& roots = pass == 0 ? m_persistentRoots : m_sceneRoots;
      for (std::size_t i = 0; i < roots.size(); ++i) f(roots[i].get());
    }
    --m_walkDepth;
  }
  // "Root/Child/Grandchild", inactive objects included.
  GameObject* Find(std::string_view path) const;

  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = true) const {
    std::vector<T*> out;
    ForEachRoot([&](GameObject* r) { FindComponents(r, out, includeInactive); });
    return out;
  }

 private:
  friend class GameObject;
  friend class Component;

  struct RoutineEntry {
    RoutineId id;
    Component* owner;  // link: checked through alive
    std::weak_ptr<const char> alive;
    Routine::Handle handle;
    std::uint64_t startFrame;
    bool stop = false;  // asked to stop while it was running
  };

  std::vector<std::unique_ptr<GameObject>>& RootList(bool persistent) {
    return persistent ? m_persistentRoots : m_sceneRoots;
  }
  std::unique_ptr<GameObject> Detach(GameObject* obj);
  void ComponentAdded(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void QueueStart(Component* c);
  void RunPendingStarts();
  void RunPendingAwakes();
  void UpdateTree(GameObject* obj, bool late);
  // The object is being deleted: an update walk through it stops there.
  void ForgetUpdating(const GameObject* obj);
  void TickRoutines(float dt);
  RoutineId StartRoutineFor(Component* owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component* c);
  void DropDeadRoutines();
  void Kill(RoutineEntry& r);
  void FlushDestroyed();
  void DestroyNow(GameObject* obj);
  void NotifyDestroy(GameObject* obj);
  void DoLoadScene(const std::string& name);
  // Called before a root list changes: notes a change in the middle of a walk.
  void RootsChanging(const GameObject* obj) const;

  std::vector<std::unique_ptr<GameObject>> m_persistentRoots;
  std::vector<std::unique_ptr<GameObject>> m_sceneRoots;
  std::map<std::string, SceneBuilder, std::less<>> m_scenes;
  Scene m_activeScene;
  int m_sceneHandle = 0;
  std::string m_pendingScene;
  bool m_hasPendingScene = false;

  int m_buildDepth = 0;
  std::vector<Ref<Component>> m_pendingAwake;
  std::vector<Ref<Component>> m_pendingStart;
  std::vector<Ref<GameObject>> m_destroyObjects;
  std::vector<Ref<Component>> m_destroyComponents;
  std::vector<RoutineEntry> m_routines;
  RoutineId m_lastRoutineId = 0;
  bool m_tickingRoutines = false;
  Routine::Handle m_running;

  FramePhase m_phase = FramePhase::Idle;
  mutable int m_walkDepth = 0;
  // The objects the update walk is inside, outermost first; an entry's flag drops when its object
  // is deleted during a call below it.
  struct UpdatingObject {
    const GameObject* obj;  // link: checked through alive
    bool alive;
  };
  std::vector<UpdatingObject> m_updating;
  std::uint64_t m_frame = 0;
  double m_lastStepSeconds = 0;
  double m_lastStepCpuSeconds = 0;
  float m_dt = 0;
  double m_time = 0;
  bool m_shuttingDown = false;
};

}  // namespace platform
