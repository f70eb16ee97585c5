/*
 * Builds small object trees in a World, steps it by hand, and compares what the components
 * recorded with the exact order expected. Components and helpers append to the shared g_events,
 * which is emptied before each test and again within tests once the events of the set-up are past.
 * Much of it turns on timing: Destroy and LoadScene take effect in a later Step, while
 * DestroyImmediate and LoadSceneNow act at once. The rest covers look-ups by type, references,
 * routines, transforms, and helpers ticked by the component that binds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Check.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Global, so that any component can write to it without being handed a log; the tests read it as
// one ordered sequence across objects.
std::vector<std::string> g_events;

// The tag is read when a call arrives, not when the component is added. Outside a BuildScope Awake
// runs inside AddComponent, so a tag set afterwards misses the awake and enable events; tests that
// add a Probe that way clear g_events before comparing.
struct Probe : Component {
  std::string tag;
  void Awake() override { g_events.push_back(tag + ":awake"); }
  void OnEnable() override { g_events.push_back(tag + ":enable"); }
  void Start() override { g_events.push_back(tag + ":start"); }
  void Update(float) override { g_events.push_back(tag + ":update"); }
  void OnDisable() override { g_events.push_back(tag + ":disable"); }
  void OnDestroy() override { g_events.push_back(tag + ":destroy"); }
};

struct IThing {
  virtual ~IThing() = default;
  virtual int Id() const = 0;
};
// IThing is the second base, so an IThing pointer to this object differs in address from its
// Component pointer; look-ups by interface have to adjust it.
struct Thing : Component, IThing {
  int id = 0;
  int Id() const override { return id; }
};

// Inherited virtually below, so its offset depends on the complete type of the object and cannot
// be a constant per static type. That makes it the hard case for ComponentCast, which has to agree
// with dynamic_cast.
struct IMark {
  virtual ~IMark() = default;
  int mark = 0;
};
struct Base : Component {};
// Answers to both Base and IThing but is no Thing, which lets the look-up test tell a match by
// interface from a match by class.
struct Derived : Base, IThing {
  int id = 0;
  int Id() const override { return id; }
};
struct Marked : Component, virtual IMark {};
struct MarkedDeeper : Marked {  // its IMark sits elsewhere than a Marked's
  int more[5] = {};
};

class SceneGraphTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  World world;
};

TEST_F(SceneGraphTest, LifecycleRunsAwakeAfterBuildThenStartBeforeFirstUpdate) {
  GameObject* root = nullptr;
  {
    World::BuildScope scope(world);
    root = world.CreateObject("Root");
    auto* p = root->AddComponent<Probe>();
    p->tag = "a";  // set before Awake: Awake waits for the scope
    EXPECT_TRUE(g_events.empty());
  }
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable"}));
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
  g_events.clear();
  // Switching off gives one disable and the Step that follows adds no update. Switching on again
  // gives only an enable, since awake and start happen once in a component's life.
  root->SetActive(false);
  world.Step(0.1f);
  root->SetActive(true);
  world.Destroy(root);
  EXPECT_TRUE(root->IsDestroyed());
  world.Step(0.1f);  // destroyed objects are skipped, then removed at the end of the frame
  // Destroying an enabled component disables it first, hence the second disable before destroy; no
  // update appears although a Step ran after the object was marked.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:disable", "a:enable", "a:disable", "a:destroy"}));
  EXPECT_TRUE(world.Roots().empty());
}

TEST_F(SceneGraphTest, InactiveObjectsWakeOnFirstActivation) {
  GameObject* root = world.CreateObject("Root");
  // The object is inactive before the Probe is added, so even Awake is held back; the tag set
  // afterwards therefore shows in every event.
  root->SetActive(false);
  auto* p = root->AddComponent<Probe>();
  p->tag = "b";
  world.Step(0.1f);
  EXPECT_TRUE(g_events.empty());
  root->SetActive(true);
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"b:awake", "b:enable", "b:start", "b:update"}));
}

// Deletes its target from inside its own Update. In the test the target contains this very
// component, so the event is written first, while the name can still be read, and nothing touches
// the object after the call. A null target makes it idle, which lets the first Step run
// harmlessly.
struct DeleterOnUpdate : Component {
  GameObject* target = nullptr;
  void Update(float) override {
    if (!target) return;
    g_events.push_back("delete:" + target->Name());
    world().DestroyImmediate(target);
  }
};

// Root { A { a1, deleter, a2; A1 { c } }, B { b } }, Other { o }: an object deleted by an update is
// walked no further, nor is anything inside it (under the sanitizers a deleted object read again
// fails); the walk goes on after it, past the sibling that moved into its place (B, Other), which
// waits for the next frame.
TEST_F(SceneGraphTest, AnObjectDeletedDuringTheUpdateWalkIsWalkedNoFurther) {
  struct Case {
    const char* deleted;
    std::vector<std::string> events;
  };
  // With A deleted, B slides from index 1 to 0 among Root's children and is passed over, while
  // Other keeps its place among the roots and updates. With Root deleted, Other itself slides from
  // index 1 to 0, so it is the one passed over.
  const std::vector<Case> cases = {
      {"A", {"a1:update", "delete:A", "o:update"}},
      {"Root", {"a1:update", "delete:Root"}},
  };
  for (const Case& c : cases) {
    World w;
    GameObject *root = nullptr, *a = nullptr;
    DeleterOnUpdate* deleter = nullptr;
    {
      World::BuildScope scope(w);
      root = w.CreateObject("Root");
      a = w.CreateObject("A", root);
      auto probe = [](GameObject* o, const char* tag) { o->AddComponent<Probe>()->tag = tag; };
      probe(a, "a1");
      deleter = a->AddComponent<DeleterOnUpdate>();
      probe(a, "a2");
      probe(w.CreateObject("A1", a), "c");
      probe(w.CreateObject("B", root), "b");
      probe(w.CreateObject("Other"), "o");
    }
    w.Step(0.1f);  // starts
    g_events.clear();
    // Set only after the first Step, so that the starts are done and the deletion falls in an
    // ordinary update walk.
    deleter->target = std::string(c.deleted) == "A" ? a : root;
    w.Step(0.1f);
    // Deletion also makes the probes report disable and destroy; only the updates and the deletion
    // itself show how far the walk got.
    std::erase_if(g_events, [](const std::string& e) {
      return e.find(":update") == std::string::npos && e.find("delete:") != 0;
    });
    EXPECT_EQ(g_events, c.events) << c.deleted;
  }
}

struct LateProbe : Component {
  std::string tag;
  void LateUpdate(float) override { g_events.push_back(tag + ":late"); }
};

// The late walk skips branches without a LateUpdate of their own: it still reaches every one as
// components come and go and objects move between branches.
TEST_F(SceneGraphTest, LateUpdatesFollowTheirComponentsAcrossMovesAndRemovals) {
  GameObject *root = nullptr, *a = nullptr, *b = nullptr, *other = nullptr;
  {
    World::BuildScope scope(world);
    root = world.CreateObject("Root");
    a = world.CreateObject("A", root);
    b = world.CreateObject("B", a);
    other = world.CreateObject("Other");
    b->AddComponent<LateProbe>()->tag = "b";
    root->AddComponent<Probe>()->tag = "root";  // an Update only
  }
  // Runs one frame and returns just its late events, so the Probe on Root, which has no
  // LateUpdate, never shows up in the results.
  auto lateAfterStep = [&] {
    g_events.clear();
    world.Step(0.1f);
    std::erase_if(g_events, [](const std::string& e) { return e.find(":late") == std::string::npos; });
    return g_events;
  };
  using Events = std::vector<std::string>;
  EXPECT_EQ(lateAfterStep(), Events{"b:late"});
  b->SetParent(other);
  EXPECT_EQ(lateAfterStep(), Events{"b:late"});
  // Fetched before b2 is added, so it is certainly the old "b" component that gets destroyed
  // below.
  auto* first = b->GetComponent<LateProbe>();
  a->AddComponent<LateProbe>()->tag = "a";
  b->AddComponent<LateProbe>()->tag = "b2";
  // The removal is deferred, so b still runs its late update in the next Step and is missing from
  // the one after.
  world.Destroy(first);  // at the end of the frame
  EXPECT_EQ(lateAfterStep(), (Events{"a:late", "b:late", "b2:late"}));
  EXPECT_EQ(lateAfterStep(), (Events{"a:late", "b2:late"}));
  // B joins A's branch and is deleted from it at once. Whatever the walk remembers about that
  // branch must lose b2 but keep a's own LateUpdate.
  b->SetParent(a);
  world.DestroyImmediate(b);
  EXPECT_EQ(lateAfterStep(), Events{"a:late"});
  a->SetParent(other);
  EXPECT_EQ(lateAfterStep(), Events{"a:late"});
}

TEST_F(SceneGraphTest, RefReadsNullOnceTargetIsDestroyed) {
  GameObject* obj = world.CreateObject("X");
  auto* thing = obj->AddComponent<Thing>();
  Ref<GameObject> objRef(obj);
  Ref<Thing> thingRef(thing);
  world.Destroy(obj);
  EXPECT_TRUE(objRef);  // destruction is deferred to the end of the frame
  world.Step(0.1f);
  EXPECT_FALSE(objRef);
  // The component goes with its object, so a reference to it empties too, although only the object
  // was destroyed.
  EXPECT_FALSE(thingRef);
  EXPECT_EQ(thingRef.Get(), nullptr);
}

TEST_F(SceneGraphTest, FindComponentsByInterfaceIncludesInactiveInHierarchyOrder) {
  GameObject* root = world.CreateObject("Root");
  GameObject* a = world.CreateObject("A", root);
  GameObject* a1 = world.CreateObject("A1", a);
  GameObject* b = world.CreateObject("B", root);
  // Added in the reverse of the expected order, so that 1, 2, 3 can only come from walking the
  // tree: Root, then A1 inside A, then B.
  b->AddComponent<Thing>()->id = 3;
  a1->AddComponent<Thing>()->id = 2;
  root->AddComponent<Thing>()->id = 1;
  a->SetActive(false);
  std::vector<int> ids;
  for (IThing* t : FindComponents<IThing>(root)) ids.push_back(t->Id());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  ids.clear();
  // Passing false leaves out inactive objects. A1 drops out through its parent A, though its own
  // flag was never switched off.
  for (IThing* t : FindComponents<IThing>(root, false)) ids.push_back(t->Id());
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  EXPECT_EQ(world.Find("Root/A/A1"), a1);
  EXPECT_EQ(world.Find("Root/Nope"), nullptr);
  EXPECT_EQ(a1->Path(), "Root/A/A1");
}

TEST_F(SceneGraphTest, LookupsByBaseOrInterfaceFindTheFirstDerivedComponentAsDynamicCastDoes) {
  // the same components on several objects: the first answers each look-up afresh, the rest from
  // what it learnt about each type
  std::vector<GameObject*> objects;
  // Components sit in the order Probe, Derived, Base, Derived, Marked, MarkedDeeper. For the third
  // object (i = 2) the ids are 21 and 22 and the marks 23 and 24, so a result taken from the wrong
  // object or component shows at once.
  for (int i = 0; i < 3; ++i) {
    GameObject* obj = world.CreateObject("Obj" + std::to_string(i));
    obj->AddComponent<Probe>();
    obj->AddComponent<Derived>()->id = 10 * i + 1;
    obj->AddComponent<Base>();
    obj->AddComponent<Derived>()->id = 10 * i + 2;
    obj->AddComponent<Marked>()->mark = 10 * i + 3;
    obj->AddComponent<MarkedDeeper>()->mark = 10 * i + 4;
    objects.push_back(obj);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* obj = objects[i];
    for (auto& c : obj->Components()) {
      EXPECT_EQ(ComponentCast<Base>(c.get()), dynamic_cast<Base*>(c.get()));
      EXPECT_EQ(ComponentCast<IThing>(c.get()), dynamic_cast<IThing*>(c.get()));
      EXPECT_EQ(ComponentCast<IMark>(c.get()), dynamic_cast<IMark*>(c.get()));
      EXPECT_EQ(ComponentCast<Thing>(c.get()), dynamic_cast<Thing*>(c.get()));
    }
    ASSERT_NE(obj->GetComponent<IThing>(), nullptr);
    EXPECT_EQ(obj->GetComponent<IThing>()->Id(), 10 * i + 1);
    EXPECT_EQ(obj->GetComponent<Base>(), obj->Components()[1].get());
    // Both Derived components count as Base along with the plain one, which makes three.
    EXPECT_EQ(obj->GetComponents<Base>().size(), 3u);
    EXPECT_EQ(obj->GetComponent<IMark>()->mark, 10 * i + 3);
    EXPECT_EQ(obj->GetComponents<IMark>().back()->mark, 10 * i + 4);
    EXPECT_EQ(obj->GetComponent<Thing>(), nullptr);
    // Every component is a Component, so the first one added, the Probe, is the answer.
    EXPECT_EQ(obj->GetComponent<Component>(), obj->Components()[0].get());
  }
  // a type learnt as "not there" does not hide a later component that is one
  GameObject* late = world.CreateObject("Late");
  late->AddComponent<Probe>();
  EXPECT_EQ(late->GetComponent<IThing>(), nullptr);
  late->AddComponent<Thing>()->id = 7;
  ASSERT_NE(late->GetComponent<IThing>(), nullptr);
  EXPECT_EQ(late->GetComponent<IThing>()->Id(), 7);
}

TEST_F(SceneGraphTest, SceneLoadKeepsPersistentObjectsAndNotifiesAfterBuilding) {
  std::vector<std::string> loaded;
  world.RegisterScene("A", [](World& w) { w.CreateObject("InA"); });
  world.RegisterScene("B", [](World& w) { w.CreateObject("InB"); });
  // The handler looks for the object its scene creates; "+built" appears only if the builder ran
  // before the notification.
  auto onLoaded = world.SceneLoaded.Subscribe([&](const Scene& s) {
    loaded.push_back(s.name + (world.Find(s.name == "A" ? "InA" : "InB") ? "+built" : ""));
  });
  GameObject* keep = world.CreateObject("Keep");
  world.DontDestroyOnLoad(keep);
  ASSERT_TRUE(world.LoadSceneNow("A"));
  EXPECT_TRUE(world.LoadScene("B"));
  EXPECT_NE(world.Find("InA"), nullptr);  // loads at the start of the next frame
  world.Step(0.1f);
  EXPECT_EQ(world.Find("InA"), nullptr);
  EXPECT_NE(world.Find("InB"), nullptr);
  EXPECT_NE(world.Find("Keep"), nullptr);
  EXPECT_EQ(world.ActiveScene().name, "B");
  // An unknown name is refused at the call and nothing is queued: the next Step leaves B active
  // and sends no further notification.
  EXPECT_FALSE(world.LoadScene("Missing"));
  world.Step(0.1f);
  EXPECT_EQ(world.ActiveScene().name, "B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"A+built", "B+built"}));
}

TEST_F(SceneGraphTest, ForEachRootVisitsPersistentRootsFirstLikeRoots) {
  world.CreateObject("SceneA");
  GameObject* keep = world.CreateObject("Keep");
  world.CreateObject("SceneB");
  // Keep was made between the two scene objects; marking it persistent moves it ahead of both.
  world.DontDestroyOnLoad(keep);
  std::vector<std::string> visited, listed;
  world.ForEachRoot([&](GameObject* r) { visited.push_back(r->Name()); });
  for (GameObject* r : world.Roots()) listed.push_back(r->Name());
  EXPECT_EQ(visited, (std::vector<std::string>{"Keep", "SceneA", "SceneB"}));
  EXPECT_EQ(visited, listed);
}

// StartRoutine runs the body at once up to its first wait, so log has to be set before the routine
// is started.
struct Runner : Component {
  std::vector<std::string>* log = nullptr;
  Routine Inner() {
    log->push_back("inner-1");
    co_await NextFrame{};
    log->push_back("inner-2");
  }
  Routine Outer() {
    log->push_back("outer-1");
    // The inner routine starts right here, without waiting for a frame, and this one resumes when
    // it ends.
    co_await Inner();
    log->push_back("outer-2");
    co_await WaitSeconds{0.25f};
    log->push_back("outer-3");
  }
};

TEST_F(SceneGraphTest, RoutinesStepWithFramesNestAndDieWithOwner) {
  std::vector<std::string> log;
  GameObject* obj = world.CreateObject("R");
  auto* r = obj->AddComponent<Runner>();
  r->log = &log;
  r->StartRoutine(r->Outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer-1", "inner-1"}));
  world.Step(0.1f);
  EXPECT_EQ(log.back(), "outer-2");  // inner ends and outer goes on in the same frame
  world.Step(0.1f);
  world.Step(0.1f);
  // The 0.25 s wait began in the first Step. Two more frames bring it to 0.2 s, which is too
  // short; the third reaches 0.3 s and lets it go on.
  EXPECT_EQ(log.back(), "outer-2");
  world.Step(0.1f);
  EXPECT_EQ(log.back(), "outer-3");

  log.clear();
  bool flag = false;
  struct Waiter : Component {};
  auto* w = obj->AddComponent<Waiter>();
  // The pointers are passed as parameters because a coroutine copies those into its own frame.
  // Captures would live in the lambda object, a temporary gone at the end of this statement while
  // the routine is still waiting.
  w->StartRoutine([](bool* f, std::vector<std::string>* l) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    l->push_back("released");
  }(&flag, &log));
  world.Step(0.1f);
  obj->SetActive(false);  // deactivation stops the routine
  flag = true;
  obj->SetActive(true);
  // The condition is true by now, so a routine that had survived the deactivation would write
  // "released" here.
  world.Step(0.1f);
  EXPECT_TRUE(log.empty());
}

TEST_F(SceneGraphTest, TransformComposesParentRotationAndScale) {
  GameObject* parent = world.CreateObject("P");
  GameObject* child = world.CreateObject("C", parent);
  parent->transform().SetLocalPosition({100, 0});
  parent->transform().SetLocalRotation(90);
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({10, 0});
  // The child's (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20), then moved by the
  // parent's (100, 0) to (100, 20).
  Vec3 p = child->transform().Position();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 20, 1e-4);
  // Takes a world position, so it has to undo the parent: (-100, 0) turned back by 90 degrees is
  // (0, 100), halved to a local (0, 50).
  child->transform().SetPosition({0, 0});
  EXPECT_NEAR(child->transform().Position().x, 0, 1e-4);
  EXPECT_NEAR(child->transform().Position().y, 0, 1e-4);
  child->transform().SetLocalRotation(100);
  // 90 + 100 = 190 degrees, reported as the same angle one full turn lower: 190 - 360 = -170.
  EXPECT_NEAR(child->transform().Rotation(), -170, 1e-4);
}

}  // namespace

namespace {

TEST_F(SceneGraphTest, ParentCycleIsAFailedCheckLoggedOnceInRelease) {
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B", a);
  // The death test runs the statement in a child process, so the tree here is unchanged and the
  // same call can be tried again below.
  EXPECT_DEATH(a->SetParent(b), "A: SetParent to A/B would make a cycle");
  std::vector<std::string> errors;
  auto old = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  SetCheckMode(CheckMode::LogOnce);
  a->SetParent(b);
  a->SetParent(b);
  // An object as its own parent is the shortest cycle. It fails for b rather than a, so it gets a
  // line of its own: three failing calls, two lines.
  b->SetParent(b);
  // Check mode and log sink are shared by the whole process, so both are put back before the
  // expectations run.
  SetCheckMode(CheckMode::Abort);
  Log::SetSink(old);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
  ASSERT_EQ(errors.size(), 2u);  // once per place and object
  EXPECT_NE(errors[0].find("cycle"), std::string::npos);
}

// A helper that records its ticks; it stands for a tween, a chainer or an animation.
struct Helper {
  std::string tag;
  void Update(float) { g_events.push_back(tag + ":tick"); }
};
// A component driven by another one (a screen manager by its controller), ticked by another name.
struct Driven : Component {};
// A bound Driven is ticked through this overload, which is the only source of the "driven:tick"
// events.
void TickHelper(Driven&, float) { g_events.push_back("driven:tick"); }

// Binds three kinds of helper in Awake: a plain member, a unique_ptr and a Ref. The last two are
// bound as holders, so what they point to may be set, emptied or destroyed later, and each tick
// goes by what they hold then.
struct Owner : Component {
  Helper first{"first"};
  std::unique_ptr<Helper> held = std::make_unique<Helper>(Helper{"held"});
  Ref<Driven> driven;
  void Awake() override {
    Bind(first);
    Bind(held);
    Bind(driven);
  }
  void Update(float) override { g_events.push_back("owner:update"); }
  void BindAgain() { Bind(first); }
  void BindPart(Driven& part) { Bind(part); }
};

TEST_F(SceneGraphTest, BoundHelpersTickRightAfterTheirOwnersUpdateInBindingOrderAndStopWithIt) {
  GameObject* root = world.CreateObject("Root");
  auto* owner = root->AddComponent<Owner>();
  // Set after Awake has already bound the Ref; the tick still arrives because the target is looked
  // up each frame.
  owner->driven = Ref<Driven>(world.CreateObject("Screens")->AddComponent<Driven>());
  auto* next = world.CreateObject("Next", root)->AddComponent<Probe>();
  next->tag = "next";
  world.Step(0.1f);
  g_events.clear();
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"owner:update", "first:tick", "held:tick", "driven:tick",
                                                "next:update"}));

  // an empty holder and a link whose target is gone skip their ticks
  owner->held.reset();
  // Takes effect at the end of the next Step, so the frame compared is the one after it.
  world.Destroy(owner->driven.Get());
  world.Step(0.1f);
  g_events.clear();
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"owner:update", "first:tick", "next:update"}));

  // neither a disabled nor an inactive owner ticks its helpers
  g_events.clear();
  owner->SetEnabled(false);
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"next:update"}));
  owner->SetEnabled(true);
  g_events.clear();
  root->SetActive(false);
  world.Step(0.1f);
  // Owner records no disable of its own, so only its neighbour's event is left, with no ticks.
  EXPECT_EQ(g_events, (std::vector<std::string>{"next:disable"}));
  root->SetActive(true);

  // Removes just the component: Root and its child stay, so next keeps updating while the owner's
  // helpers fall silent.
  world.Destroy(owner);
  world.Step(0.1f);  // the destroy phase frees it with its helpers
  g_events.clear();
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"next:update"}));
}

TEST_F(SceneGraphTest, ABoundComponentTicksWhileItLives) {
  auto* owner = world.CreateObject("Root")->AddComponent<Owner>();
  owner->held.reset();
  auto* part = world.CreateObject("Part", owner->gameObject())->AddComponent<Driven>();
  // Bound after Awake, hence ticked after first. The owner's own driven link was never set and
  // adds no tick.
  owner->BindPart(*part);
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"owner:update", "first:tick", "driven:tick"}));
  world.Destroy(part->gameObject());
  world.Step(0.1f);
  g_events.clear();
  world.Step(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"owner:update", "first:tick"}));
}

TEST_F(SceneGraphTest, AHelperIsBoundOnce) {
  auto* owner = world.CreateObject("Root")->AddComponent<Owner>();
  EXPECT_DEATH(owner->BindAgain(), "Root: a helper is bound once");
  SetCheckMode(CheckMode::LogOnce);
  owner->BindAgain();
  SetCheckMode(CheckMode::Abort);
  world.Step(0.1f);
  g_events.clear();
  world.Step(0.1f);
  // The refused second binding added nothing: first still ticks once per frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"owner:update", "first:tick", "held:tick"}));
}

TEST_F(SceneGraphTest, RefToAnInterfaceFollowsItsComponent) {
  GameObject* obj = world.CreateObject("Thing");
  auto* thing = obj->AddComponent<Thing>();
  // Made from a pointer whose type says nothing of Component, yet it must still notice when the
  // component behind it is destroyed.
  Ref<IThing> ref(static_cast<IThing*>(thing));
  EXPECT_EQ(ref.Get(), thing);
  world.Destroy(obj);
  world.Step(0.1f);
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
