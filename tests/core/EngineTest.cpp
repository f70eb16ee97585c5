/*
 * Loads small scenes into a World and checks in which order KEngine and SceneStarter create,
 * initialise, start and update what they are given. Systems and controllers made here append a
 * line to one shared trace at each callback, and the tests compare the whole trace, so a missing,
 * extra or misplaced call fails. A scene builder must be registered before the load; the engine
 * starts its systems during LoadSceneNow, whereas scene controllers wait for the first Step. The
 * trace and the recorded scene changes are globals that the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/ISceneController.h"
#include "core/ISystem.h"
#include "core/KEngine.h"
#include "core/SceneStarter.h"
#include "platform/os/PlatformInfo.h"
#include "platform/scene/World.h"

using namespace platform;
using namespace Kibero::Core;

namespace {

// Global because templates, systems and controllers, which share no object, all write to it.
std::vector<std::string> g_log;

// Has no tie to Component or ISystem, so a lookup by this type can succeed only by casting across
// from the system's real type.
struct INamed {
  virtual ~INamed() = default;
  virtual std::string Tag() const = 0;
};

struct RecSystem : Component, ISystem, INamed {
  std::string tag;
  KEngine* engine = nullptr;
  std::string Tag() const override { return tag; }
  void InitSystem() override {
    g_log.push_back("init:" + tag);
    // Limited to tag "a" so that two systems still give one "started" line. It also requires that
    // KEngine::Instance() is set before systems are initialised, and that OnStarted is raised
    // afterwards.
    if (tag == "a") Listen(KEngine::Instance()->OnStarted, [] { g_log.push_back("started"); });
  }
  void StartSystem(KEngine& e) override {
    engine = &e;
    g_log.push_back("start:" + tag);
  }
  void UpdateSystem(float) override { g_log.push_back("update:" + tag); }
};
struct DerivedSystem : RecSystem {};
// Has no tag, unlike RecSystem, and stands first in the lookup test as a system that must be
// passed over.
struct OtherSystem : Component, ISystem {
  void InitSystem() override {}
  void StartSystem(KEngine&) override {}
  void UpdateSystem(float) override {}
};

// Returns a factory and creates nothing itself: "clone:" is logged when the engine runs the
// template, which is what lets the trace show cloning and initialising interleaved. The tag is set
// inside the factory, so it is in place before InitSystem reads it.
template <typename S = RecSystem>
Template SystemTemplate(std::string tag) {
  return [tag](GameObject* parent) {
    g_log.push_back("clone:" + tag);
    GameObject* go = parent->world().CreateObject("Sys_" + tag, parent);
    S* s = go->AddComponent<S>();
    // For OtherSystem the condition is false and the assignment is discarded at compile time; a
    // plain if would not compile there.
    if constexpr (requires { s->tag; }) s->tag = tag;
    return go;
  };
}

// Yields an object without a system, the case the engine has to report and pass over.
Template EmptyTemplate() {
  return [](GameObject* parent) { return parent->world().CreateObject("NoSystem", parent); };
}

struct RecController : Component, ISceneController {
  std::string tag;
  ISceneStarter* starter = nullptr;
  int inits = 0, updates = 0;
  void InitSceneController(ISceneStarter& s) override {
    starter = &s;
    ++inits;
    g_log.push_back("ctrl-init:" + tag);
    // Subscribing during init is early enough, because the starter raises this event after the
    // last controller has been initialised.
    Listen(s.OnStartSceneController(), [this](ISceneStarter&) { g_log.push_back("ctrl-started:" + tag); });
  }
  void UpdateSceneController(float) override {
    ++updates;
    g_log.push_back("ctrl-update:" + tag);
  }
};

std::vector<KEngine::ChangeSceneEv> g_changes;

// The templates are set after AddComponent, so this relies on the engine not waking until the
// scene builder has returned. An engine that cloned its systems inside AddComponent would find an
// empty list.
void BuildEngine(World& w, std::vector<Template> templates) {
  GameObject* go = w.CreateObject("Engine");
  auto* engine = go->AddComponent<KEngine>();
  engine->SetSystemTemplates(std::move(templates));
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    g_changes.clear();
  }

  // Declared before the world and therefore destroyed after it, so log lines written while the
  // world is torn down are still captured.
  LogCapture log;
  World world;
};

// No Step is needed for the first trace: loading alone takes the systems through to "started".
// Both systems are initialised before either is started, so a StartSystem can count on the others
// being ready.
TEST_F(EngineTest, CreatesInitialisesAndStartsSystemsInTemplateOrderThenUpdatesThem) {
  world.RegisterScene("A", [](World& w) { BuildEngine(w, {SystemTemplate("a"), SystemTemplate("b")}); });
  ASSERT_TRUE(world.LoadSceneNow("A"));
  // each system is initialised before the next template is cloned
  EXPECT_EQ(g_log, (std::vector<std::string>{"clone:a", "init:a", "clone:b", "init:b", "start:a", "start:b",
                                             "started"}));
  KEngine* engine = KEngine::Instance();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->gameObject()->Find("Sys_a") != nullptr, true);  // clones are children of the engine
  EXPECT_EQ(engine->GetSystem<RecSystem>()->engine, engine);
  g_log.clear();
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"update:a", "update:b", "update:a", "update:b"}));
}

// A system that records scene changes from its InitSystem, so the first one is seen too.
struct ChangeWatcher : RecSystem {
  // Replaces the recording version of the base, so this system leaves no "init" line. That the
  // initial change is among the recorded events shows it is raised after systems are initialised.
  void InitSystem() override {
    Listen(KEngine::Instance()->OnChangeScene,
           [](const KEngine::ChangeSceneEv& ev) { g_changes.push_back(ev); });
  }
};

TEST_F(EngineTest, SceneChangesAThenBThenAAndTheSecondEngineDestroysItself) {
  world.RegisterScene("A", [](World& w) { BuildEngine(w, {SystemTemplate<ChangeWatcher>("w")}); });
  world.RegisterScene("B", [](World& w) { w.CreateObject("Scenery"); });
  world.LoadSceneNow("A");
  KEngine* first = KEngine::Instance();
  ASSERT_NE(first, nullptr);
  world.Step(0.1f);
  world.LoadScene("B");
  world.Step(0.1f);
  EXPECT_EQ(KEngine::Instance(), first);  // persisted
  // Runs the builder of A again, which creates a second KEngine. That one must remove itself
  // within the step and leave the first engine's single system alone; a surviving second watcher
  // would also record changes of its own and break the count of three.
  world.LoadScene("A");
  world.Step(0.1f);
  EXPECT_EQ(KEngine::Instance(), first);
  ASSERT_EQ(world.FindAll<KEngine>().size(), 1u);
  EXPECT_EQ(world.FindAll<KEngine>()[0], first);
  EXPECT_EQ(first->Systems().size(), 1u);
  ASSERT_EQ(g_changes.size(), 3u);
  EXPECT_TRUE(g_changes[0].IsInitial);
  EXPECT_FALSE(g_changes[1].IsInitial);
  EXPECT_FALSE(g_changes[2].IsInitial);
  EXPECT_EQ(g_changes[0].Scene.name, "A");
  EXPECT_EQ(g_changes[1].Scene.name, "B");
  // Both are scene "A", but the handle identifies one load of a scene, not its name.
  EXPECT_NE(g_changes[0].Scene.handle, g_changes[2].Scene.handle);
}

TEST_F(EngineTest, GetSystemFindsTheFirstMatchByTypeBaseOrInterface) {
  world.RegisterScene("A", [](World& w) {
    BuildEngine(w, {SystemTemplate<OtherSystem>("o"), SystemTemplate<DerivedSystem>("d1"),
                    SystemTemplate<RecSystem>("r"), SystemTemplate<DerivedSystem>("d2")});
  });
  world.LoadSceneNow("A");
  KEngine* e = KEngine::Instance();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetSystem<DerivedSystem>()->tag, "d1");
  // An exact type match gets no preference: "r" is a plain RecSystem, yet "d1" comes earlier in
  // template order and wins.
  EXPECT_EQ(e->GetSystem<RecSystem>()->tag, "d1");  // base type finds the derived one first
  EXPECT_EQ(e->GetSystem<INamed>()->Tag(), "d1");
  EXPECT_NE(e->GetSystem<OtherSystem>(), nullptr);
  struct Missing : Component {};
  // The flag does not alter the result; a missing system is null either way.
  EXPECT_EQ(e->GetSystem<Missing>(false), nullptr);
  EXPECT_EQ(e->GetSystem<Missing>(true), nullptr);
  EXPECT_EQ(e->Systems().size(), 4u);
}

TEST_F(EngineTest, TemplateWithoutSystemIsLoggedAndSkipped) {
  world.RegisterScene("A", [](World& w) {
    BuildEngine(w, {SystemTemplate("a"), EmptyTemplate(), SystemTemplate("b")});
  });
  world.LoadSceneNow("A");
  EXPECT_TRUE(log.HasError("has no ISystem component")) << (log.lines.empty() ? "" : log.lines[0].text);
  EXPECT_TRUE(log.HasError("NoSystem"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"clone:a", "init:a", "clone:b", "init:b", "start:a", "start:b",
                                             "started"}));
  EXPECT_EQ(KEngine::Instance()->Systems().size(), 2u);
  // Updating must also cope with the template that gave no system.
  world.Step(0.1f);
}

TEST_F(EngineTest, EmptyTemplateListStillRaisesOnStarted) {
  // Static so that the captureless listener can reach it, and reset on the next line because it
  // would keep its value if the test were repeated in one process.
  static int started = 0;
  started = 0;
  world.RegisterScene("A", [](World& w) {
    auto* engine = w.CreateObject("Engine")->AddComponent<KEngine>();
    engine->Listen(engine->OnStarted, [] { ++started; });  // before it wakes
  });
  world.LoadSceneNow("A");
  world.Step(0.1f);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(KEngine::Instance()->Systems().empty());
}

TEST_F(EngineTest, ScreenSizeChangeRaisesTheEventOncePerChange) {
  world.RegisterScene("A", [](World& w) { BuildEngine(w, {}); });
  world.LoadSceneNow("A");
  int raised = 0;
  auto sub1 = KEngine::Instance()->OnScreenSizeChanged.Subscribe([&] { ++raised; });
  world.Step(0.1f);
  // The size found at load is the baseline, so the first frame raises nothing.
  EXPECT_EQ(raised, 0);
  // Width and height change before the same frame and count as one change; the second Step sees
  // nothing new. Further down, a change of height alone is enough for another event.
  PlatformInfo::Get().screenWidth = 1024;
  PlatformInfo::Get().screenHeight = 768;
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(raised, 1);
  PlatformInfo::Get().screenHeight = 700;
  world.Step(0.1f);
  EXPECT_EQ(raised, 2);
}

// The inner world is destroyed at the closing brace, and Instance() must then be null instead of
// pointing at the dead engine.
TEST_F(EngineTest, EngineIsGoneWithItsWorld) {
  {
    World inner;
    inner.RegisterScene("A", [](World& w) { BuildEngine(w, {}); });
    inner.LoadSceneNow("A");
    EXPECT_NE(KEngine::Instance(), nullptr);
  }
  EXPECT_EQ(KEngine::Instance(), nullptr);
}

// --- scene starter ---

struct StarterScene {
  RecController* c1 = nullptr;
  RecController* c2 = nullptr;
  SceneStarter* starter = nullptr;
};
StarterScene g_scene;

TEST_F(EngineTest, StarterInitialisesListedControllersOnceThenUpdatesThem) {
  world.RegisterScene("A", [](World& w) {
    BuildEngine(w, {});
    GameObject* o1 = w.CreateObject("Ctrl1");
    g_scene.c1 = o1->AddComponent<RecController>();
    g_scene.c1->tag = "1";
    GameObject* plain = w.CreateObject("Plain");
    GameObject* o2 = w.CreateObject("Ctrl2");
    g_scene.c2 = o2->AddComponent<RecController>();
    g_scene.c2->tag = "2";
    g_scene.starter = w.CreateObject("Starter")->AddComponent<SceneStarter>();
    // Mixes valid entries with an object that has no controller, a repeat and a null. The repeat
    // of o1 is dropped silently, while the other two bad entries are logged as one error each.
    g_scene.starter->SetSceneControllerObjs({o1, plain, o2, o1, nullptr});
  });
  world.LoadSceneNow("A");
  EXPECT_TRUE(g_log.empty());  // nothing before the scene's first frame
  world.Step(0.1f);
  world.Step(0.1f);
  // The first Step initialises both controllers, raises the start event and already updates them;
  // the second adds updates alone.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"ctrl-init:1", "ctrl-init:2", "ctrl-started:1", "ctrl-started:2",
                                      "ctrl-update:1", "ctrl-update:2", "ctrl-update:1", "ctrl-update:2"}));
  EXPECT_EQ(g_scene.c1->inits, 1);
  EXPECT_EQ(g_scene.c1->updates, 2);
  EXPECT_TRUE(log.HasError("scene controller objects Plain is not a scene controller"));
  EXPECT_EQ(log.ErrorCount(), 2u);  // Plain and the missing object
  EXPECT_EQ(g_scene.starter->Engine(), KEngine::Instance());
  EXPECT_EQ(g_scene.c1->starter, g_scene.starter);
  EXPECT_EQ(g_scene.starter->GetController<RecController>(), g_scene.c1);
  // Both controllers match the interface, and the first in list order is returned.
  EXPECT_EQ(g_scene.starter->GetController<ISceneController>(), g_scene.c1);
  EXPECT_EQ(g_scene.starter->GetController<SceneStarter>(false), nullptr);
}

// With no engine in the scene Engine() is null, and an empty controller list is a normal state, so
// neither may be logged as an error.
TEST_F(EngineTest, StarterWithoutStartHandlersOrControllersStartsQuietly) {
  world.RegisterScene(
      "A", [](World& w) { g_scene.starter = w.CreateObject("Starter")->AddComponent<SceneStarter>(); });
  world.LoadSceneNow("A");
  world.Step(0.1f);
  EXPECT_TRUE(g_scene.starter->Controllers().empty());
  EXPECT_EQ(g_scene.starter->Engine(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(EngineTest, NewScenesStarterRunsItsOwnControllersAfterAChange) {
  // Makes a scene builder whose controller carries the given tag, so the trace tells which scene a
  // line came from.
  auto scene = [](std::string tag) {
    return [tag](World& w) {
      GameObject* o = w.CreateObject("Ctrl");
      o->AddComponent<RecController>()->tag = tag;
      w.CreateObject("Starter")->AddComponent<SceneStarter>()->SetSceneControllerObjs({o});
    };
  };
  world.RegisterScene("A", [&](World& w) {
    BuildEngine(w, {SystemTemplate("s")});
    scene("a")(w);
  });
  world.RegisterScene("B", scene("b"));
  world.LoadSceneNow("A");
  world.Step(0.1f);
  world.LoadScene("B");
  g_log.clear();
  world.Step(0.1f);
  // The new controllers are initialised and started before the systems update, and systems update
  // before controllers. "update:s" comes from the engine that outlived scene A, and no line from
  // controller "a" may appear any more.
  EXPECT_EQ(g_log, (std::vector<std::string>{"ctrl-init:b", "ctrl-started:b", "update:s", "ctrl-update:b"}));
}

}  // namespace
