/*
 * Plays the parental gate through its on-screen keys: Show or OpenUrl asks one question of several
 * digits, a full correct entry runs the pending action or opens the link, and the first wrong key
 * ends the attempt. Opening starts a short pulse and closing a fade, and requests made during the
 * pulse are ignored, so most tests call Settle between steps. A plain frame of the fixture lasts
 * 0.05 s; kShortDt is used where a test must act before the pulse ends.
 */
#include <gtest/gtest.h>

#include <random>

#include "GateFixture.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "scenes/engine/SystemTemplates.h"

using namespace gatetest;
using platform::UrlOpener;
using Velgra::Peeklet::PLParentalSystem;

namespace {

using ParentalGateTest = GateFixture;

float BoxScaleX(PLParentalSystem* gate) { return gate->box->LocalScale().x; }

TEST_F(ParentalGateTest, OpensWithOneQuestionPulseAndVoice) {
  EXPECT_FALSE(gate->IsOpen());
  int runs = 0;
  gate->Show([&] { ++runs; });
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_FLOAT_EQ(gate->canvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(Playing("tap"));
  EXPECT_TRUE(Playing("grownups_only"));
  EXPECT_FALSE(gate->IsWrong());
  int visible = 0;
  // Adds up booleans, so the sum is the number of questions showing.
  for (auto* q : gate->Questions()) visible += q->gameObject()->ActiveSelf();
  EXPECT_EQ(visible, 1);
  EXPECT_GE(gate->Questions().size(), 6u);

  // the jelly pulse runs about 0.28 s; Show and Hide meanwhile are ignored
  Frames(2);
  // Two frames are 0.1 s, well inside the pulse.
  EXPECT_TRUE(gate->IsTransitioning());
  EXPECT_NE(BoxScaleX(gate), 1.0f);
  auto* shown = gate->CurrentQuestion();
  gate->Hide();
  gate->Show(nullptr);
  EXPECT_TRUE(gate->IsOpen());
  // The ignored Show must not swap the question either, or the player would face a new one halfway
  // through.
  EXPECT_EQ(gate->CurrentQuestion(), shown);
  Settle();
  EXPECT_FALSE(gate->IsTransitioning());
  EXPECT_FLOAT_EQ(BoxScaleX(gate), 1.0f);
  EXPECT_EQ(runs, 0);
}

TEST_F(ParentalGateTest, CorrectAnswerRunsOnlyTheLatestActionOnceThenFades) {
  int first = 0, second = 0;
  gate->Show([&] { ++first; });
  Settle();  // past the pulse
  AnswerCorrectly();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(Playing("tap"));
  // a key tapped while the panel fades counts for nothing
  if (auto* key = Key(true)) TapObject(key->gameObject());
  EXPECT_EQ(first, 1);
  Frames(5);  // 0.25 s (+ the answer frames) of the 0.3 s fade
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_LT(gate->canvasGroup->Alpha(), 0.3f);
  Frames(3);
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_FLOAT_EQ(gate->canvasGroup->Alpha(), 0.0f);

  // The second Show replaces the first action, so the first counter has to stay at 1 after this
  // answer.
  gate->Show([&] { ++second; });
  Settle();
  AnswerCorrectly();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ParentalGateTest, DigitsAreEnteredRowByRowAndAWrongOneEndsTheAttempt) {
  int runs = 0;
  gate->Show([&] { ++runs; });
  Settle();
  auto* q = gate->CurrentQuestion();
  ASSERT_NE(q, nullptr);
  // The three steps are the three digits; the entered text shows one underscore for each digit
  // still to come.
  ASSERT_EQ(q->steps.size(), 3u);
  EXPECT_EQ(q->txtEntered->GetText(), "_ _ _");
  auto* key = Key(true);
  TapObject(key->gameObject());
  Frames(1, kShortDt);
  EXPECT_EQ(q->CurrentStep(), 1);
  EXPECT_EQ(q->txtEntered->GetText(), key->label + " _ _");
  // Each digit has its own row of ten keys, and only the row of the current step is active.
  EXPECT_FALSE(q->steps[0]->ActiveSelf());
  EXPECT_TRUE(q->steps[1]->ActiveSelf());
  EXPECT_EQ(q->CurrentAnswers().size(), 10u);

  TapWrongKey();
  EXPECT_TRUE(gate->IsWrong());
  EXPECT_EQ(gate->CurrentQuestion(), nullptr);  // no question stays visible
  EXPECT_EQ(runs, 0);
  // reopening asks again from the first digit
  gate->Hide();
  Settle();
  gate->Show([&] { ++runs; });
  ASSERT_NE(gate->CurrentQuestion(), nullptr);
  EXPECT_EQ(gate->CurrentQuestion()->CurrentStep(), 0);
  EXPECT_FALSE(gate->IsWrong());
}

TEST_F(ParentalGateTest, WrongAnswerVoiceFollowsHalfASecondLaterEvenAfterClosing) {
  // A null action is allowed: the gate still asks and judges the answer, with nothing to run.
  gate->Show(nullptr);
  Settle();
  TapWrongKey();
  EXPECT_TRUE(Playing("uh_oh"));
  EXPECT_TRUE(gate->imgWrong->gameObject()->ActiveSelf());
  Frames(4);  // 0.2 s
  gate->Hide();
  Frames(5);  // 0.45 s
  EXPECT_FALSE(Playing("uh_oh_tapxorhome"));
  Frames(2);  // 0.55 s
  EXPECT_TRUE(Playing("uh_oh_tapxorhome"));
  EXPECT_FALSE(gate->IsOpen());
}

// The answer's own closing falls inside the pulse, when closing is ignored. The action has already
// run, so the panel waits for the close button.
TEST_F(ParentalGateTest, CorrectAnswerDuringThePulseActsAtOnceButStaysOpen) {
  int runs = 0;
  gate->Show([&] { ++runs; });
  Frames(1, kShortDt);
  ASSERT_TRUE(gate->IsTransitioning());
  auto* q = gate->CurrentQuestion();
  // One short frame per digit keeps the whole entry inside the pulse.
  for (std::size_t i = 0; i < q->steps.size(); ++i) {
    TapObject(Key(true)->gameObject());
    Frames(1, kShortDt);
  }
  EXPECT_EQ(runs, 1);
  Settle();
  EXPECT_TRUE(gate->IsOpen());
  TapObject(world.Find(scenes::engine_path::kGateClose));
  Settle();
  EXPECT_FALSE(gate->IsOpen());
}

TEST_F(ParentalGateTest, LinksOpenOnlyOnACorrectAnswer) {
  gate->OpenUrl("https://example.com/more");
  Settle();
  TapWrongKey();
  gate->Hide();
  Settle();
  // Neither the wrong answer nor the closing may have sent a request.
  EXPECT_TRUE(UrlOpener::Requests().empty());

  gate->OpenUrl("javascript:alert(1)");
  EXPECT_FALSE(gate->IsOpen());  // never asks for a link it would not open

  gate->OpenUrl("https://example.com/more");
  Settle();
  gate->Hide();  // closed without an answer
  Settle();
  gate->Show(nullptr);  // a later plain action does not carry the old link
  Settle();
  AnswerCorrectly();
  // The gate was answered correctly here, but for the plain action; the link asked for before it
  // was dropped when the gate closed.
  EXPECT_TRUE(UrlOpener::Requests().empty());

  Settle();
  gate->OpenUrl("https://example.com/more");
  Settle();
  AnswerCorrectly();
  ASSERT_EQ(UrlOpener::Requests().size(), 1u);
  const auto& r = UrlOpener::Requests()[0];
  EXPECT_EQ(r.url, "https://example.com/more");
  EXPECT_EQ(r.scene, "Lobby");
  EXPECT_TRUE(r.throughGate);
  EXPECT_TRUE(r.opened);
}

TEST_F(ParentalGateTest, ActionOfASceneThatIsGoneIsNotRunButALinkStillOpens) {
  int runs = 0;
  gate->Show([&] { ++runs; });
  // The action was given in the scene now unloaded. Its captures could belong to objects that went
  // with that scene, so a correct answer no longer runs it.
  ASSERT_TRUE(world.LoadSceneNow("Other"));
  Settle();
  AnswerCorrectly();
  EXPECT_EQ(runs, 0);
  Settle();
  gate->OpenUrl("https://example.com/more");
  ASSERT_TRUE(world.LoadSceneNow("Lobby"));
  Settle();
  AnswerCorrectly();
  ASSERT_EQ(UrlOpener::Requests().size(), 1u);
  // The link was asked for in "Other" and answered in "Lobby": the request carries the scene
  // active at the answer.
  EXPECT_EQ(UrlOpener::Requests()[0].scene, "Lobby");
}

// A child who taps keys at random, never anything else: each opening ends at the first wrong key.
TEST_F(ParentalGateTest, RandomTappingPassesAboutOnceInAThousandOpenings) {
  // A fixed seed repeats the same generator sequence on each run.
  std::mt19937 rng(20261224);
  constexpr int kAttempts = 10000;
  int passed = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    bool correct = false;
    gate->Show([&] { correct = true; });
    world.Step(kShortDt);
    // Ends on the third correct digit or on the first wrong one, so an opening takes at most three
    // taps.
    while (!correct && !gate->IsWrong()) {
      auto keys = gate->CurrentQuestion()->CurrentAnswers();
      // Checked before the draw, since the odds rest on ten keys per digit and an empty row would
      // make size() - 1 wrap around.
      ASSERT_EQ(keys.size(), 10u);
      auto rect = app.ScreenRectOf(
          keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(rng)]->gameObject());
      app.Tap(rect->Center());
      world.Step(kShortDt);
    }
    passed += correct;
    // Hide is ignored during the pulse, so the pulse has to end first. Both waits are bounded, so
    // a stuck gate fails the assertion below instead of hanging the test.
    for (int i = 0; i < 20 && gate->IsTransitioning(); ++i) world.Step(0.1f);  // the pulse is over
    gate->Hide();
    for (int i = 0; i < 20 && gate->IsOpen(); ++i) world.Step(0.2f);  // and the fade
    ASSERT_FALSE(gate->IsOpen());
  }
  RecordProperty("passed", passed);
  std::printf("random tapping passed %d of %d openings\n", passed, kAttempts);
  // Three digits with ten keys each pass once in 10 x 10 x 10 = 1000 openings, about 10 in 10000.
  // The upper limit of 100 leaves wide room for chance, yet a gate with two digits, at about 100
  // passes, would already reach it.
  EXPECT_LE(passed, kAttempts / 100);  // at most 1 in 100
  EXPECT_GE(passed, 1);                // the keys really can be hit
}

}  // namespace
