/*
 * Drives small value, event and state helpers through their public calls and compares the results
 * with hand-worked numbers. Callbacks write into locals captured by reference, so a test reads
 * what was delivered, and in what order, straight from a vector or a counter. Subscription handles
 * stay in locals declared after the observable and the captured data, so they are destroyed first.
 * The messenger test uses observer objects passed by address instead of callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/CMessenger.h"
#include "util/CSwapper.h"
#include "util/CapacityData.h"
#include "util/KConditional.h"
#include "util/KObservable.h"
#include "util/RangeData.h"
#include "util/SelectState.h"
#include "util/TimeData.h"
#include "util/ToggleState.h"
#include "util/Vec2Int.h"

using namespace Kibero;
using namespace Kibero::Generic;

namespace {

TEST(KObservableTest, NextNotifiesEveryTimeAndSubscribingDoesNotReplay) {
  KObservable<int> o(7);
  std::vector<int> seen;
  auto sub1 = o.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  o.Next(7);  // same value: still notified
  o.Next(8);
  o.Broadcast();
  // The first 7 and 8 come from the two Next calls, the second 8 from Broadcast, which resends the
  // stored value.
  EXPECT_EQ(seen, (std::vector<int>{7, 8, 8}));
  EXPECT_EQ(o.Value(), 8);
  // Clear drops the subscribers but not the observable itself: 9 is still stored below, with
  // nobody left to hear it.
  o.Clear();
  o.Next(9);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(o.Value(), 9);
}

TEST(KObservableTest, SameCallbackTwiceIsCalledTwiceAndUnsubscribedOneAtATime) {
  KObservable<int> o;
  int calls = 0;
  auto cb = [&](int) { ++calls; };
  auto t1 = o.Subscribe(cb);
  auto sub2 = o.Subscribe(cb);
  o.Next(1);
  EXPECT_EQ(calls, 2);
  // Unsubscribing by handle removes one registration even though both hold the same callable, so
  // Next(2) takes calls from 2 to 3, not 4.
  o.Unsubscribe(t1);
  o.Next(2);
  EXPECT_EQ(calls, 3);
}

TEST(KObservableTest, SubscribingInsideABroadcastWaitsForTheNextOne) {
  KObservable<int> o;
  std::vector<std::string> seen;
  bool added = false;
  // Declared outside the callback so that the handle made during Next(1) is still held when
  // Next(2) runs.
  platform::Subscription inner;
  auto outer = o.Subscribe([&](int v) {
    seen.push_back("a" + std::to_string(v));
    // Without this guard Next(2) would subscribe once more from inside the callback.
    if (!added) {
      added = true;
      inner = o.Subscribe([&](int w) { seen.push_back("b" + std::to_string(w)); });
    }
  });
  o.Next(1);
  o.Next(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST(KObservableTest, NestedNextDoesNotChangeWhatLaterSubscribersSee) {
  KObservable<int> o;
  std::vector<int> second;
  auto first = o.Subscribe([&](int v) {
    if (v == 1) o.Next(5);
  });
  auto sub5 = o.Subscribe([&](int v) { second.push_back(v); });
  o.Next(1);
  // Next(1) reaches first, whose Next(5) runs to its end before the outer round goes on with its
  // own 1. The last notification is therefore 1 while the stored value is 5, so a subscriber
  // should use its argument if it wants the value of its round.
  EXPECT_EQ(second, (std::vector<int>{5, 1}));
  EXPECT_EQ(o.Value(), 5);
}

TEST(KConditionalTest, UpdatesOnlyTheFirstDifferenceAndFiresOncePerCheck) {
  KObservable<Vec2Int> a(Vec2Int(1, 1)), b(Vec2Int(2, 2));
  // The conditional holds the addresses of a and b, and Check pairs its values with them by
  // position.
  KConditional<Vec2Int> cond{&a, &b};
  int changes = 0;
  std::vector<std::string> aSeen, bSeen;
  auto sub6 = cond.OnChange.Subscribe([&] { ++changes; });
  auto sub7 = a.Subscribe([&](const Vec2Int& v) { aSeen.push_back(v.ToString()); });
  auto sub8 = b.Subscribe([&](const Vec2Int& v) { bSeen.push_back(v.ToString()); });

  // a differs, so it takes 3,3 and the check stops before b. The second call finds a equal and
  // moves on to b; the third finds no difference and fires nothing.
  cond.Check({Vec2Int(3, 3), Vec2Int(4, 4)});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(a.Value(), Vec2Int(3, 3));
  EXPECT_EQ(b.Value(), Vec2Int(2, 2));
  cond.Check({Vec2Int(3, 3), Vec2Int(4, 4)});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(b.Value(), Vec2Int(4, 4));
  cond.Check({Vec2Int(3, 3), Vec2Int(4, 4)});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(aSeen, (std::vector<std::string>{"3,3"}));
  EXPECT_EQ(bSeen, (std::vector<std::string>{"4,4"}));

  cond.Check({Vec2Int(9, 9)});  // wrong count: nothing at all
  cond.Check(std::vector<Vec2Int>{});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(a.Value(), Vec2Int(3, 3));
}

TEST(CapacityDataTest, AddRemoveResetAndPercentages) {
  CapacityData c(3);
  EXPECT_TRUE(c.Add());
  EXPECT_TRUE(c.Add());
  EXPECT_TRUE(c.Add());
  EXPECT_FALSE(c.Add());
  EXPECT_EQ(c.Cur, 3);
  EXPECT_TRUE(c.IsFull());
  EXPECT_FLOAT_EQ(c.Percentage(), 100.0f);
  c.Reset();
  EXPECT_EQ(c.Cur, 0);
  EXPECT_FALSE(c.Remove());
  EXPECT_EQ(c.Cur, 0);
  EXPECT_FALSE(c.IsAny());

  // 5 differs from 2, so the counter is not full and Add goes on to 6.
  CapacityData over(2, 5);  // inequality, not "less than"
  EXPECT_FALSE(over.IsFull());
  EXPECT_TRUE(over.Add());
  EXPECT_EQ(over.Cur, 6);
  over.Remove();
  over.Reset();
  EXPECT_EQ(over.Cur, 5);

  // The copy starts at 5, Add makes it 6, and Reset returns it to 5.
  CapacityData copy(over);
  copy.Add();
  copy.Reset();  // resets to the count it was copied at
  EXPECT_EQ(copy.Cur, 5);
  EXPECT_FLOAT_EQ(CapacityData(4, 1).DecimalPercentage(), 0.25f);
}

TEST(RangeDataTest, GetRandClampsOnceAndStaysInRange) {
  RangeData wide(-2, 1500);
  for (int i = 0; i < 200; ++i) {
    float v = wide.GetRand();
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1000.0f);
  }
  // The fields themselves now read 0 and 1000, so the clamped limits are stored and not just
  // applied to each result.
  EXPECT_EQ(wide.min, 0.0f);
  EXPECT_EQ(wide.max, 1000.0f);
  RangeData reversed(5, 3);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(reversed.GetRand(), 5.0f);
  RangeData single(0.5f);
  EXPECT_EQ(single.GetRand(), 0.5f);
  // These are two distinct floats, a few steps apart, so an exact comparison can tell which limit
  // came back.
  RangeData near(2.0f, 2.0000005f);
  EXPECT_EQ(near.GetRand(), 2.0000005f);  // approximately equal: the max

  TimeData t(1.5f, 0.25f);
  EXPECT_EQ(t.duration.min, 1.5f);
  EXPECT_EQ(t.delay.max, 0.25f);
  EXPECT_EQ(TimeData(2.0f).delay.max, 0.0f);
}

TEST(Vec2IntTest, FloorsOnReading) {
  // Halves are taken from the floored integer and cut toward zero: -0.5 floors to -1 and halves to
  // 0, -5 halves to -2 rather than -3.
  struct Case {
    platform::Vec2 stored;
    int x, y, xHalf, yHalf;
    const char* text;
  } cases[] = {
      {{-0.5f, 2.7f}, -1, 2, 0, 1, "-1,2"},
      {{3, 4}, 3, 4, 1, 2, "3,4"},
      {{-3.2f, -5.0f}, -4, -5, -2, -2, "-4,-5"},
  };
  for (const Case& c : cases) {
    Vec2Int v(c.stored);
    EXPECT_EQ(v.X(), c.x) << c.text;
    EXPECT_EQ(v.Y(), c.y) << c.text;
    EXPECT_EQ(v.XHalf(), c.xHalf) << c.text;
    EXPECT_EQ(v.YHalf(), c.yHalf) << c.text;
    EXPECT_EQ(v.ToString(), c.text);
  }
  Vec2Int v(3, 4);
  EXPECT_EQ(v.Xy(), 12);
  EXPECT_EQ(v.Sum(), 7);
  EXPECT_EQ(v.Half(), platform::Vec2(1, 2));
  EXPECT_EQ(v.GetHashCode(), (3 << 16) | 4);
  // 3.9 and 4.1 count as 3 and 4, and the third component, 7, plays no part in the equality.
  EXPECT_EQ(Vec2Int::Create({3.9f, 4.1f, 7}), v);
  EXPECT_FALSE(Vec2Int(3, 5) == v);
}

struct Score : IObserverOf<int> {
  std::vector<int> got;
  void ReceiveMessage(const int& v) override { got.push_back(v); }
};
struct Both : IObserverOf<int>, IObserverOf<std::string> {
  int ints = 0, texts = 0;
  void ReceiveMessage(const int&) override { ++ints; }
  void ReceiveMessage(const std::string&) override { ++texts; }
};

TEST(CMessengerTest, DeliversOnlyTheObservedTypeOncePerObserver) {
  CMessenger m;
  Score s;
  Both b;
  m.AddObserver(&s);
  // Adding the same observer again has no effect: a single 5 arrives below, and one RemoveObserver
  // is enough to end delivery.
  m.AddObserver(&s);
  m.AddObserver(&b);
  m.BroadcastMessage(5);
  // The string is built explicitly because a bare literal is a char array, not the std::string
  // that Both observes.
  m.BroadcastMessage(std::string("x"));
  EXPECT_EQ(s.got, (std::vector<int>{5}));
  EXPECT_EQ(b.ints, 1);
  EXPECT_EQ(b.texts, 1);
  EXPECT_TRUE(m.RemoveObserver(&s));
  EXPECT_FALSE(m.RemoveObserver(&s));
  m.BroadcastMessage(6);
  EXPECT_EQ(s.got.size(), 1u);
}

struct Slot : ISwappable<int> {
  int v;
  explicit Slot(int x) : v(x) {}
  int SwapData() const override { return v; }
  void SetSwapData(int d) override { v = d; }
};

TEST(SmallStateTest, SwapperToggleAndSelect) {
  Slot a(1), b(2);
  CSwapper<int> sw;
  sw.SetSwap(a, b);
  EXPECT_EQ(a.v, 2);
  EXPECT_EQ(b.v, 1);
  // Both arguments may be the same object; its value survives the swap.
  sw.SetSwap(a, a);
  EXPECT_EQ(a.v, 2);

  ToggleState t;
  EXPECT_EQ(t.Idx(), 0);
  t.Toggle();
  EXPECT_TRUE(t.State);
  EXPECT_EQ(t.Idx(), 1);

  SelectState<const char*> s;
  EXPECT_FALSE(s.Selected());
  s = SelectState<const char*>(2, "apple");
  EXPECT_TRUE(s.Selected());
  // Reset brings back the unselected state: index -1 and a null model.
  s.Reset();
  EXPECT_EQ(s.Idx, -1);
  EXPECT_EQ(s.Model, nullptr);
}

}  // namespace
