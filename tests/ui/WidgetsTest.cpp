/*
 * Drives UI widgets with simulated pointer input and hand-stepped time, then checks sprites,
 * scales, label text, published values and call logs. Objects are built in the fixture's world,
 * where a box centre is a screen point, so a tap at that point lands on the box. The animation is
 * a component that runs as the world steps, while the button and the tab controller are plain
 * objects that the test must update itself. The last two tests destroy objects the widgets still
 * refer to and then keep using the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "ui/CommonButton.h"
#include "ui/NumericTxt.h"
#include "ui/TabController.h"
#include "ui/VGAutoPlayAnim.h"
#include "ui/VGBtnToggle.h"

using platform::GameObject;
using platform::Vec2;

namespace {

// The pixels are the same for each sprite, so tests tell sprites apart by pointer, or by name in
// the animation test.
platform::SpritePtr MakeSprite(const char* name) {
  return platform::Sprite::FromTexture(platform::Texture::Solid(4, 4, 255, 255, 255), name);
}

class WidgetsTest : public uitest::UiFixture {};

TEST_F(WidgetsTest, ToggleFlipsOnlyOnReleaseInsideAndShowsTheMatchingSprite) {
  auto* go = Box("Music", {300, 300}, {100, 100});
  auto* img = go->GetComponent<platform::Image>();
  auto initial = MakeSprite("scene"), on = MakeSprite("on"), off = MakeSprite("off");
  img->SetSprite(initial);
  auto* toggle = go->AddComponent<Velgra::VGBtnToggle>();
  toggle->spriteOn = on;
  toggle->spriteOff = off;
  toggle->InitTappable(nullptr);
  toggle->InitTappable(nullptr);  // twice: still one flip per tap
  // Initialising leaves the scene's sprite alone even though the toggle is on; the on and off
  // sprites appear once a value is published.
  EXPECT_EQ(img->GetSprite(), initial);
  std::vector<bool> published;
  auto sub1 = toggle->IsOn.Subscribe([&](const bool& v) { published.push_back(v); });

  // The press shrinks the box at once, with no frame stepped in between.
  input.PointerDown(0, {300, 300});
  EXPECT_FLOAT_EQ(img->Rect()->LocalScale().x, 0.95f);
  input.PointerMove(0, {800, 800});
  input.PointerUp(0, {800, 800});  // released outside
  // Releasing outside still restores the scale, but it neither flips the value nor touches the
  // sprite.
  EXPECT_FLOAT_EQ(img->Rect()->LocalScale().x, 1.0f);
  EXPECT_TRUE(toggle->IsOn.Value());
  EXPECT_EQ(img->GetSprite(), initial);

  Tap({300, 300});
  EXPECT_FALSE(toggle->IsOn.Value());
  EXPECT_EQ(img->GetSprite(), off);
  // Publishing from outside updates the sprite just as a tap does, so an owner need not set it
  // separately.
  toggle->IsOn.Next(true);  // an owner publishing the stored setting
  EXPECT_EQ(img->GetSprite(), on);
  // One entry for the tap and one for the direct publish. The abandoned press added nothing, and
  // subscribing did not replay the current value.
  EXPECT_EQ(published, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, CommonButtonRunsAtOnceAndPulses) {
  auto* go = Box("Play", {300, 300}, {100, 100});
  int taps = 0;
  // The button wraps the object without being a component of it, so its animation advances through
  // the Update calls made here.
  Kibero::CommonButton button(go, [&] { ++taps; });
  Tap({300, 300});
  EXPECT_EQ(taps, 1);  // without waiting for the animation
  EXPECT_TRUE(button.GetTweener().IsPlaying());
  auto* rt = go->GetComponent<platform::RectTransform>();
  float peak = 1;
  // At most 12 steps of 0.05 s, or 0.6 s, with an earlier exit once the tween ends. The peak is
  // read only at these steps, so a different step length could miss the top of the pulse by more
  // than the tolerance.
  for (int i = 0; i < 12 && button.GetTweener().IsPlaying(); ++i) {
    button.Update(0.05f);
    peak = std::max(peak, rt->LocalScale().x);
  }
  EXPECT_NEAR(peak, 1.05f, 1e-3);
  EXPECT_NEAR(rt->LocalScale().x, 1.0f, 1e-3);
  EXPECT_FALSE(button.GetTweener().IsPlaying());
}

TEST_F(WidgetsTest, NumericLabelWritesItsValue) {
  auto* text = canvasObj->AddComponent<platform::Text>();
  Velgra::NumericTxt score(text, 40);
  // The constructor already writes the starting value, before any SetValue.
  EXPECT_EQ(text->GetText(), "40");
  score.SetValue(-3);
  EXPECT_EQ(score.Value(), -3);
  EXPECT_EQ(text->GetText(), "-3");
}

TEST_F(WidgetsTest, AutoPlayAnimShowsItsFramesByItself) {
  auto* go = Box("Anim", {300, 300}, {100, 100});
  auto* img = go->GetComponent<platform::Image>();
  auto a = MakeSprite("a"), b = MakeSprite("b");
  {
    // The animation is added and given its data while the scope is open; frames are stepped only
    // after it closes.
    platform::World::BuildScope scope(world);
    auto* anim = go->AddComponent<Velgra::VGAutoPlayAnim>();
    anim->data.id = "blink";
    anim->data.sprites = {a, b};
    // Equal ends pin the range to 0.15 s, which keeps the frame timing repeatable.
    anim->data.duration = Kibero::RangeData(0.15f, 0.15f);
    anim->data.loop = -1;
  }
  std::vector<std::string> seen;
  // Eight steps cover 0.8 s. A sprite that stays up for several steps is recorded once, so the
  // list holds changes and not frames.
  for (int i = 0; i < 8; ++i) {
    world.Step(0.1f);
    if (img->GetSprite() && (seen.empty() || seen.back() != img->GetSprite()->Name()))
      seen.push_back(img->GetSprite()->Name());
  }
  // Fatal on purpose, because the lines below index the first three entries. The third one, "a"
  // again, shows that the animation loops.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], "a");
  EXPECT_EQ(seen[1], "b");
  EXPECT_EQ(seen[2], "a");
}

// Records what a tab is told; one class for the bar and the content.
template <typename Base>
struct Tab : platform::Component, Base {
  // May stay null: Log then drops its message, which the test with destroyed tabs relies on.
  std::vector<std::string>* log = nullptr;
  // The index stays -1 until InitTab runs, and Log puts it in front of each message, so a tab that
  // was told something too early would show up as "-1...".
  int idx = -1, updates = 0;
  void InitTab(Kibero::Core::ISceneStarter*, Velgra::TabController<std::string>*, int i) override { idx = i; }
  // A null model means there is no data for this index and is logged as "datanone".
  void SetTabData(const std::string* m) override { Log("data" + (m ? *m : std::string("none"))); }
  void OnTabShow(bool flag) override { Log(flag ? "show" : "hide"); }
  void UpdateTab(float) override { ++updates; }
  void Log(const std::string& s) {
    if (log) log->push_back(std::to_string(idx) + s);
  }
};
using BarTab = Tab<Velgra::ITabBar<std::string>>;
using ContentTab = Tab<Velgra::ITabContent<std::string>>;

TEST_F(WidgetsTest, TabsActivateWithFewerModelsAndChangeOnlyOnANewIndex) {
  std::vector<std::string> log;
  // The unnamed pointer parameter only carries the type: passing a null BarTab* makes T a BarTab.
  // The returned factory holds log by reference, so log must outlive the controller's use of it.
  auto tmpl = [&]<typename T>(const char* name, T*) {
    return [this, &log, name](GameObject* parent) {
      auto* go = world.CreateObject(name, parent);
      go->AddComponent<T>()->log = &log;
      return go;
    };
  };
  Velgra::TabConfig config{world.CreateObject("Bars"), tmpl("bar", (BarTab*)nullptr),
                           world.CreateObject("Contents"), tmpl("content", (ContentTab*)nullptr)};
  Velgra::TabController<std::string> tabs(nullptr, config, 3);
  // The constructor has already built one bar per tab, yet no tab is selected until Activate.
  EXPECT_EQ(config.rootBar->ChildCount(), 3u);
  EXPECT_EQ(tabs.CurrentIndex(), -1);
  std::vector<int> changes;
  auto sub2 = tabs.OnChangeTab += [&](int i) { changes.push_back(i); };

  std::vector<std::string> models{"fruit", "toys"};
  tabs.Activate(models);
  // All data comes first, then visibility, each in index order. Every line appears twice because
  // the bar and the content log the same text. With two models for three tabs, index 2 gets a null
  // model but is still hidden like the others.
  EXPECT_EQ(log,
            (std::vector<std::string>{"0datafruit", "0datafruit", "1datatoys", "1datatoys", "2datanone",
                                      "2datanone", "0show", "0show", "1hide", "1hide", "2hide", "2hide"}));
  EXPECT_EQ(changes, std::vector<int>{0});
  // Choosing the current tab again raises no event.
  tabs.ChangeTab(0);
  EXPECT_EQ(changes, std::vector<int>{0});
  tabs.ChangeTab(2);
  EXPECT_EQ(changes, (std::vector<int>{0, 2}));
  EXPECT_EQ(tabs.CurrentIndex(), 2);
  tabs.Update(0.1f);
  // The cast holds because the bar factory above adds a BarTab. Hidden bars are updated too: index
  // 2 is current here, and bars 0 and 1 also count one update.
  for (auto& g : tabs.Groups()) EXPECT_EQ(static_cast<BarTab*>(g.Bar.Get())->updates, 1);
}

}  // namespace

namespace {

// Links to things destroyed first, then the frames go on (run under the sanitizers too).
TEST_F(WidgetsTest, ButtonsOutliveWhatTheyPointAt) {
  auto* btn = Box("Btn", {300, 300}, {100, 100});
  int taps = 0;
  Kibero::CommonButton pulse(btn, [&] { ++taps; });
  Tap({300, 300});
  EXPECT_EQ(taps, 1);
  world.Destroy(btn);
  // Stepping a frame after Destroy means the checks below need not care whether removal is
  // immediate or happens in the frame.
  Frames(1);
  for (int i = 0; i < 5; ++i) pulse.Update(kDt);  // the pulse's target is gone: it just ends
  EXPECT_FALSE(pulse.GetTweener().IsPlaying());
  // The box is gone, so a tap at its old place must not reach the callback.
  Tap({300, 300});
  EXPECT_EQ(taps, 1);

  auto* other = Box("Tinted", {600, 300}, {100, 100});
  auto* button = Box("Plain", {900, 300}, {100, 100})->AddComponent<platform::Button>();
  // The graphic to tint sits on another object, so it can vanish while the button lives on.
  button->SetTargetGraphic(other->GetComponent<platform::Image>());
  world.Destroy(other);
  Frames(1);
  // With its target gone the button falls back to its own image, and the tap after this runs
  // against that fallback.
  EXPECT_EQ(button->TargetGraphic(), button->GetComponent<platform::Image>());
  Tap({900, 300});
  Frames(1);
}

TEST_F(WidgetsTest, TabsOutliveTheirDestroyedBarsAndContents) {
  Velgra::TabConfig config{world.CreateObject("Bars"),
                           [this](GameObject* parent) {
                             auto* go = world.CreateObject("bar", parent);
                             // No log is attached, so these tabs only count updates.
                             go->AddComponent<BarTab>();
                             return go;
                           },
                           world.CreateObject("Contents"),
                           [this](GameObject* parent) {
                             auto* go = world.CreateObject("content", parent);
                             go->AddComponent<ContentTab>();
                             return go;
                           }};
  Velgra::TabController<std::string> tabs(nullptr, config, 2);
  world.Destroy(config.rootBar->Child(1));
  // Bar 1 goes alone and the content root takes both contents with it. Group 0 is left with a bar
  // only, and group 1 with neither.
  world.Destroy(config.rootContent.Get());
  Frames(1);
  std::vector<std::string> models{"fruit", "toys"};
  tabs.Activate(models);
  tabs.ChangeTab(1);
  tabs.Update(kDt);
  // A reference to a destroyed tab reads as null, while the surviving bar still gets its update.
  EXPECT_EQ(tabs.Groups()[1].Bar.Get(), nullptr);
  EXPECT_EQ(static_cast<BarTab*>(tabs.Groups()[0].Bar.Get())->updates, 1);
}

}  // namespace
