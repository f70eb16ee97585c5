/*
 * Builds the showcase screen from the kit's pictures and labels. The entry point makes the camera
 * and canvas, draws the shared panel, star and disc sprites once, and hands them to one helper per
 * area of the screen. The helpers place their widgets by hand from an anchor, or leave children to
 * a layout group. After that the button, scroll view, emitter and animator run by themselves.
 */
#include "scenes/demo/ShowcaseScene.h"

#include <string>

#include "platform/gui/Animator.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "scenes/demo/DemoWidgets.h"
#include "scenes/demo/ShowcaseArt.h"
#include "scenes/demo/ShowcaseWidgets.h"
#include "scenes/kit/Canvases.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Picture.h"

namespace scenes {

using namespace platform;
using namespace scenes::showcase;
using demo::Hue;

namespace {

constexpr Color kPaper = Color::Rgb255(255, 252, 244);
using kit::At;
using kit::Span;
// Pivot in the middle: pos is the offset of the centre from the anchor.
kit::Place Centered(Vec2 anchor, Vec2 pos, Vec2 size) {
  return At(anchor, pos, size).WithPivot(kit::kCenter);
}

Image* Panel(GameObject* parent, const std::string& name, const kit::Place& p, Color color,
             const SpritePtr& panel) {
  return kit::Picture(parent, name, p, panel, {.color = color});
}

// Without a place the text fills its parent, so the alignment alone decides where it sits; callers
// pass a Span to add margins.
Text* Caption(GameObject* parent, const std::string& text, int size,
              TextAnchor align = TextAnchor::MiddleCenter, Color color = kit::kInk,
              const kit::Place& p = kit::Fill()) {
  return kit::Label(parent, "Label", p, text, {.size = size, .color = color, .align = align});
}

void Corners(GameObject* canvas, const SpritePtr& panel) {
  struct Corner {
    const char* name;
    Vec2 anchor;
  };
  const Corner corners[] = {
      {"CornerTL", {0, 1}}, {"CornerTR", {1, 1}}, {"CornerBL", {0, 0}}, {"CornerBR", {1, 0}}};
  for (int i = 0; i < 4; ++i) {
    // The sign follows the corner, so the 16 unit gap points inwards from each one.
    Vec2 inset{corners[i].anchor.x == 0 ? 16.0f : -16.0f, corners[i].anchor.y == 0 ? 16.0f : -16.0f};
    auto* img = Panel(canvas, corners[i].name, At(corners[i].anchor, inset, {170, 90}), Hue(i), panel);
    // Skips the six letters of "Corner" and shows "TL", "TR" and so on; the names must keep that
    // prefix.
    Caption(img->gameObject(), corners[i].name + 6, 40, TextAnchor::MiddleCenter, Color::White());
  }
  // 210 at each side clears the corner panels, which end at 16 + 170 = 186, and leaves a gap of
  // 24.
  auto* top = Panel(canvas, "TopBar", Span({0, 1}, {1, 1}, {210, -106}, {-210, -16}), kit::kInk, panel);
  Caption(top->gameObject(), "Peeklet runtime showcase", 50, TextAnchor::MiddleCenter, Color::White());
  auto* bottom =
      Panel(canvas, "BottomBar", Span({0, 0}, {1, 0}, {210, 16}, {-210, 86}), Color(1, 1, 1, 0.7f), panel);
  Caption(bottom->gameObject(),
          "Drag the list, tap the button. Panels stay in the corners at every aspect ratio.", 30);
}

void AlignmentGrid(GameObject* canvas, const SpritePtr& panel) {
  auto* box = Panel(canvas, "SlicedPanel", At({0, 0.5f}, {40, 30}, {600, 640}), Color::White(), panel);
  Caption(box->gameObject(), "9-slice panel, text alignments", 30, TextAnchor::UpperCenter, kit::kInk,
          Span({0, 1}, {1, 1}, {0, -60}, {0, -14}));
  // The margins leave 560 by 550 of the 600 by 640 box. Three cells with their gaps need 3 * 180 +
  // 20 = 560 by 3 * 176 + 20 = 548, so a larger cell or gap would overflow.
  GameObject* grid = kit::Node(box->gameObject(), "Grid", Span({0, 0}, {1, 1}, {20, 20}, {-20, -70}));
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({180, 176});
  layout->SetSpacing({10, 10});
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  const char* names[] = {"Upper\nLeft",   "Upper\nCenter", "Upper\nRight",  "Middle\nLeft", "Middle\nCenter",
                         "Middle\nRight", "Lower\nLeft",   "Lower\nCenter", "Lower\nRight"};
  for (int i = 0; i < 9; ++i) {
    auto* cell = Panel(grid, "Cell" + std::to_string(i), {}, Hue(i).WithAlpha(0.25f), panel);
    // The index is cast to the alignment, so the names above must stay in the order of the
    // TextAnchor values.
    Caption(cell->gameObject(), names[i], 28, static_cast<TextAnchor>(i), kit::kInk,
            Span({0, 0}, {1, 1}, {12, 10}, {-12, -10}));
  }
}

void Images(GameObject* canvas, const SpritePtr& panel, const SpritePtr& star) {
  GameObject* row = kit::Node(canvas, "Rotated", At({0.5f, 0.5f}, {-20, 330}, {560, 130}));
  Caption(row, "rotated and tinted", 26, TextAnchor::LowerCenter, kit::kInk,
          Span({0, 0}, {1, 0}, {0, -40}, {0, 0}));
  // tiles with a letter, so the turn is visible; the letter turns with its tile
  for (int i = 0; i < 5; ++i) {
    // Centres run from 60 to 500 in steps of 110, which leaves 60 at both ends of the 560 wide
    // row.
    auto* img = Panel(row, "Tile" + std::to_string(i), Centered({0, 0.5f}, {60.0f + 110 * i, 10}, {90, 90}),
                      Hue(i), panel);
    // Turns go from -30 to 60 degrees, with no tile left upright.
    img->Rect()->SetRotation(-30.0f + 22.5f * i);
    Caption(img->gameObject(), std::string(1, static_cast<char>('A' + i)), 54, TextAnchor::MiddleCenter,
            Color::White());
  }
  // preserve aspect: a wide star in a tall box keeps its shape
  auto* frame =
      kit::Solid(canvas, "AspectFrame", Centered({1, 0.5f}, {-110, -20}, {80, 130}), Color(0, 0, 0, 0.08f));
  kit::Picture(frame->gameObject(), "Kept", kit::Fill(), star, {.color = Hue(3), .fit = kit::Fit::Aspect});
}

void Layouts(GameObject* canvas, const SpritePtr& panel) {
  GameObject* h =
      kit::Solid(canvas, "Horizontal", At({0.5f, 0.5f}, {0, 150}, {560, 110}), Color(0, 0, 0, 0.06f))
          ->gameObject();
  auto* hl = h->AddComponent<HorizontalLayoutGroup>();
  hl->SetPadding({10, 10, 10, 10});
  hl->SetSpacing(10);
  hl->SetChildControlWidth(true);
  hl->SetChildControlHeight(true);
  // The five equal children share what padding and gaps leave: (560 - 20 - 40) / 5 = 100 units
  // each.
  hl->SetChildForceExpandWidth(true);
  for (int i = 0; i < 5; ++i) {
    auto* b = Panel(h, "H" + std::to_string(i), {}, Hue(i), panel);
    Caption(b->gameObject(), std::to_string(i + 1), 36, TextAnchor::MiddleCenter, Color::White());
  }
  GameObject* v =
      kit::Solid(canvas, "Vertical", At({0.5f, 0.5f}, {-180, -160}, {240, 420}), Color(0, 0, 0, 0.06f))
          ->gameObject();
  auto* vl = v->AddComponent<VerticalLayoutGroup>();
  vl->SetPadding({10, 10, 10, 10});
  vl->SetSpacing(10);
  vl->SetChildControlWidth(true);
  vl->SetChildAlignment(TextAnchor::UpperCenter);
  for (int i = 0; i < 4; ++i) {
    // The group sets only the width, so the 100 is replaced but the height of 80 is kept. Four
    // rows need 4 * 80 + 30 + 20 = 370 of the 420 units.
    auto* b = Panel(v, "V" + std::to_string(i), At({0.5f, 0.5f}, {}, {100, 80}), Hue(i + 2), panel);
    Caption(b->gameObject(), "row " + std::to_string(i + 1), 30, TextAnchor::MiddleCenter, Color::White());
  }
  GameObject* g =
      kit::Solid(canvas, "GridGroup", At({0.5f, 0.5f}, {130, -160}, {320, 420}), Color(0, 0, 0, 0.06f))
          ->gameObject();
  auto* gl = g->AddComponent<GridLayoutGroup>();
  gl->SetPadding({10, 10, 10, 10});
  // Three columns take 3 * 92 + 16 = 292 of the 300 units inside the padding, and four rows take 4
  // * 92 + 24 = 392 of 400.
  gl->SetCellSize({92, 92});
  gl->SetSpacing({8, 8});
  gl->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  gl->SetConstraintCount(3);
  gl->SetChildAlignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < 12; ++i)
    Panel(g, "G" + std::to_string(i), {}, Hue(i).WithAlpha(0.4f + 0.05f * (i % 6)), panel);
}

void ScrollList(GameObject* canvas, const SpritePtr& panel) {
  auto* frame = Panel(canvas, "ListFrame", Centered({1, 0.5f}, {-440, 120}, {420, 540}), kit::kInk, panel);
  auto* viewport =
      kit::Solid(frame->gameObject(), "Viewport", Span({0, 0}, {1, 1}, {10, 10}, {-10, -10}), kPaper, true);
  viewport->gameObject()->AddComponent<RectMask>();
  // The content hangs from the viewport's top edge and has a fixed height: 10 of padding plus 16
  // rows of 64 + 10, or 1194. Change it along with the row count, row height or spacing, or the
  // scroll range no longer fits the list. The offset of 40 starts the list slightly scrolled, so
  // the mask already cuts the first row.
  GameObject* content =
      kit::Node(viewport->gameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 16 * 74 + 10}});
  auto* vl = content->AddComponent<VerticalLayoutGroup>();
  vl->SetPadding({10, 10, 10, 0});
  vl->SetSpacing(10);
  vl->SetChildControlWidth(true);
  for (int i = 0; i < 16; ++i) {
    auto* item = Panel(content, "Item" + std::to_string(i), At({0.5f, 0.5f}, {}, {100, 64}),
                       Hue(i).WithAlpha(0.55f), panel);
    Caption(item->gameObject(), "Masked list item " + std::to_string(i + 1), 30, TextAnchor::MiddleLeft,
            kit::kInk, Span({0, 0}, {1, 1}, {20, 0}, {0, 0}));
  }
  auto* scroll = viewport->gameObject()->AddComponent<ScrollView>();
  scroll->SetContent(content->GetComponent<RectTransform>());
  // The content is as wide as the viewport, so there is nothing to scroll sideways.
  scroll->SetHorizontal(false);
}

