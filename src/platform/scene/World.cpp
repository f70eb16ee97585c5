/*
 * Runs the scene: it owns the root objects and the routines, and Step takes them through one frame
 * in a fixed order of load, start, update, routines, late update, layout and destroy. Components
 * enter through ComponentAdded, which wakes them at once or, inside a BuildScope, when the
 * outermost scope closes; their Start waits for the next start phase. Destroy only marks and
 * queues, and FlushDestroyed frees at the end of the step. Handlers may add, move or delete nearly
 * anything while a walk is under way, so walks go by index, queues hold Ref links, and routine
 * entries are erased only outside the tick.
 */
#include "platform/scene/World.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "platform/base/Log.h"
#include "platform/scene/ILayoutRoot.h"

namespace platform {
namespace {
// The live worlds in creation order; a world leaves the list wherever it is when it goes.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

// CPU time of the calling thread alone, so time spent blocked or sleeping does not count.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

const char* FramePhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Idle:
      return "idle";
    case FramePhase::SceneLoad:
      return "scene load";
    case FramePhase::Start:
      return "start";
    case FramePhase::Update:
      return "update";
    case FramePhase::Routines:
      return "routines";
    case FramePhase::LateUpdate:
      return "late update";
    case FramePhase::Layout:
      return "layout";
    case FramePhase::Destroy:
      return "destroy";
  }
  return "?";
}

World::World() { LiveWorlds().push_back(this); }

