#pragma once
// A modal card that now and then, on a scene change, shows one promoted app (big picture, icon,
// title). Its picture or button asks the parental gate to open the app's store page.
#include <memory>
#include <string>
#include <vector>

#include "anim/KAnimFactory.h"
#include "anim/Interpolations.h"
#include "audio/KSfxManager.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "promo/IPromoController.h"
#include "promo/PromoGroupModel.h"
#include "ui/CTapHandler.h"

namespace Velgra::Promo {

class VGPromoPopup : public platform::Component, public IPromoController {
 public:
  bool IsReady = false;
  // Scene data.
  platform::RectTransform* rectContainer = nullptr;  // the card, scaled by the opening pulse
  platform::Image* imgThumb = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  std::string thumbId = "thumb";
  std::string iconId = "icon";
  int sceneChangesCount = 3;
  std::string sfxShow = "tap";  // played when the popup closes
  std::vector<platform::GameObject*> closeTriggers;  // tapping one calls Hide
  std::vector<platform::GameObject*> openTriggers;   // tapping one calls OpenURL

  void InitPromoController(VGPromoSystem& system) override;
  void UpdatePromoController(float dt) override;

  // Shows the next app.
  void Show();
  void Hide();
  // Asks the parental gate to open the current app's store page.
  void OpenURL();

  bool Active() const;
  void SetActive(bool active);
  bool IsTransitioning() const { return _twShow || _twHide; }
  // The link shown last, or null.
  const Kibero::Promo::PromoLinkModel* CurShowingModel() const;
  const std::vector<Kibero::Promo::PromoLinkModel>& Links() const { return _links; }
  int SceneChangesCounted() const { return _counterSceneChanges; }

 protected:
  void OnDestroy() override;

 private:
  void OnGroup(Kibero::Promo::PromoGroupModel& group);
  void OnSceneChange();

  VGPromoSystem* _system = nullptr;
  Kibero::Audio::KSfxManager* _sfx = nullptr;
  std::unique_ptr<Kibero::Anim::Vec2Sequence> _twShow;
  std::shared_ptr<Kibero::Anim::InterpolationFloat> _twHide;
  platform::RectTransform* _rt = nullptr;
  std::vector<Kibero::Promo::PromoLinkModel> _links;
  int _curShowingIdx = -1;
  int _counterSceneChanges = 0;
  platform::EventToken m_groupToken = 0, m_sceneToken = 0;
  std::vector<std::unique_ptr<Kibero::UI::CTapHandler>> m_taps;
};

}  // namespace Velgra::Promo
