#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLHogWordVoice.h"
#include "support/LevelFixture.h"
#include "ui/VGSceneLoader.h"
#include "util/Texts.h"

using peeklet::test::LevelFixture;
using Velgra::Hog::HogGameController;
using Velgra::Hog::HogGameObject;
using Velgra::Peeklet::Hog::PLHogWordVoice;

namespace {

const std::string kPrompt = "phrases/find_the";
const std::string kRepeat = "phrases/where_is_the";

Kibero::Audio::KSfxManager& Sfx() {
  return *Kibero::Core::KEngine::Instance()
              ->GetSystem<Kibero::Audio::KAudioSystem>()
              ->GetManager<Kibero::Audio::KSfxManager>();
}

// Audio times at which a clip started, from the played-sound record.
std::vector<double> StartsOf(const std::string& clip) {
  std::vector<double> times;
  for (const auto& p : Sfx().Played())
    if (p.name == clip) times.push_back(p.time);
  return times;
}

// The clip started right after `clip` (at `time`) in the record, or "".
std::string After(const std::string& clip, double time) {
  const auto played = Sfx().Played();
  for (std::size_t i = 0; i + 1 < played.size(); ++i)
    if (played[i].name == clip && played[i].time == time) {
      for (std::size_t j = i + 1; j < played.size(); ++j)
        if (played[j].name.rfind(PLHogWordVoice::Folder, 0) == 0) return played[j].name;
      return "";
    }
  return "";
}

// Loads the selected level behind the scene loader's curtain; the audio time the curtain lifted.
HogGameController* LoadBehindCurtain(LevelFixture& f, double* liftedAt) {
  auto* loader = dynamic_cast<Velgra::VGSceneLoader*>(
      Kibero::Core::KEngine::Instance()->GetSystem<Kibero::Tasks::KTaskQueue>());
  if (!loader) return nullptr;
  Kibero::KCoreExt::LoadScene(loader, "GameHiddenObjects");
  f.Step();
  for (int i = 0; i < 600 && loader->IsChangingScene(); ++i) {
    EXPECT_TRUE(StartsOf(kPrompt).empty()) << "the prompt came before the curtain lifted";
    f.Step();
  }
  *liftedAt = Sfx().AudioTime();
  return f.Gc();
}

// The word of the object the bar lists at index i.
std::string WordClip(HogGameController& gc, std::size_t i) {
  return PLHogWordVoice::ClipId(gc.Items()[i].Name());
}

// "Find the" and the first word once the curtain has lifted; then, with no find for 8 s, "Where is
// the" and the first word again; a find starts the 8 s again, and each object is asked for again
// only once.
TEST(PLHogLevelVoiceTest, PromptAfterTheCurtainAndRepeatsAfterEightSecondsWithoutAFind) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "word", 0));
  double lifted = 0;
  HogGameController* gc = LoadBehindCurtain(f, &lifted);
  ASSERT_TRUE(gc && gc->IsPlayable());
  f.Step(2);
  const auto prompts = StartsOf(kPrompt);
  ASSERT_EQ(prompts.size(), 1u);
  const double t0 = prompts[0];
  EXPECT_LE(t0 - lifted, 2 * LevelFixture::Dt);
  f.StepSeconds(2);  // the phrase ends and its word follows
  EXPECT_EQ(After(kPrompt, t0), WordClip(*gc, 0));

  f.StepSeconds(7.8f - 2);
  EXPECT_TRUE(StartsOf(kRepeat).empty()) << "repeated before 8 s";
  f.StepSeconds(0.4f);
  auto repeats = StartsOf(kRepeat);
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_NEAR(repeats[0] - t0, 8.0, 2 * LevelFixture::Dt);
  f.StepSeconds(2);
  EXPECT_EQ(After(kRepeat, repeats[0]), WordClip(*gc, 0));

  // the first object found 3 s later: the next ask is 8 s after the find, for the second object
  f.StepSeconds(1);
  HogGameObject* first = nullptr;
  for (auto* obj : gc->RemainingObjects())
    if (obj->GameModel.Id == gc->Items()[0].Id) first = obj;
  ASSERT_TRUE(first);
  f.TapObject(first);
  const double found = Sfx().AudioTime();
  f.StepSeconds(7.8f);
  EXPECT_EQ(StartsOf(kRepeat).size(), 1u) << "repeated before 8 s after the find";
  f.StepSeconds(0.4f);
  repeats = StartsOf(kRepeat);
  ASSERT_EQ(repeats.size(), 2u);
  EXPECT_NEAR(repeats[1] - found, 8.0, 3 * LevelFixture::Dt);
  f.StepSeconds(2);
  EXPECT_EQ(After(kRepeat, repeats[1]), WordClip(*gc, 1));
  // with no more finds each of the others is asked for once, 8 s apart, and then no more
  f.StepSeconds(8.0f * gc->Items().size() + 20);
  repeats = StartsOf(kRepeat);
  EXPECT_EQ(repeats.size(), gc->Items().size());
  for (std::size_t i = 2; i < repeats.size(); ++i)
    EXPECT_NEAR(repeats[i] - repeats[i - 1], 8.0, 3 * LevelFixture::Dt);
}