// Routine frames go first, while the components their locals may point to still exist. Each
// DestroyNow takes its root out of the list, so back() is read afresh every round. The world stays
// in LiveWorlds until the end, so OnDestroy handlers run with it still listed.
World::~World() {
  m_shuttingDown = true;
  for (auto& r : m_routines)
    if (r.handle) r.handle.destroy();
  m_routines.clear();
  while (!m_sceneRoots.empty()) DestroyNow(m_sceneRoots.back().get());
  while (!m_persistentRoots.empty()) DestroyNow(m_persistentRoots.back().get());
  std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

World::BuildScope::BuildScope(World& w) : m_world(w) { ++m_world.m_buildDepth; }
// Scopes nest: with two open, closing the inner one takes the depth from 2 to 1 and wakes nothing;
// closing the outer one reaches 0 and wakes everything built in both.
World::BuildScope::~BuildScope() {
  if (--m_world.m_buildDepth == 0) m_world.RunPendingAwakes();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  // The constructor is private and World is a friend, so make_unique could not reach it.
  std::unique_ptr<GameObject> obj(new GameObject(this, std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->m_parent = parent;
    // The new object has no components or children yet, so copying the flag is enough and no
    // handler has to be called.
    raw->m_activeInHierarchy = parent->m_activeInHierarchy;
    parent->m_children.push_back(std::move(obj));
  } else {
    RootsChanging(raw);
    m_sceneRoots.push_back(std::move(obj));
  }
  return raw;
}

// The scope closes after the template has returned, so Awake sees the whole finished tree, yet
// runs before the caller gets the pointer, unless an outer scope is still open.
GameObject* World::Instantiate(const Template& tmpl, GameObject* parent) {
  if (!tmpl) return nullptr;
  BuildScope scope(*this);
  return tmpl(parent);
}

void World::ComponentAdded(Component* c) {
  if (m_buildDepth > 0)
    m_pendingAwake.emplace_back(c);
  else
    ActivateComponent(c);
}

void World::RunPendingAwakes() {
  // Awake may build more objects; those join the same list.
  for (std::size_t i = 0; i < m_pendingAwake.size(); ++i) {
    // If an Awake opens and closes a scope of its own, a nested run goes through the list from the
    // start and clears it, which also ends this loop. The flags in ActivateComponent keep handlers
    // from running twice.
    Component* c = m_pendingAwake[i].Get();
    if (c) ActivateComponent(c);
  }
  m_pendingAwake.clear();
}

// Called each time a component may have become live. Awake runs once in its life, OnEnable once
// per activation. Both flags are set before their handler, so a call that comes back here from
// inside it does not repeat it.
void World::ActivateComponent(Component* c) {
  GameObject* owner = c->m_owner;
  if (!owner || !owner->m_activeInHierarchy || owner->m_destroyRequested) return;
  if (!c->m_awoken) {
    c->m_awoken = true;
    c->Awake();
  }
  // Awake may have switched the object off, so its active state is read again.
  if (c->m_enabled && !c->m_enabledCalled && owner->m_activeInHierarchy) {
    c->m_enabledCalled = true;
    c->OnEnable();
  }
  if (c->m_enabled && !c->m_started) QueueStart(c);
}

// Pairs each OnDisable with an earlier OnEnable; a component that was never enabled hears nothing.
void World::DeactivateComponent(Component* c) {
  if (!c->m_enabledCalled) return;
  c->m_enabledCalled = false;
  c->OnDisable();
}

void World::QueueStart(Component* c) { m_pendingStart.emplace_back(c); }

// Starts queued by a Start run in this same pass. An entry skipped because its component is
// inactive is dropped with the list; ActivateComponent queues it again on the next activation.
// Double entries are harmless, since m_started is checked first.
void World::RunPendingStarts() {
  for (std::size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i].Get();
    if (!c || c->m_started || !c->IsActiveAndEnabled() || !c->m_awoken || c->IsDestroyed()) continue;
    c->m_started = true;
    c->Start();
  }
  m_pendingStart.clear();
}

// The whole subtree is marked at once, so Find and the updates skip it from now on, but only its
// top is queued. If a child was queued on its own as well, its Ref reads null once the parent has
// taken it along.
void World::Destroy(GameObject* obj) {
  if (!obj || obj->m_destroyRequested) return;
  std::vector<GameObject*> all;
  obj->CollectAll(all);
  for (GameObject* o : all) o->m_destroyRequested = true;
  m_destroyObjects.emplace_back(obj);
}

void World::Destroy(Component* c) {
  if (!c) return;
  m_destroyComponents.emplace_back(c);
}

void World::DestroyImmediate(GameObject* obj) {
  if (obj) DestroyNow(obj);
}

// Children hear of the end before their parent. On one object every component gets OnDisable
// before the first OnDestroy, and OnDestroy goes only to components that had their Awake.
void World::NotifyDestroy(GameObject* obj) {
  for (std::size_t i = 0; i < obj->m_children.size(); ++i) NotifyDestroy(obj->m_children[i].get());
  for (std::size_t i = 0; i < obj->m_components.size(); ++i) DeactivateComponent(obj->m_components[i].get());
  for (std::size_t i = 0; i < obj->m_components.size(); ++i) {
    Component* c = obj->m_components[i].get();
    if (c->m_awoken) c->OnDestroy();
    c->m_subscriptions.clear();
  }
}

void World::DestroyNow(GameObject* obj) {
  Ref<GameObject> ref(obj);
  std::vector<GameObject*> all;
  obj->CollectAll(all);
  for (GameObject* o : all) o->m_destroyRequested = true;
  NotifyDestroy(obj);
  if (!ref) return;  // an OnDestroy handler already removed it
  std::unique_ptr<GameObject> owned = Detach(obj);
  owned.reset();
  DropDeadRoutines();
}

// Hands ownership to the caller, or null if the object is not in its list. m_parent keeps its old
// value: SetParent overwrites it, and the other callers destroy the object or pass a root.
std::unique_ptr<GameObject> World::Detach(GameObject* obj) {
  if (!obj->m_parent) RootsChanging(obj);
  auto& list = obj->m_parent ? obj->m_parent->m_children : RootList(obj->m_persistent);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == obj) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      list.erase(it);
      if (obj->m_parent) obj->m_parent->AddLateUpdatersBelow(-obj->m_lateUpdatersBelow);
      return owned;
    }
  }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  while (obj->m_parent) obj = obj->m_parent;
  if (obj->m_persistent) return;
  std::unique_ptr<GameObject> owned = Detach(obj);
  if (!owned) return;
  // Set only after Detach, which uses the flag to choose the list to search.
  obj->m_persistent = true;
  m_persistentRoots.push_back(std::move(owned));
}

