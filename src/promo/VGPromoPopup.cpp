/*
 * Takes the links of a downloaded group, keeps those with the thumb type, and counts scene changes
 * until a card is due. A due card is held until a scene that may show it, then the next app in the
 * list is opened with a pulse. Closing fades the card out before its object is deactivated. The
 * two tweens double as the busy flag: while either is held, neither opening nor closing starts.
 */
#include "promo/VGPromoPopup.h"

#include <algorithm>

#include "audio/KAudioSystem.h"
#include "core/KEngine.h"
#include "platform/scene/GameObject.h"
#include "promo/VGPromoSystem.h"
#include "util/StringExt.h"

namespace Velgra::Promo {

using Kibero::Promo::PromoLinkModel;

void VGPromoPopup::InitPromoController(VGPromoSystem& system) {
  _system = &system;
  _rt = GetComponent<platform::RectTransform>();
  if (Kibero::Core::KEngine* engine = system.Engine()) {
    if (auto* audio = engine->GetSystem<Kibero::Audio::KAudioSystem>(false))
      _sfx = audio->GetManager<Kibero::Audio::KSfxManager>();
    Listen(engine->OnChangeScene,
           [this](const Kibero::Core::KEngine::ChangeSceneEv& ev) { OnSceneChange(ev.Scene.name); });
  }
  Listen(system.OnGroupDownloaded, [this](Kibero::Promo::PromoGroupModel& g) { OnGroup(g); });
  SetActive(false);
}

bool VGPromoPopup::Active() const { return gameObject()->ActiveSelf(); }

void VGPromoPopup::SetActive(bool active) {
  gameObject()->SetActive(active);
  // Restores full opacity on opening, since the closing fade leaves the group at 0.
  if (canvasGroup) canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

const PromoLinkModel* VGPromoPopup::CurShowingModel() const {
  if (_curShowingIdx < 0 || _curShowingIdx >= static_cast<int>(_links.size())) return nullptr;
  return &_links[_curShowingIdx];
}

// Links() gives one link per app and picture, so filtering by type leaves one entry per thumb
// picture: an app with two thumbs takes two turns. A group without thumbs clears IsReady, and
// scene changes are then not counted.
void VGPromoPopup::OnGroup(Kibero::Promo::PromoGroupModel& group) {
  std::vector<PromoLinkModel> links;
  for (PromoLinkModel& link : group.Links())
    if (Kibero::StringExt::CompareStandard(link.ImageModel.type, thumbId)) links.push_back(std::move(link));
  _links = std::move(links);
  IsReady = !_links.empty();
}

void VGPromoPopup::OnSceneChange(const std::string& sceneName) {
  if (!IsReady) return;
  const bool here = std::find(showInScenes.begin(), showInScenes.end(), sceneName) != showInScenes.end();
  // Dropping the tweens first ends the transition at once, so a half-finished fade can't block the
  // next Show.
  if (!here && Active()) {
    // never left over another scene: it comes again in the next one it may show in
    _twShow.reset();
    _twHide.reset();
    SetActive(false);
    m_isDue = true;
  }
  // With sceneChangesCount 3, changes 1 to 3 only count; the fourth makes the card due and
  // restarts the count at 0. The due flag outlives the count until an allowed scene comes.
  if (++_counterSceneChanges > sceneChangesCount) {
    _counterSceneChanges = 0;
    m_isDue = true;
  }
  if (!m_isDue || !here) return;
  m_isDue = false;
  Show();
}

void VGPromoPopup::Show() {
  if (!IsReady || IsTransitioning()) return;
  // Starts at -1, so the first card is index 0; three links run 0, 1, 2, 0. The modulo also brings
  // an index from a longer, earlier list back into range.
  _curShowingIdx = (_curShowingIdx + 1) % static_cast<int>(_links.size());
  const Kibero::Promo::PromoModel& app = _links[_curShowingIdx].Model;
  if (imgThumb) imgThumb->SetSprite(app.GetSpriteByType(thumbId));
  if (imgIcon) imgIcon->SetSprite(app.GetSpriteByType(iconId));
  if (txtTitle) txtTitle->SetText(app.title);
  SetActive(true);
  _twShow = Kibero::Anim::KAnimFactory::Pulse();
  Listen(_twShow->OnLerp, [this](platform::Vec2 s) {
    if (rectContainer) rectContainer->SetLocalScale({s.x, s.y, 1});
  });
}

void VGPromoPopup::Hide() {
  if (IsTransitioning()) return;
  if (_sfx) _sfx->PlaySound(sfxShow);
  _twHide = std::make_shared<Kibero::Anim::InterpolationFloat>(1.0f, 0.0f, 0.3f);
  Listen(_twHide->OnLerp, [this](float a) {
    if (canvasGroup) canvasGroup->SetAlpha(a);
  });
  Listen(_twHide->OnDone, [this] {
    // Releasing the tween is what ends the transition; until then Show would return early.
    _twHide.reset();
    SetActive(false);
  });
}

void VGPromoPopup::OpenURL() {
  const PromoLinkModel* link = CurShowingModel();
  if (link && _system) _system->OpenLink(link->Link());
}

}  // namespace Velgra::Promo
