/*
 * Builds the grown-ups' overlay of the menu: a column of settings, a side column with privacy,
 * credits and version, and an info panel that covers both. Buttons in the panel call methods of
 * PLGrownUpsScreen, which in turn is given the step images, the toggle and the labels it has to
 * keep up to date. Small helpers build a settings row, a volume row and a captioned pill.
 */
#include "scenes/MenuGrownUps.h"

#include <string>
#include <vector>

#include "kids/PLGrownUpsScreen.h"
#include "kids/PLMenuController.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "promo/VGSidebarCover.h"
#include "scenes/MenuLook.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Look.h"
#include "scenes/kit/Picture.h"
#include "scenes/kit/Screen.h"
#include "util/Texts.h"

#ifndef PEEKLET_VERSION
// Used when the build defines no version; the label at the foot of the side column shows it.
#define PEEKLET_VERSION "dev"
#endif

namespace scenes {

using namespace platform;
using Velgra::Peeklet::PLGrownUpsScreen;
using Velgra::Peeklet::PLMenuController;

namespace {

constexpr Vec2 kRow{880, 120};
constexpr float kRound = 110;

// A row of the settings column: its name on the left, its controls on the right.
GameObject* Row(GameObject* rows, const std::string& name, const std::string& key) {
  // The column's layout group sets the row's place, so the centre given here does not decide it;
  // the size does count. The label takes 400 of the 880 units and leaves 480 for the controls.
  GameObject* row = kit::Node(rows, name, kit::Center({}, kRow));
  kit::TextLabel(row, "Label", kit::At(kit::kLeft, {0, 0}, {400, 110}), key,
                 {.size = 46, .align = TextAnchor::MiddleLeft, .wrap = true, .minSize = 28});
  return row;
}

// Quieter and louder around four steps that light up to the volume.
void VolumeRow(GameObject* rows, const std::string& name, const std::string& key, PLGrownUpsScreen* screen,
               std::vector<Ref<Image>>& steps, void (PLGrownUpsScreen::*step)(int)) {
  // The member pointer lets one function serve both music and sounds. The button actions copy it
  // and the screen pointer, as they run long after this call has returned.
  GameObject* row = Row(rows, name, key);
  kit::IconButton(row, "BtnLess", kit::At(kit::kRight, {-360, 0}, {kRound, kRound}), "sprites/ui/icon_less",
                  kit::SoundsItself([screen, step] { (screen->*step)(-1); }));
  kit::IconButton(row, "BtnMore", kit::At(kit::kRight, {0, 0}, {kRound, kRound}), "sprites/ui/icon_more",
                  kit::SoundsItself([screen, step] { (screen->*step)(+1); }));
  // (a step plays the tap, or the menu switch it flips does)
  for (int i = 0; i < PLGrownUpsScreen::VolumeSteps; ++i) {
    // Heights are 34, 48, 62 and 76, and the y offset puts each foot 28 units below the row's
    // middle: for the first, -11 - 34 / 2 = -28.
    const float h = 34.0f + 14 * i;
    // Filled from quiet to loud, so the index in steps follows the volume. The 3 is the index of
    // the last of four steps, which ends 130 units from the right, 20 clear of the louder button;
    // a fifth would land at -74, on that button.
    steps.emplace_back(kit::Solid(row, "Step" + std::to_string(i),
                                  kit::At(kit::kRight, {-130.0f - 56 * (3 - i), -(56 - h) / 2}, {40, h}),
                                  kit::kLeaf));
  }
}

// A pill with a caption kept in the current language.
Velgra::VGButton* TextPill(GameObject* parent, const std::string& name, const kit::Place& at,
                           const std::string& key, kit::Pill pill, kit::Action action) {
  Velgra::VGButton* btn =
      kit::PillButton(parent, name, at, Kibero::Texts::Get(key), pill, std::move(action), 44);
  if (GameObject* label = btn->gameObject()->Find("Label")) kit::InLanguage(label->GetComponent<Text>(), key);
  return btn;
}

}  // namespace

PLGrownUpsScreen* GrownUpsScreen(GameObject* screens, PLMenuController* menu) {
  // hidden until the gate lets a grown-up in
  auto* screen = menu_look::OverlayScreen<PLGrownUpsScreen>(
      screens, menu->ScreenGrownUps, kit::SoundsItself([menu] { menu->ToScreenMain(); }));
  GameObject* go = screen->gameObject();

  GameObject* panel = kit::Picture(go, "Corner", kit::Center({0, -80}, {1500, 820}), "sprites/ui/panel",
                                   {.slice = kit::kPanelSlice, .hit = true})
                          ->gameObject();
  kit::TextLabel(panel, "Title", kit::At(kit::kTop, {0, -40}, {900, 100}), "grownups.title", {.size = 70});

  // the settings, one row each; a new setting is one more row here
  GameObject* rows = kit::Node(panel, "Rows", kit::At(kit::kTopLeft, {70, -150}, {kRow.x, 640}));
  auto* column = rows->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(10);
  column->SetChildAlignment(TextAnchor::UpperLeft);
  VolumeRow(rows, "Music", "grownups.music", screen, screen->musicSteps, &PLGrownUpsScreen::StepMusic);
  VolumeRow(rows, "Sounds", "grownups.sounds", screen, screen->soundSteps, &PLGrownUpsScreen::StepSound);
  screen->colStepOn = kit::kLeaf;
  screen->colStepOff = Color::Rgb255(214, 218, 230);

  GameObject* clock = Row(rows, "NoClock", "grownups.noclock");
  Image* toggleImg = kit::Picture(clock, "BtnToggle", kit::At(kit::kRight, {0, 0}, {kRound, kRound}),
                                  "sprites/ui/icon_no", {.hit = true});
  auto* toggle = toggleImg->gameObject()->AddComponent<Velgra::VGBtnToggle>();
  toggle->spriteOn = kit::SpriteNamed("sprites/ui/icon_yes");
  toggle->spriteOff = kit::SpriteNamed("sprites/ui/icon_no");
  // Off to begin with, which matches the picture the button was made with.
  toggle->IsOn.Next(false);
  screen->btnClock = toggle;

  GameObject* language = Row(rows, "Language", "grownups.language");
  // The caption starts empty and is not bound to a text key; the screen reaches it through
  // txtLanguage.
  Velgra::VGButton* choose = kit::PillButton(
      language, "BtnLanguage", kit::At(kit::kRight, {0, 0}, {440, 110}), "", kit::Pill::Blue,
      kit::SoundsItself([screen] { screen->NextLanguage(); }), 44);  // NextLanguage plays the tap
  if (GameObject* label = choose->gameObject()->Find("Label"))
    screen->txtLanguage = label->GetComponent<Text>();

  GameObject* reset = kit::Node(rows, "Reset", kit::Center({}, kRow));
  TextPill(reset, "BtnReset", kit::At(kit::kLeft, {0, 0}, {520, 110}), "grownups.reset", kit::Pill::Orange,
           kit::SoundsItself([screen] { screen->AskReset(); }));  // the alert's showing plays the tap

  // what the game keeps and sends, who made it, and its version
  GameObject* side = kit::Node(panel, "About", kit::At(kit::kTopRight, {-70, -170}, {420, 560}));
  TextPill(side, "BtnPrivacy", kit::At(kit::kTop, {0, 0}, {420, 110}), "grownups.privacy", kit::Pill::Blue,
           kit::SoundsItself([screen] { screen->ShowInfo("grownups.privacy", "grownups.privacy.text"); }));
  TextPill(side, "BtnCredits", kit::At(kit::kTop, {0, -140}, {420, 110}), "grownups.credits",
           kit::Pill::Green,
           kit::SoundsItself([screen] { screen->ShowInfo("grownups.credits", "grownups.credits.text"); }));
  // Takes a function and not a key, since the version is filled into the text, which must be
  // formatted again for another language.
  kit::InLanguage(kit::Label(side, "Version", kit::At(kit::kBottom, {0, 0}, {420, 70}), "", {.size = 34}),
                  [] { return Kibero::Texts::Format("grownups.version", {PEEKLET_VERSION}); });

  // the privacy text or the credits, over the corner's panel
  GameObject* info = kit::Picture(panel, "Info", kit::Fill(24), "sprites/ui/panel_blue",
                                  {.slice = kit::kPanelSlice, .hit = true})
                         ->gameObject();
  screen->panelInfo = info;
  screen->txtInfoTitle = kit::Label(info, "Title", kit::At(kit::kTop, {0, -36}, {900, 90}), "", {.size = 60});
  // The text starts 150 below the top, clear of the title, which ends at 36 + 90 = 126.
  screen->txtInfo = kit::Label(info, "Text", kit::Span({0, 0}, {1, 1}, {70, 50}, {-70, -150}), "",
                               {.size = 38, .align = TextAnchor::UpperLeft, .wrap = true, .minSize = 24});
  kit::IconButton(info, "BtnClose", kit::At(kit::kTopRight, {-30, -30}, {kRound, kRound}),
                  "sprites/ui/icon_close", [screen] { screen->HideInfo(); });
  info->SetActive(false);
  return screen;
}

}  // namespace scenes