// Handlers may queue more, so each round takes the current batch away and the loop goes on until
// both queues stay empty. Components go before objects, so one removed here is no longer on its
// object when that is destroyed and gets no second OnDestroy.
void World::FlushDestroyed() {
  while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
    auto comps = std::move(m_destroyComponents);
    m_destroyComponents.clear();
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      DeactivateComponent(c);
      if (c->m_awoken) c->OnDestroy();
      // OnDestroy may itself have deleted the component; c must not be touched then.
      if (!ref) continue;
      c->m_subscriptions.clear();
      StopRoutinesOf(c);
      GameObject* owner = c->m_owner;
      // Read before the erase below, which frees c.
      const bool lateUpdates = c->m_lateUpdates;
      if (std::erase_if(owner->m_components,
                        [c](const std::unique_ptr<Component>& p) { return p.get() == c; }) &&
          lateUpdates)
        owner->AddLateUpdatersBelow(-1);
    }
    auto objs = std::move(m_destroyObjects);
    m_destroyObjects.clear();
    for (auto& ref : objs)
      if (GameObject* o = ref.Get()) DestroyNow(o);
  }
}

// Gives 0 when the routine is refused, and the Routine argument then frees its own frame.
// Otherwise the entry owns the frame, and it is listed before Begin so that the body can already
// be stopped by its owner.
RoutineId World::StartRoutineFor(Component* owner, Routine routine) {
  if (!owner || !routine.Valid()) return 0;
  if (!owner->m_owner || !owner->m_owner->m_activeInHierarchy || owner->IsDestroyed()) return 0;
  Routine::Handle h = routine.Release();
  RoutineId id = ++m_lastRoutineId;
  m_routines.push_back({id, owner, owner->LivenessToken(), h, m_frame});
  // A running routine may start another one; the outer handle is put back afterwards so that Kill
  // still knows which frame is executing.
  Routine::Handle outer = m_running;
  m_running = h;
  Routine::Begin(h);
  m_running = outer;
  // Looked up by id, because the body may have started more routines and moved the entries.
  for (auto& r : m_routines) {
    if (r.id != id) continue;
    if (h.done() || r.stop) {
      h.destroy();
      r.handle = {};
    }
  }
  if (!m_tickingRoutines) DropDeadRoutines();
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : m_routines)
    if (r.id == id && r.handle) Kill(r);
  if (!m_tickingRoutines) DropDeadRoutines();
}

void World::StopRoutinesOf(const Component* c) {
  for (auto& r : m_routines)
    if (r.owner == c && r.handle) Kill(r);
  if (!m_tickingRoutines) DropDeadRoutines();
}

// A coroutine frame must not be destroyed while it executes, so the running one is only marked.
void World::Kill(RoutineEntry& r) {
  if (r.handle == m_running) {
    r.stop = true;  // destroyed once it suspends
    return;
  }
  r.handle.destroy();
  r.handle = {};
}

void World::DropDeadRoutines() {
  for (auto& r : m_routines)
    if (r.handle && r.alive.expired()) Kill(r);
  // Erasing during a tick would shift the entries under the index in TickRoutines; emptied ones
  // wait until it ends.
  if (!m_tickingRoutines) std::erase_if(m_routines, [](const RoutineEntry& r) { return !r.handle; });
}