void TapButton(GameObject* canvas, const SpritePtr& panel) {
  // pivot in the middle, so the tap pop grows from the centre
  auto* button = kit::Picture(canvas, "Button", Centered({1, 0.5f}, {-440, -290}, {320, 120}), panel,
                              {.color = Hue(2), .hit = true});
  auto* label = Caption(button->gameObject(), "Tap me", 44, TextAnchor::MiddleCenter, Color::White());
  button->gameObject()->AddComponent<platform::Button>();
  // Goes on after the Button, because its Awake looks for one on the same object and counts no
  // taps without it. The label can follow later, as it is read only on a click.
  button->gameObject()->AddComponent<ShowcaseButton>()->SetLabel(label);
}

void Effects(GameObject* canvas, const SpritePtr& star, const SpritePtr& disc) {
  GameObject* burst = kit::Node(canvas, "Burst", Centered({1, 0.5f}, {-110, -300}, {10, 10}));
  auto* emitter = burst->AddComponent<ParticleEmitter>();
  ParticleEmitter::Settings s;
  s.duration = 1.5f;
  s.loop = true;
  s.playOnAwake = true;
  // Forty particles at the start of each 1.5 s cycle. The longest lifetime is 1.4 s, so one burst
  // is gone before the next.
  s.bursts = {{0, 40}};
  s.lifetime = {0.8f, 1.4f};
  s.speed = {120, 420};
  s.size = {18, 40};
  s.angularVelocity = {-180, 180};
  s.gravity = {0, -500};
  s.startColor = Color::Rgb255(255, 200, 60);
  s.endColor = Color::Rgb255(240, 90, 120, 0);
  s.endSizeFactor = 0.3f;
  emitter->SetSettings(s);
  emitter->SetSprite(disc);

  GameObject* dancer =
      kit::Picture(canvas, "Dancer", Centered({1, 0.5f}, {-110, 260}, {140, 140}), star, {.color = Hue(4)})
          ->gameObject();
  dancer->AddComponent<CanvasGroup>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Dance";
  clip->length = 2;
  clip->loop = true;
  // Keys hold whole positions, not offsets, so the resting point must match the place given to the
  // dancer above. First and last keys are equal to keep the loop from jumping.
  clip->position = {
      {0, {-110, 260}}, {0.5f, {-110, 320}}, {1, {-110, 260}}, {1.5f, {-110, 320}}, {2, {-110, 260}}};
  // A full turn ends at the angle it began with, which hides the loop here too.
  clip->rotation = {{0, 0}, {2, -360}};
  clip->scale = {{0, {1, 1}}, {0.5f, {1.2f, 0.85f}}, {1, {1, 1}}, {1.5f, {1.2f, 0.85f}}, {2, {1, 1}}};
  clip->alpha = {{0, 1}, {1, 0.55f}, {2, 1}};
  // Fired at 1 s and 2 s, when the dancer is back at its lowest point. ShowcaseBounceCounter
  // compares this name and ignores others.
  clip->AddEvent({1, "Bounce", ""});
  clip->AddEvent({2, "Bounce", ""});
  auto* animator = dancer->AddComponent<Animator>();
  animator->AddClip(clip);
  animator->SetDefaultClip("Dance");
  auto* counter = dancer->AddComponent<ShowcaseBounceCounter>();
  // The label hangs on the canvas, not on the dancer, so it does not turn, stretch or fade with
  // it.
  counter->SetLabel(Caption(canvas, "Bounces: 0", 30, TextAnchor::MiddleCenter, kit::kInk,
                            Centered({1, 0.5f}, {-110, 130}, {220, 50})));
}

}  // namespace

void BuildShowcase(World& world) {
  kit::SceneCamera(world, Color::Rgb255(250, 240, 222));
  GameObject* canvas = kit::SceneCanvas(world, "Canvas");

  // White, so that each widget can tint the one shared sprite to its own colour.
  SpritePtr panel = RoundedPanel(64, 22, 4, Color::White(), Color(1, 1, 1, 0.55f));
  SpritePtr star = Star(128);
  SpritePtr disc = SoftDisc(32);

  // Comes first, so that everything added later lies on top of it.
  kit::Solid(canvas, "Background", kit::Fill(), Color::Rgb255(250, 240, 222));
  Corners(canvas, panel);
  AlignmentGrid(canvas, panel);
  Images(canvas, panel, star);
  Layouts(canvas, panel);
  ScrollList(canvas, panel);
  TapButton(canvas, panel);
  Effects(canvas, star, disc);
}

}  // namespace scenes
