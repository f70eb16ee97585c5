/*
 * Checks the small containers behind effects and lists: an object pool with a queue per id, a
 * random picker, a recorder of sibling order, a growing list of cloned cells and an input
 * sequence. The pool keeps pointers to objects it does not own, so the tests declare them locally
 * or let a World own them. Each test builds its own instances and they share no state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "effects/CSequence.h"
#include "effects/GameObjectList.h"
#include "effects/KObjectPool.h"
#include "effects/KRandomizer.h"
#include "effects/KSiblingOrderRecorder.h"
#include "platform/scene/World.h"

using namespace Kibero;
using namespace Kibero::Generic;

namespace {

// Logs each callback so that a test can check both how often and in which order the pool called
// it.
struct Item : IPoolObject {
  std::string id;
  int serial;
  KObjectPool* pool = nullptr;
  std::vector<std::string> log;
  Item(std::string i, int s) : id(std::move(i)), serial(s) {}
  std::string ObjId() const override { return id; }
  void InitPoolObject(KObjectPool* p) override {
    pool = p;
    log.push_back("init");
  }
  void OnActivated() override { log.push_back("on"); }
  void OnReleased() override { log.push_back("off"); }
};

TEST(KObjectPoolTest, QueuesAreFirstInFirstOutAndReleasedObjectsGoToTheBack) {
  KObjectPool pool;
  Item a("fx", 1), b("fx", 2);
  pool.Add(&a);
  pool.Add(&b);
  EXPECT_EQ(a.pool, &pool);
  EXPECT_EQ(pool.Get("fx"), &a);
  pool.Release(&a);
  EXPECT_EQ(pool.Get("fx"), &b);  // b was idle longer than the released a
  EXPECT_EQ(pool.Get("fx"), &a);
  // "init" appears once: it belongs to Add, not to each activation.
  EXPECT_EQ(a.log, (std::vector<std::string>{"init", "on", "off", "on"}));
  // Active objects are listed in the order they were handed out, so a, taken again last, is at the
  // back.
  EXPECT_EQ(pool.ActiveObjects(), (std::vector<IPoolObject*>{&b, &a}));
}

TEST(KObjectPoolTest, EmptyQueueAsksForARefillUnknownIdDoesNot) {
  KObjectPool pool;
  Item a("fx", 1), extra("fx", 2);
  pool.Add(&a);
  std::vector<std::string> asked;
  bool refill = false;
  // The return value tells the pool whether a refill took place. When it is true, the callback has
  // already added an object and Get serves it in the same call.
  pool.OnPoolEmpty = [&](const std::string& id) {
    asked.push_back(id);
    if (refill) pool.Add(&extra);
    return refill;
  };
  EXPECT_EQ(pool.Get("nope"), nullptr);
  EXPECT_EQ(pool.Get("fx"), &a);
  EXPECT_EQ(pool.Get("fx"), nullptr);  // refill refused
  refill = true;
  EXPECT_EQ(pool.Get("fx"), &extra);
  // Two requests, both for "fx": the id that was never added returned null without asking, and
  // neither did the Get that found an idle object.
  EXPECT_EQ(asked, (std::vector<std::string>{"fx", "fx"}));
}

TEST(KObjectPoolTest, TryReleaseMatchesTrimmedAndCaseInsensitiveAndDoubleReleaseIsIgnored) {
  KObjectPool pool;
  Item a("Confetti", 1);
  pool.Add(&a);
  std::vector<IPoolObject*> released;
  auto sub1 = pool.OnReleased += [&](IPoolObject* o) { released.push_back(o); };
  EXPECT_FALSE(pool.TryRelease("confetti"));  // nothing active
  pool.Get("Confetti");
  EXPECT_FALSE(pool.TryRelease("stars"));
  EXPECT_TRUE(pool.TryRelease("  CONFETTI "));
  EXPECT_EQ(released, std::vector<IPoolObject*>{&a});
  pool.Release(&a);  // already idle: must not be queued a second time
  EXPECT_EQ(pool.IdleCount("Confetti"), 1u);
  EXPECT_EQ(pool.Get("Confetti"), &a);
  EXPECT_EQ(pool.Get("Confetti"), nullptr);
}

TEST(KRandomizerTest, PicksEveryElementOfTheCallersList) {
  std::vector<int> items{1, 2, 3};
  KRandomizer<int> r(items);
  std::set<int> seen;
  // With three equally likely elements, the chance that 300 draws miss one is about 3 * (2/3)^300,
  // which is negligible, so the test needs no fixed seed.
  for (int i = 0; i < 300; ++i) seen.insert(r.Next());
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  // Shrinking the list from three elements to one also shows that its size is read at each draw; a
  // remembered size of 3 could index past the end.
  items = {7};  // shared with the caller, not copied
  EXPECT_EQ(r.Next(), 7);
}

TEST(KSiblingOrderRecorderTest, RestoresTheRecordedOrderAtEveryLevel) {
  platform::World world;
  auto* root = world.CreateObject("root");
  auto* a = world.CreateObject("a", root);
  auto* b = world.CreateObject("b", root);
  auto* c = world.CreateObject("c", root);
  auto* a1 = world.CreateObject("a1", a);
  auto* a2 = world.CreateObject("a2", a);
  // The order is recorded here, on construction, so it has to happen before the moves. Those turn
  // a, b, c into c, b, a and swap the two children of a.
  KSiblingOrderRecorder rec(root);
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  a2->SetAsFirstSibling();
  rec.Reset();
  EXPECT_EQ(root->Child(0), a);
  EXPECT_EQ(root->Child(1), b);
  EXPECT_EQ(root->Child(2), c);
  EXPECT_EQ(a->Child(0), a1);
  EXPECT_EQ(a->Child(1), a2);
}

struct Tag : platform::Component {};

TEST(GameObjectListTest, ActivateGrowsHidesTheRestAndMarksNewItems) {
  platform::World world;
  auto* root = world.CreateObject("root");
  GameObjectListConfig config{root, [&](platform::GameObject* parent) {
                                auto* go = world.CreateObject("cell", parent);
                                go->AddComponent<Tag>();
                                return go;
                              }};
  GameObjectList<Tag> list(config);
  std::vector<int> inits;
  list.AddRange(5, [&](Tag*, int idx) { inits.push_back(idx); });
  EXPECT_EQ(inits, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(root->ChildCount(), 5u);
  EXPECT_EQ(root->Child(0)->Name(), "cell");

  std::map<int, bool> calls;
  // Needs fewer cells than exist: the first three are reused and reported as not new, and cells 3
  // and 4 are hidden, not destroyed.
  list.Activate(3, [&](Tag*, int i, bool isNew) { calls[i] = isNew; });
  EXPECT_EQ(calls, (std::map<int, bool>{{0, false}, {1, false}, {2, false}}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.Items[i]->gameObject()->ActiveSelf(), i < 3) << i;

  calls.clear();
  // Grows from five to seven. Cells 3 and 4 come back from hiding and are not new; only 5 and 6
  // are cloned, which is what i >= 5 checks.
  list.Activate(7, [&](Tag*, int i, bool isNew) { calls[i] = isNew; });
  ASSERT_EQ(calls.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(calls[i], i >= 5) << i;
  for (auto* t : list.Items) EXPECT_TRUE(t->gameObject()->ActiveSelf());
}

// MatchesPeek consumes the expected item when it matches, and Count is the number still to come.
// After A and B a wrong input puts all three back, and even though that input is the first item,
// it is not taken as a new start.
TEST(CSequenceTest, WrongInputRestartsWithoutCountingAsFirstItem) {
  CSequence<char> seq({'A', 'B', 'C'});
  EXPECT_TRUE(seq.MatchesPeek('A'));
  EXPECT_TRUE(seq.MatchesPeek('B'));
  EXPECT_FALSE(seq.MatchesPeek('A'));
  EXPECT_EQ(seq.Count(), 3);
  for (char c : {'A', 'B', 'C'}) EXPECT_TRUE(seq.MatchesPeek(c));
  EXPECT_EQ(seq.Count(), 0);
  EXPECT_FALSE(seq.MatchesPeek('A'));  // nothing left to come
  // Dequeuing from an empty sequence gives a value-initialised item, which for char is '\0'.
  EXPECT_EQ(seq.DequeueSequence(), '\0');
  // The new item joins both the initial list, now four long, and the items still to come, so it
  // can be dequeued at once without a restart.
  seq.AddSequence('D');
  EXPECT_EQ(seq.GetInitialSequences().size(), 4u);
  EXPECT_EQ(seq.DequeueSequence(), 'D');
  seq.ClearAll();
  EXPECT_EQ(seq.Count(), 0);
  EXPECT_TRUE(seq.GetInitialSequences().empty());
}

}  // namespace

namespace {

// Both a component and a pool object, so the world can destroy it while the pool still holds a
// pointer to it.
struct PooledThing : platform::Component, IPoolObject {
  std::string ObjId() const override { return "fx"; }
  void InitPoolObject(KObjectPool*) override {}
  void OnActivated() override {}
  void OnReleased() override {}
};

TEST(KObjectPoolTest, PooledComponentsDestroyedElsewhereDropOut) {
  platform::World world;
  KObjectPool pool;
  auto* idle = world.CreateObject("Idle")->AddComponent<PooledThing>();
  auto* busy = world.CreateObject("Busy")->AddComponent<PooledThing>();
  auto* spare = world.CreateObject("Spare")->AddComponent<PooledThing>();
  pool.Add(busy);
  pool.Add(idle);
  pool.Add(spare);
  EXPECT_EQ(pool.Get("fx"), busy);
  // One object is active and one is idle when they are destroyed behind the pool's back. After the
  // Step neither may be counted, released or handed out, and the spare that was queued behind the
  // idle one is next.
  world.Destroy(busy->gameObject());
  world.Destroy(idle->gameObject());
  world.Step(0.1f);
  EXPECT_TRUE(pool.ActiveObjects().empty());
  EXPECT_FALSE(pool.TryRelease("fx"));
  EXPECT_EQ(pool.IdleCount("fx"), 1u);
  EXPECT_EQ(pool.Get("fx"), spare);  // the destroyed idle one is skipped
  EXPECT_EQ(pool.Get("fx"), nullptr);
}

}  // namespace