// A routine started in frame 10 has already run to its first suspension there, so it is skipped
// for that frame and first polled in frame 11. One whose owner is gone or inactive is destroyed,
// not paused.
void World::TickRoutines(float dt) {
  m_tickingRoutines = true;
  const std::size_t count = m_routines.size();
  for (std::size_t i = 0; i < count && i < m_routines.size(); ++i) {
    RoutineEntry& r = m_routines[i];
    if (!r.handle || r.startFrame == m_frame) continue;
    if (r.alive.expired() || !r.owner->m_owner->m_activeInHierarchy) {
      r.handle.destroy();
      r.handle = {};
      continue;
    }
    Routine::Handle h = r.handle;
    m_running = h;
    bool finished = Routine::Tick(h, dt);
    m_running = {};
    // the vector may have grown while the routine ran
    RoutineEntry& again = m_routines[i];
    if ((finished || again.stop) && again.handle == h) {
      h.destroy();
      again.handle = {};
    }
  }
  m_tickingRoutines = false;
  DropDeadRoutines();
}

// Updates an object's components, then its children. The entry pushed on m_updating is how a
// deletion inside a handler becomes known: the destructor clears alive, and that is tested before
// obj is read again. It is reached by index because nested calls may grow the vector. If one child
// alone has a LateUpdate, its ancestors count 1 and its siblings' branches 0, so the late walk
// skips those.
void World::UpdateTree(GameObject* obj, bool late) {
  if (!obj->m_activeInHierarchy || obj->m_destroyRequested || (late && obj->m_lateUpdatersBelow == 0)) return;
  // whether obj outlives the calls below is told by ForgetUpdating, not by a weak reference per object
  const std::size_t at = m_updating.size();
  m_updating.push_back({obj, true});
  struct Leave {
    std::vector<UpdatingObject>& updating;
    std::size_t at;
    // Runs on every way out, so the entries stay a stack that matches the calls in progress.
    ~Leave() { updating.resize(at); }
  } leave{m_updating, at};
  for (std::size_t i = 0; i < obj->m_components.size(); ++i) {
    Component* c = obj->m_components[i].get();
    if (!c->m_started || !c->m_enabled) continue;
    if (late) {
      if (!c->m_lateUpdates) continue;
      c->LateUpdate(m_dt);
    } else {
      if (c->m_updates) c->Update(m_dt);
      // c is gone with its object when an update deleted it: asked nothing before that is known
      if (m_updating[at].alive && obj->m_activeInHierarchy && c->m_enabled && !c->m_bound.empty())
        c->TickBound(m_dt);
    }
    if (!m_updating[at].alive || !obj->m_activeInHierarchy) return;
  }
  for (std::size_t i = 0; i < obj->m_children.size(); ++i) {
    UpdateTree(obj->m_children[i].get(), late);
    // Checking alive is enough here: if obj was merely switched off, its children are inactive too
    // and return at once.
    if (!m_updating[at].alive) return;
  }
}

void World::ForgetUpdating(const GameObject* obj) {
  for (UpdatingObject& u : m_updating)
    if (u.obj == obj) u.alive = false;
}

void World::Step(float dt) {
  const auto stepStart = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuSeconds();
  ++m_frame;
  m_dt = dt;
  m_time += dt;
  m_phase = FramePhase::SceneLoad;
  if (m_hasPendingScene) {
    // Cleared before the load, so a LoadScene call made while the new scene is being built stays
    // queued for the next step.
    m_hasPendingScene = false;
    DoLoadScene(m_pendingScene);
  }
  m_phase = FramePhase::Start;
  RunPendingStarts();
  // Two walks over all roots, persistent ones first, with the routines between them: a LateUpdate
  // sees what every Update and routine did this frame.
  for (int late = 0; late < 2; ++late) {
    m_phase = late ? FramePhase::LateUpdate : FramePhase::Update;
    for (std::size_t pass = 0; pass < 2; ++pass) {
      auto& roots = pass == 0 ? m_persistentRoots : m_sceneRoots;
      for (std::size_t i = 0; i < roots.size(); ++i) UpdateTree(roots[i].get(), late == 1);
    }
    if (late == 0) {
      m_phase = FramePhase::Routines;
      TickRoutines(dt);
    }
  }
  m_phase = FramePhase::Layout;
  LayOut();
  m_phase = FramePhase::Destroy;
  FlushDestroyed();
  m_phase = FramePhase::Idle;
  // Wall time and CPU time are kept apart: a step that computes for 2 ms and blocks for 10 ms
  // gives about 12 ms here and 2 ms below.
  m_lastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
  m_lastStepCpuSeconds = ThreadCpuSeconds() - cpuStart;
}

