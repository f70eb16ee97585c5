/*
 * Builds the answer to the state command as one JSON snapshot, put together by helpers that each
 * read one part of the game. Engine systems are looked up afresh on each call and may be absent,
 * in which case the helper gives null, false, zero or an empty list instead of failing the
 * command. The level and arcade parts come from live scene controllers found in the world.
 */
#include "app/automation/StateCommand.h"

#include <algorithm>
#include <cmath>

#include "app/automation/EngineLookup.h"
#include "arcade/KArcShootGameController.h"
#include "arcade/KArcShootSystem.h"
#include "audio/KAudioSystem.h"
#include "audio/KSfxManager.h"
#include "content/Consts.h"
#include "content/HogSystem.h"
#include "hog/HogGameController.h"
#include "kids/PLParentalSystem.h"
#include "kids/PLStickerBook.h"
#include "platform/ads/AdNetwork.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SaveWriter.h"
#include "platform/os/MemoryStats.h"
#include "platform/scene/World.h"
#include "promo/VGPromoPopup.h"
#include "promo/VGPromoSidebar.h"
#include "promo/VGPromoSystem.h"
#include "promo/VGRateUs.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "util/Texts.h"

namespace peeklet::automation {

namespace {

using platform::OrderedJson;

// Seconds to the millisecond.
double Seconds(double s) { return std::round(std::max(0.0, s) * 1000.0) / 1000.0; }

// Writes an empty id as null, so a script has one value to test for both nothing selected and a
// selection without an id.
OrderedJson OrNull(const std::string& id) { return id.empty() ? OrderedJson(nullptr) : OrderedJson(id); }

OrderedJson ContentState() {
  auto* content = EngineSystem<Velgra::Hog::HogSystem>();
  OrderedJson c;
  // False both while the content system is still starting and when there is none.
  c["hasInit"] = content && content->HasInit.Value();
  OrderedJson sel;
  if (content) {
    auto cat = content->SelectedCategory();
    auto hog = content->SelectedHog();
    auto game = content->SelectedGame();
    auto gameplay = content->SelectedGameplay();
    sel["category"] = cat ? OrNull(cat->id) : OrderedJson(nullptr);
    sel["pack"] = hog ? OrNull(hog->id) : OrderedJson(nullptr);
    sel["game"] = game ? OrNull(game->mode) : OrderedJson(nullptr);
    sel["gameplay"] = gameplay ? OrNull(gameplay->mode) : OrderedJson(nullptr);
    sel["level"] = content->SelectedLevelIndex();
  }
  // Without a content system sel was never filled and is still JSON null; an empty object is sent
  // instead, so that selection is an object either way.
  c["selection"] = sel.is_null() ? OrderedJson::object() : sel;
  return c;
}

// The sound clips played lately, oldest first, as heard: "de/good_job" for German's own clip.
OrderedJson SoundsState() {
  OrderedJson out = OrderedJson::array();
  auto* audio = EngineSystem<Kibero::Audio::KAudioSystem>();
  auto* sfx = audio ? audio->GetManager<Kibero::Audio::KSfxManager>() : nullptr;
  if (sfx)
    for (const auto& played : sfx->Played()) out.push_back(played.name);
  return out;
}

// Answers in two stages: playable and name are written first, the rest only when the controller is
// playable and has its adapter and mode configuration, which the later lines use. Scripts
// therefore have to expect the other keys to be missing. They can also be present while playable
// is false, when the level still waits for its background.
OrderedJson LevelState(const Velgra::Hog::HogGameController& gc) {
  OrderedJson l;
  l["playable"] = gc.IsPlayable() && !gc.WaitsForBackground();
  const auto* level = gc.CurLevel();
  l["name"] = level ? OrderedJson(level->name) : OrderedJson(nullptr);
  if (!gc.IsPlayable() || !gc.GameplayAdapter || !gc.GameModeConfig) return l;
  l["score"] = gc.GameplayConfig().TotalScore.Value();
  const auto& mode = *gc.GameModeConfig;
  l["hintsLeft"] = mode.IsUnlimitedHints() ? OrderedJson("unlimited") : OrderedJson(mode.Hints.Value());
  // An untimed level gives null, which keeps it apart from 0, the value for time run out or no
  // timer.
  if (mode.MaxTime == Velgra::Hog::Consts::UnlimitedTime)
    l["timeLeft"] = nullptr;
  else
    l["timeLeft"] = gc.GameplayTimer() ? Seconds(gc.GameplayTimer()->GetDeltaTime()) : 0.0;
  const std::size_t total = gc.HiddenObjects().size();
  // Derived from what is left: 12 hidden objects with 5 remaining give found 7. The subtraction is
  // unsigned, so it relies on the remaining list never being longer than the full one.
  l["found"] = total - gc.RemainingObjects().size();
  l["total"] = total;
  l["isZoomed"] = gc.IsZoomed.Value();
  l["over"] = gc.GameEnded();
  l["won"] = gc.GameEnded() && gc.HasWon();
  return l;
}

// The order of the tests decides the phase: a countdown comes before play, and paused is reported
// only within play. When neither runs, the play time tells a finished game (above 0) from one not
// yet begun.
const char* ArcadePhase(const Kibero::ArcadeShooting::KArcShootGameController& game) {
  if (game.IsCountingDown()) return "countdown";
  if (game.IsPlaying()) return game.IsPaused.Value() ? "paused" : "playing";
  return game.PlayTime() > 0 ? "ended" : "ready";
}

OrderedJson ArcadeState(const Kibero::ArcadeShooting::KArcShootGameController& game) {
  OrderedJson a;
  a["score"] = game.CurrentScore.Value();
  auto* system = game.System();
  a["best"] = system ? system->HighScore() : game.HighScore.Value();
  // With 30 seconds to play and 12.3456 played, this gives 17.654. A last frame that overshoots
  // the end gives 0, since Seconds clamps negative values.
  a["timeLeft"] = Seconds(static_cast<double>(game.playTimeSec) - game.PlayTime());
  a["phase"] = ArcadePhase(game);
  return a;
}

// Null as a whole without the promotion system, while a missing sidebar or popup just counts as 0
// items or links. The rating prompt is a system of its own, but its due flag is reported only
// along with the rest.
OrderedJson PromoState() {
  auto* promo = EngineSystem<Velgra::Promo::VGPromoSystem>();
  if (!promo) return nullptr;
  OrderedJson p;
  p["finished"] = promo->Finished();
  const auto* sidebar = promo->GetController<Velgra::Promo::VGPromoSidebar>();
  const auto* popup = promo->GetController<Velgra::Promo::VGPromoPopup>();
  p["sidebarItems"] = sidebar ? sidebar->Items().size() : 0;
  p["popupLinks"] = popup ? popup->Links().size() : 0;
  // due: waiting for the next menu scene
  p["popupDue"] = popup && popup->IsDue();
  auto* rateUs = EngineSystem<Velgra::VGRateUs>();
  p["rateUsDue"] = rateUs && rateUs->IsDue();
  return p;
}

// The sticker book: every sticker in the order won.
OrderedJson StickersState() {
  OrderedJson list = OrderedJson::array();
  if (auto* book = EngineSystem<Velgra::Peeklet::PLStickerBook>())
    for (const auto& s : book->Stickers())
      list.push_back({{"pack", s.hog}, {"level", s.level}, {"gameplay", s.gameplay}, {"img", s.img}});
  return list;
}

// The flags are independent and several can be true at once. They tell what is up now, whereas the
// due flags in PromoState tell what is still waiting.
OrderedJson Overlays() {
  OrderedJson o;
  auto* loader = EngineSystem<Velgra::VGLoader>();
  auto* alert = EngineSystem<Velgra::VGAlertSystem>();
  auto* gate = EngineSystem<Velgra::Peeklet::PLParentalSystem>();
  o["sceneChange"] = SceneChanging();
  o["busy"] = loader && loader->IsShown();
  o["alert"] = alert && alert->IsOpen();
  o["parentalGate"] = gate && gate->IsOpen();
  o["ad"] = platform::ads::AdNetwork::Get().Showing() != nullptr;
  auto* rateUs = EngineSystem<Velgra::VGRateUs>();
  o["rateUs"] = rateUs && rateUs->IsShowing();
  auto* promo = EngineSystem<Velgra::Promo::VGPromoSystem>();
  const auto* popup = promo ? promo->GetController<Velgra::Promo::VGPromoPopup>() : nullptr;
  const auto* sidebar = promo ? promo->GetController<Velgra::Promo::VGPromoSidebar>() : nullptr;
  o["promoPopup"] = popup && popup->Active();
  o["sidebar"] = sidebar && sidebar->IsOut();
  return o;
}

// The four counters come from one reading and belong together; pending is a separate call made
// after it.
OrderedJson FilesState() {
  const auto counts = platform::DataFolder::Counts();
  OrderedJson f;
  f["pending"] = platform::SaveWriter::Pending();
  f["writes"] = counts.writes;
  f["fsyncs"] = counts.fsyncs;
  f["frameThreadWrites"] = counts.frameThreadWrites;
  f["frameThreadFsyncs"] = counts.frameThreadFsyncs;
  return f;
}

}  // namespace

void AddStateCommand(platform::AutomationSession& session) {
  session.AddCommand("state", [](const platform::AutomationArgs& args, OrderedJson& answer) {
    platform::World& world = args.App().GetWorld();
    answer["scene"] = world.ActiveScene().name;
    answer["language"] = Kibero::Texts::Language();
    answer["content"] = ContentState();
    // A controller already marked destroyed is passed over, so during a scene change this can be
    // null although the old level's object still exists.
    auto* level = LiveComponent<Velgra::Hog::HogGameController>(world);
    answer["level"] = level ? LevelState(*level) : OrderedJson(nullptr);
    auto* arcade = LiveComponent<Kibero::ArcadeShooting::KArcShootGameController>(world);
    answer["arcade"] = arcade ? ArcadeState(*arcade) : OrderedJson(nullptr);
    answer["promo"] = PromoState();
    answer["stickers"] = StickersState();
    answer["sounds"] = SoundsState();
    answer["showing"] = Overlays();
    answer["files"] = FilesState();
    const platform::MemoryStats memory = platform::MemoryStats::Read();
    answer["memory"] = {{"reserved", memory.reserved}, {"allocated", memory.allocated}};
  });
}

}  // namespace peeklet::automation
