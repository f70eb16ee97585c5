#pragma once
// A modal card that now and then, on a scene change, shows one promoted app (big picture, icon,
// title). Its picture or button (OpenURL) asks the parental gate to open the app's store page.
// It opens only in the scenes of showInScenes: one that comes due elsewhere waits for the next.
#include <memory>
#include <string>
#include <vector>

#include "anim/Interpolations.h"
#include "anim/KAnimFactory.h"
#include "audio/KSfxManager.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"
#include "promo/IPromoController.h"
#include "promo/PromoGroupModel.h"

namespace Velgra::Promo {

class VGPromoPopup : public platform::Component, public IPromoController {
 public:
  VGPromoPopup() {
    BindUntilDone(_twShow);
    Bind(_twHide);  // its end drops it
  }
  bool IsReady = false;
  // Scene data.
  platform::Child<platform::RectTransform> rectContainer = nullptr;  // the card, scaled by the opening pulse
  platform::Child<platform::Image> imgThumb = nullptr;
  platform::Child<platform::Image> imgIcon = nullptr;
  platform::Child<platform::Text> txtTitle = nullptr;
  platform::Child<platform::CanvasGroup> canvasGroup = nullptr;
  std::string thumbId = "thumb";
  std::string iconId = "icon";
  int sceneChangesCount = 3;
  std::string sfxShow = "tap";  // played when the popup closes
  std::vector<std::string> showInScenes = {"Menu", "MenuHiddenObjects"};

  void InitPromoController(VGPromoSystem& system) override;
  void UpdatePromoController(float) override {}

  // Shows the next app.
  void Show();
  // Closes the popup (its close control).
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
  // Due, and waiting for a scene of showInScenes.
  bool IsDue() const { return m_isDue; }

 private:
  void OnGroup(Kibero::Promo::PromoGroupModel& group);
  void OnSceneChange(const std::string& sceneName);

  platform::Lasting<VGPromoSystem> _system = nullptr;
  platform::Lasting<Kibero::Audio::KSfxManager> _sfx = nullptr;
  std::unique_ptr<Kibero::Anim::Vec2Sequence> _twShow;
  std::shared_ptr<Kibero::Anim::InterpolationFloat> _twHide;
  platform::Child<platform::RectTransform> _rt = nullptr;
  std::vector<Kibero::Promo::PromoLinkModel> _links;
  int _curShowingIdx = -1;
  int _counterSceneChanges = 0;
  bool m_isDue = false;
};

}  // namespace Velgra::Promo