namespace {
// Lays out the first active layout root down each branch; nested roots are the outer one's work.
void LayOutBranch(GameObject* obj) {
  // The object's own flag is enough, since the walk comes down from the roots and stops at an
  // inactive ancestor.
  if (!obj->ActiveSelf() || obj->IsDestroyed()) return;
  for (auto& c : obj->Components()) {
    auto* root = ComponentCast<ILayoutRoot>(c.get());
    // A disabled layout root does not end the search, so an enabled one further down is still
    // found.
    if (root && c->Enabled()) {
      root->LayOut();
      return;
    }
  }
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) LayOutBranch(obj->Child(i));
}
}  // namespace

void World::LayOut() {
  ForEachRoot([](GameObject* root) { LayOutBranch(root); });
}

void World::RootsChanging(const GameObject* obj) const {
  if (m_walkDepth == 0) return;
  // One flag for the whole process: the warning appears once, whichever world or root causes it
  // first.
  static bool logged = false;
  if (logged) return;
  logged = true;
  Log::Warningf("root {} added or removed while the roots were walked ({} phase); the walk may miss it",
                obj ? obj->Path() : std::string("?"), FramePhaseName(m_phase));
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  m_scenes[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return m_scenes.find(name) != m_scenes.end(); }

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (auto& [n, b] : m_scenes) names.push_back(n);
  return names;
}

// Only notes the name; the switch happens at the start of the next Step, and a later call before
// then replaces it.
bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Errorf("scene '{}' is not registered; load ignored", name);
    return false;
  }
  m_pendingScene = std::string(name);
  m_hasPendingScene = true;
  return true;
}

bool World::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    Log::Errorf("scene '{}' is not registered; load ignored", name);
    return false;
  }
  // A load still waiting is dropped in favour of this one.
  m_hasPendingScene = false;
  DoLoadScene(std::string(name));
  return true;
}

// Persistent roots survive. The active scene is set before the builder runs, so Awake handlers
// already see it, and the handle goes up even when the same scene is loaded again.
void World::DoLoadScene(const std::string& name) {
  while (!m_sceneRoots.empty()) DestroyNow(m_sceneRoots.back().get());
  m_activeScene = {name, ++m_sceneHandle};
  auto it = m_scenes.find(name);
  {
    BuildScope scope(*this);
    if (it != m_scenes.end() && it->second) it->second(*this);
  }
  // A handler may load another scene and change m_activeScene; the copy still names the one loaded
  // here.
  Scene loaded = m_activeScene;
  SceneLoaded.Invoke(loaded);
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(m_persistentRoots.size() + m_sceneRoots.size());
  for (auto& r : m_persistentRoots) out.push_back(r.get());
  for (auto& r : m_sceneRoots) out.push_back(r.get());
  return out;
}

// For "Canvas/Panel/BtnPlay" the root must be named "Canvas" and the rest goes to
// GameObject::Find. When that fails, the next root of the same name is tried, scene roots before
// persistent ones.
GameObject* World::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (int pass = 0; pass < 2; ++pass) {
    auto& roots = pass == 0 ? m_sceneRoots : m_persistentRoots;
    for (auto& r : roots) {
      if (r->Name() != first || r->IsDestroyed()) continue;
      if (rest.empty()) return r.get();
      if (GameObject* found = r->Find(rest)) return found;
    }
  }
  return nullptr;
}

}  // namespace platform
