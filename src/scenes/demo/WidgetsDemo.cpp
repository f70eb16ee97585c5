/*
 * Connects the demo's widgets to the engine's alert, loader, scene and audio systems.
 * InitSceneController looks the systems up, builds the tabs and adds the listeners; after that the
 * button methods act on what it found, and UpdateSceneController ends the timed loader. A system
 * or widget that is absent only turns off its own part. TabBar and TabContent are the two halves
 * of a tab, driven by the tab controller.
 */
#include "scenes/demo/WidgetsDemo.h"

#include <cmath>

#include "audio/KAudioSystem.h"
#include "audio/KBgmManager.h"
#include "audio/KSfxManager.h"
#include "core/ISceneStarter.h"
#include "core/KCoreExt.h"
#include "core/KEngine.h"
#include "effects/KRandomizer.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/VGAlertSystem.h"
#include "ui/VGLoader.h"
#include "ui/VGSceneLoader.h"
#include "ui/VGSettings.h"

namespace scenes::widgets {

using platform::Color;

namespace {

// Copied into strings once, on the first call; later calls return the same list.
const std::vector<std::string>& GoodJobs() {
  static const std::vector<std::string> names(Velgra::VGSettings::SfxGoodJobs.begin(),
                                              Velgra::VGSettings::SfxGoodJobs.end());
  return names;
}
}  // namespace

// A tap only asks the controller to change the tab; the bar's look changes in OnTabShow. The
// handler keeps the plain controller pointer, so it must not be tapped once the controller is
// gone.
void TabBar::InitTab(Kibero::Core::ISceneStarter*, Velgra::TabController<TabModel>* controller, int idx) {
  m_tap = std::make_unique<Kibero::UI::CTapHandler>(gameObject(),
                                                    [controller, idx] { controller->ChangeTab(idx); });
}

void TabBar::SetTabData(const TabModel* model) {
  if (label) label->SetText(model ? model->title : "");
}

// The current tab gets its own sprite and is drawn 8 percent larger.
void TabBar::OnTabShow(bool flag) {
  if (background) background->SetSprite(flag ? current : idle);
  if (auto* rt = platform::RectTransform::Of(gameObject()))
    rt->SetLocalScale(flag ? platform::Vec3{1.08f, 1.08f, 1} : platform::Vec3{1, 1, 1});
}

// Without a model the page shows a fallback text and hides its pictures. With two pictures in the
// model and three slots, slots 0 and 1 are filled and slot 2 is hidden; pictures beyond the last
// slot are not shown.
void TabContent::SetTabData(const TabModel* model) {
  if (label) label->SetText(model ? model->title : "Nothing here yet");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    bool has = model && i < model->pictures.size();
    pictures[i]->gameObject()->SetActive(has);
    if (has) pictures[i]->SetSprite(platform::Sprite::Load(model->pictures[i]));
  }
}

// A hidden page returns before its clock advances, so the sway resumes where it stopped. Each
// picture swings 6 either way in about 2.9 s (2 pi / 2.2), and the offset of 1.3 per index keeps
// neighbours out of step.
void TabContent::UpdateTab(float dt) {
  if (!gameObject()->ActiveInHierarchy()) return;
  m_time += dt;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (auto* rt = pictures[i]->Rect())
      rt->SetRotation(6 * std::sin(2.2f * m_time + 1.3f * static_cast<float>(i)));
}

void WidgetsDemo::SetStatus(const std::string& text) {
  if (status) status->SetText(text);
}