// The level left while its phrase plays: the phrase plays on, its word does not follow it.
TEST(PLHogLevelVoiceTest, TheWordDoesNotFollowAPhraseOfALevelLeftMeanwhile) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "word", 0));
  ASSERT_TRUE(f.Load());
  f.Step(2);
  ASSERT_EQ(StartsOf(kPrompt).size(), 1u);  // and plays for a second or more
  f.world.LoadSceneNow("Menu");
  f.StepSeconds(3);
  ASSERT_EQ(StartsOf(kPrompt).size(), 1u);
  EXPECT_EQ(After(kPrompt, StartsOf(kPrompt)[0]), "");
}

// A voice already playing (a tip) holds a due prompt until it has ended; the level's end stops
// the prompts.
TEST(PLHogLevelVoiceTest, NeverOverAnotherVoiceAndSilentOnceTheLevelIsOver) {
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "challenge", 1));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  f.Step(2);
  ASSERT_EQ(StartsOf(kPrompt).size(), 1u);
  f.StepSeconds(7.5f);
  Sfx().PlaySound("tip_picture_item");  // a long tip, under way when the repeat is due
  f.StepSeconds(1);
  EXPECT_TRUE(StartsOf(kRepeat).empty()) << "spoke over the tip";
  while (Sfx().IsSoundPlaying("tip_picture_item")) f.Step();
  const double tipEnded = Sfx().AudioTime();
  f.Step(2);
  const auto repeats = StartsOf(kRepeat);
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_NEAR(repeats[0], tipEnded, 2 * LevelFixture::Dt);

  for (auto* obj : std::vector<HogGameObject*>(gc->RemainingObjects())) f.TapObject(obj);
  f.StepSeconds(30);
  EXPECT_EQ(StartsOf(kRepeat).size(), 1u);
}

}  // namespace

namespace {

// A language without the phrases' clips: the word alone in that language, never an English phrase
// before a German word.
TEST(PLHogLevelVoiceTest, AnotherLanguageSaysItsPhraseThenTheNameWithItsArticle) {
  Kibero::Texts::SetForcedLanguage("de");  // as --language de
  LevelFixture f;
  ASSERT_TRUE(f.SelectBundled("park", "word", 0));
  HogGameController* gc = f.Load();
  ASSERT_TRUE(gc);
  f.StepSeconds(9);
  Kibero::Texts::Reset();
  std::vector<std::string> voices;
  for (const auto& p : Sfx().Played())
    if (p.name.find("words/") != std::string::npos || p.name.find("phrases/") != std::string::npos ||
        p.name.find("named/") != std::string::npos)
      voices.push_back(p.name);
  // "Finde" + "den Apfel", and the repeat 8 s later: "Suche" + the same
  std::string named = WordClip(*gc, 0);
  named.replace(0, std::string("words").size(), "named");
  EXPECT_EQ(voices, (std::vector<std::string>{"de/phrases/find_the", "de/" + named, "de/phrases/where_is_the",
                                              "de/" + named}));
}

}  // namespace
