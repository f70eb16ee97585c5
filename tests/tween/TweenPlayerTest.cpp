/*
 * Checks how TweenPlayer advances chunks of tweens and when it runs a chunk's callback, using a
 * fake tween that lasts a fixed number of updates and counts the calls it gets. The tests drive
 * UpdateContainer by hand and read its result as "something is still running", so the frame that
 * ends a chunk can be worked out exactly. The fake ignores the time step, so 0.1f has no effect on
 * its length. Chunks hold pointers to tweens on the test's stack, declared before the player so
 * that they outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween/TweenPlayer.h"

using namespace Kibero::Tween;

namespace {

// Runs for a fixed number of updates after Play.
class CountingTween : public ITween {
 public:
  CountingTween(std::string id, int frames) : m_id(std::move(id)), m_frames(frames) {}
  const std::string& TweenId() const override { return m_id; }
  bool IsPlaying() const override { return m_left > 0; }
  void Setup() override {}
  void Play() override {
    m_left = m_frames;
    ++plays;
  }
  void Stop() override { m_left = 0; }
  void FastForward() override {
    m_left = 0;
    ++fastForwards;
  }
  // Counts the call even after the tween has ended, so a test can see updates reaching finished
  // tweens. With m_frames = 4 the first three calls after Play return true and the fourth returns
  // false.
  bool UpdateTween(float) override {
    ++updates;
    if (m_left == 0) return false;
    --m_left;
    return m_left > 0;
  }
  int plays = 0, updates = 0, fastForwards = 0;

 private:
  std::string m_id;
  int m_frames;
  int m_left = 0;
};

}  // namespace

TEST(TweenPlayer, StepByStepRunsChunksInOrderAndPlaysOnAdd) {
  CountingTween a("a", 4), b("b", 2);
  std::vector<std::string> done;
  TweenPlayer player(TweenerType::StepByStep);
  player.Add(TweenChunk({&a}, [&] { done.push_back("A"); }));
  player.Add(TweenChunk({&b}, [&] { done.push_back("B"); }));
  EXPECT_EQ(b.plays, 1);  // played when added
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(player.UpdateContainer(0.1f));
  EXPECT_EQ(b.updates, 0);
  // A finishes on its 4th update; B gets its first update in the same frame.
  EXPECT_TRUE(player.UpdateContainer(0.1f));
  EXPECT_EQ(done, std::vector<std::string>{"A"});
  EXPECT_EQ(b.updates, 1);
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(player.Count(), 0);
}

TEST(TweenPlayer, SimultaneousAdvancesAllChunks) {
  CountingTween a("a", 4), b("b", 2);
  std::vector<std::string> done;
  TweenPlayer player(TweenerType::Simultaneous);
  player.Add(TweenChunk({&a}, [&] { done.push_back("A"); }));
  player.Add(TweenChunk({&b}, [&] { done.push_back("B"); }));
  int frames = 0;
  while (player.UpdateContainer(0.1f)) ++frames;
  // Updates 1 to 3 return true and are counted; the 4th ends a and returns false. b needs 2
  // updates and ends earlier, hence "B" before "A".
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(done, (std::vector<std::string>{"B", "A"}));
}

TEST(TweenPlayer, ChunkWaitsForAllTweensAndCallsBackOnce) {
  CountingTween a("a", 1), b("b", 3);
  int calls = 0;
  TweenPlayer player;
  player.Add(TweenChunk({&a, &b, &a}, [&] { ++calls; }));
  EXPECT_TRUE(player.UpdateContainer(0.1f));
  EXPECT_TRUE(player.UpdateContainer(0.1f));
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.updates, 3);  // finished tweens keep being updated; the duplicate is dropped
}

TEST(TweenPlayer, StopAndFastForwardDropChunksWithoutCallbacks) {
  CountingTween a("a", 5), b("b", 5);
  int calls = 0;
  TweenPlayer player(TweenerType::StepByStep);
  player.Add(TweenChunk({&a}, [&] { ++calls; }));
  player.Add(TweenChunk({&b}, [&] { ++calls; }));
  player.FastForward();
  EXPECT_EQ(player.Count(), 0);
  EXPECT_EQ(a.fastForwards + b.fastForwards, 2);
  player.Add(TweenChunk({&a}, [&] { ++calls; }));
  player.Stop();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_EQ(calls, 0);
}

TEST(TweenPlayer, RemoveByIdIgnoresCaseAndLeavesEmptyChunkToFinish) {
  CountingTween a("Show", 5);
  int calls = 0;
  TweenPlayer player;
  player.Add(TweenChunk({&a}, [&] { ++calls; }));
  player.Remove("show");
  EXPECT_FALSE(a.IsPlaying());
  // Count is in chunks, not tweens: the emptied chunk remains until the next update, which
  // completes it and runs its callback.
  EXPECT_EQ(player.Count(), 1);
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a.updates, 0);
}

TEST(TweenPlayer, CallbackMayAddChunksOrEmptyThePlayer) {
  CountingTween a("a", 1), b("b", 1), c("c", 3);
  TweenPlayer player(TweenerType::StepByStep);
  std::vector<std::string> done;
  player.Add(TweenChunk({&a}, [&] {
    done.push_back("A");
    player.Add(TweenChunk({&b}, [&] { done.push_back("B"); }));
  }));
  EXPECT_FALSE(player.UpdateContainer(0.1f));  // A, then B in the same frame
  EXPECT_EQ(done, (std::vector<std::string>{"A", "B"}));

  // Clear runs inside the callback of the chunk being finished, so the player must not go on to
  // the next one, which StepByStep would otherwise reach in this same frame.
  player.Add(TweenChunk({&a}, [&] { player.Clear(); }));
  player.Add(TweenChunk({&c}));
  EXPECT_FALSE(player.UpdateContainer(0.1f));
  EXPECT_EQ(c.updates, 0);
}