void WidgetsDemo::InitSceneController(Kibero::Core::ISceneStarter& sceneStarter) {
  // The engine may be null, and then each lookup below gives null too.
  Kibero::Core::KEngine* engine = sceneStarter.Engine();
  m_alert = engine ? engine->GetSystem<Velgra::VGAlertSystem>() : nullptr;
  m_loader = engine ? engine->GetSystem<Velgra::VGLoader>() : nullptr;
  m_sceneLoader = engine ? engine->GetSystem<Velgra::VGSceneLoader>() : nullptr;
  auto* audio = engine ? engine->GetSystem<Kibero::Audio::KAudioSystem>() : nullptr;
  m_sfx = audio ? audio->GetManager<Kibero::Audio::KSfxManager>() : nullptr;
  auto* bgm = audio ? audio->GetManager<Kibero::Audio::KBgmManager>() : nullptr;

  if (screens) screens->InitScreenManager(&sceneStarter);
  Bind(screens);
  if (musicToggle) {
    musicToggle->InitTappable(nullptr);
    // Listens before the first value is sent below, so that the value reaches the music as well.
    // The lambda holds its own copy of the manager pointer, which may be null.
    Listen(musicToggle->IsOn, [bgm](const bool& on) {
      if (bgm) bgm->SetVolume(on ? 0.5f : 0.0f);
    });
    // The toggle starts on if the music can be heard, and also if there is no music manager.
    musicToggle->IsOn.Next(!bgm || bgm->Volume() > 0);
  }

  m_tabs = std::make_unique<Velgra::TabController<TabModel>>(&sceneStarter, tabConfig, 3);
  // Added before Activate so that a change reported during activation is not missed. Indexes count
  // from 0, so index 0 reads "Tab 1".
  Listen(m_tabs->OnChangeTab, [this](int i) { SetStatus("Tab " + std::to_string(i + 1)); });
  m_tabs->Activate(tabModels);
  Bind(m_tabs);

  if (touchSurface && particles)
    Listen(touchSurface->OnStartTouch, [this](const Kibero::UI::KTouchSurface::Touch& t) {
      particles->PlayParticle(burstParticleId, t.ScreenPos());
    });
  // Comes last, so it replaces whatever status the tabs set during the setup.
  SetStatus("Tap anywhere for a burst, swipe for a trail");
}

// The flag flips only when the manager accepts the switch; after a refusal the next call asks for
// the same screen again.
void WidgetsDemo::SwitchScreen() {
  if (screens && screens->SwitchView(m_onA ? "b" : "a", true)) m_onA = !m_onA;
}

void WidgetsDemo::ShowAlert() {
  if (!m_alert) return;
  Kibero::UI::KAlertSystem::ShowOptions options;
  options.Title = "Hello!";
  options.Content = "Do you like the new widgets?";
  // the alert outlives the scene: its buttons may be tapped after this demo is gone
  platform::Ref<WidgetsDemo> self(this);
  options.YesOption = Kibero::UI::KAlertSystem::ActionOptions{"Yes", [self] {
                                                                if (self) self->SetStatus("You tapped yes");
                                                              }};
  options.NoOption = Kibero::UI::KAlertSystem::ActionOptions{"No", [self] {
                                                               if (self) self->SetStatus("You tapped no");
                                                             }};
  m_alert->Show(options);
}

// Starts a countdown of 2.5 s that UpdateSceneController runs down. Calling it again while the
// loader is up starts the time afresh.
void WidgetsDemo::ShowLoader() {
  if (!m_loader) return;
  m_loader->Show(true);
  m_loaderLeft = 2.5f;
}

void WidgetsDemo::RestartScene() {
  if (m_sceneLoader) Kibero::KCoreExt::RestartScene(m_sceneLoader);
}

void WidgetsDemo::PlayGoodJob() {
  if (!m_sfx) return;
  const std::string& name = Kibero::Generic::KRandomizer<std::string>(GoodJobs()).Next();
  m_sfx->PlaySound(name, true);
  SetStatus("Playing \"" + name + "\"");
}

void WidgetsDemo::UpdateSceneController(float dt) {
  // Above zero only while a loader is waiting to be hidden, so Show(false) is called once, in the
  // frame that reaches or passes zero. With frames of 0.5 s that is the fifth.
  if (m_loaderLeft > 0) {
    m_loaderLeft -= dt;
    if (m_loaderLeft <= 0) {
      if (m_loader) m_loader->Show(false);
    }
  }
}

}  // namespace scenes::widgets
