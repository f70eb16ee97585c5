/*
 * Checks the platform's Event: who may fire it, in which order handlers run, and how a
 * subscription ends, whether through its handle, with the event, or with the component that
 * listens. The first tests use a plain Sender, the later ones a Broadcaster and a SceneListener in
 * a World, where Listen ties a handler to the life of its component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Sender is named as the owner in the event's type, so its members may call Invoke and Clear; the
// two methods pass that on to the tests.
struct Sender {
  Event<Sender, int> Changed;
  void Fire(int v) { Changed.Invoke(v); }
  void ClearAll() { Changed.Clear(); }
};

// Only the owner fires or clears; everyone else can subscribe and count.
template <typename E>
concept Fireable = requires(E& e) {
  e.Invoke(1);
};
template <typename E>
concept Clearable = requires(E& e) {
  e.Clear();
};
template <typename E>
concept Subscribable = requires(E& e) {
  e.Subscribe([](int) {});
};
// The concepts are tried from outside Sender, where a call without access makes them false instead
// of stopping the build.
static_assert(!Fireable<Event<Sender, int>> && !Clearable<Event<Sender, int>>);
static_assert(Subscribable<Event<Sender, int>>);

TEST(EventTest, SubscriptionsRunInOrderAndEndWithTheirHandle) {
  Sender s;
  std::vector<std::string> seen;
  auto a = s.Changed.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
  Subscription b;
  {
    // += returns a handle just as Subscribe does. This one dies at the closing brace, so "scoped2"
    // never appears.
    auto scoped = s.Changed += [&](int v) { seen.push_back("scoped" + std::to_string(v)); };
    b = s.Changed += [&](int v) { seen.push_back("b" + std::to_string(v)); };
    s.Fire(1);
  }
  s.Fire(2);
  // The subscription moves with the handle, so the handler still hears the third call as "b3".
  Subscription moved = std::move(b);
  EXPECT_FALSE(b.Active());
  EXPECT_TRUE(moved.Active());
  s.Changed.Unsubscribe(a);
  s.Fire(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "scoped1", "b1", "a2", "b2", "b3"}));
  EXPECT_EQ(s.Changed.Count(), 1u);
  s.ClearAll();
  EXPECT_FALSE(moved.Active());
  EXPECT_FALSE(s.Changed.HasHandlers());
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
  Subscription sub;
  {
    Sender s;
    sub = s.Changed.Subscribe([](int) {});
    EXPECT_TRUE(sub.Active());
  }
  EXPECT_FALSE(sub.Active());
  sub.Reset();  // nothing left to remove
}

TEST(EventTest, HandlerThatDestroysTheOwnerStopsTheInvocation) {
  auto s = std::make_unique<Sender>();
  int later = 0;
  // The handles have to be kept, because dropping one ends its subscription.
  std::vector<Subscription> subs;
  // This destroys the event while it is being invoked, so Invoke must not touch the event again
  // once the handler returns.
  subs.push_back(s->Changed.Subscribe([&](int) { s.reset(); }));
  subs.push_back(s->Changed.Subscribe([&](int) { ++later; }));
  s->Fire(1);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(later, 0);
}

TEST(EventTest, HandlersAddedOrRemovedWhileInvokingTakeEffectAsDocumented) {
  Sender s;
  std::vector<std::string> seen;
  Subscription second, added;
  auto first = s.Changed.Subscribe([&](int v) {
    seen.push_back("first" + std::to_string(v));
    second.Reset();  // skipped at once
    // Without this check, the second call would subscribe again and replace the handle. A handler
    // added during a call first runs at the next one, hence "added2" but no "added1".
    if (!added.Active())
      added = s.Changed.Subscribe([&](int w) { seen.push_back("added" + std::to_string(w)); });
  });
  second = s.Changed.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
  s.Fire(1);
  s.Fire(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "added2"}));
}

// A persistent object with an event, and a scene component that listens to it.
struct Broadcaster : Component {
  Event<Broadcaster> Ping;
  void Send() { Ping.Invoke(); }
};
struct SceneListener : Component {
  int* pings = nullptr;
  Broadcaster* source = nullptr;
  // Reads source, so that must be set before Awake runs.
  void Awake() override {
    Listen(source->Ping, [this] { ++*pings; });
  }
};

TEST(EventTest, SceneComponentListeningToAPersistentObjectStopsWithItsScene) {
  World world;
  int pings = 0;
  GameObject* engine = world.CreateObject("Engine");
  auto* broadcaster = engine->AddComponent<Broadcaster>();
  world.DontDestroyOnLoad(engine);
  world.RegisterScene("Menu", [&](World& w) {
    auto* l = w.CreateObject("Listener")->AddComponent<SceneListener>();
    l->pings = &pings;
    l->source = broadcaster;
  });
  world.RegisterScene("Game", [](World& w) { w.CreateObject("Empty"); });
  world.LoadSceneNow("Menu");
  world.Step(0.1f);
  broadcaster->Send();
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(broadcaster->Ping.Count(), 1u);
  // LoadScene does not switch at once as LoadSceneNow does; the steps below carry out the change.
  world.LoadScene("Game");
  world.Step(0.1f);
  world.Step(0.1f);
  broadcaster->Send();  // the listener is gone: no call into freed memory
  EXPECT_EQ(pings, 1);
  EXPECT_EQ(broadcaster->Ping.Count(), 0u);
}

TEST(EventTest, ListenerDestroyedInTheMiddleOfTheFrameHearsNothingAfterItGoes) {
  World world;
  int pings = 0;
  auto* broadcaster = world.CreateObject("Source")->AddComponent<Broadcaster>();
  GameObject* obj = world.CreateObject("Listener");
  SceneListener* listener = nullptr;
  {
    // Awake is held back until the scope closes, which leaves time to set the fields it needs.
    World::BuildScope scope(world);
    listener = obj->AddComponent<SceneListener>();
    listener->pings = &pings;
    listener->source = broadcaster;
  }
  // The handler destroys the component that it is subscribed through, in the middle of the call.
  listener->Listen(broadcaster->Ping, [&world, obj] { world.DestroyImmediate(obj); });
  broadcaster->Send();  // the first handler counts, the second destroys the listener
  broadcaster->Send();
  EXPECT_EQ(pings, 1);
  world.Step(0.1f);
}

}  // namespace
