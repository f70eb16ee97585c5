#include "scenes/demo/ShowcaseScene.h"

#include <string>

#include "platform/gui/Animator.h"
#include "platform/gui/Button.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/ParticleEmitter.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/World.h"
#include "scenes/demo/ShowcaseArt.h"
#include "scenes/demo/ShowcaseWidgets.h"
#include "scenes/demo/DemoWidgets.h"

namespace scenes {

using namespace platform;
using namespace scenes::showcase;
using demo::Hue;

namespace {

constexpr Color kInk = Color::Rgb255(52, 58, 94);
constexpr Color kPaper = Color::Rgb255(255, 252, 244);

struct Place {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, pos{}, size{100, 100};
};
// Pivot on the anchor: pos is the offset of that corner or edge.
Place At(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, anchor, anchor, pos, size}; }
// Pivot in the middle: pos is the offset of the centre from the anchor.
Place Centered(Vec2 anchor, Vec2 pos, Vec2 size) { return {anchor, anchor, {0.5f, 0.5f}, pos, size}; }
Place Stretch(Vec2 min, Vec2 max, Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
  return {min, max, {0.5f, 0.5f}, (offsetMin + offsetMax) / 2, offsetMax - offsetMin};
}

GameObject* Node(GameObject* parent, const std::string& name, const Place& p) {
  GameObject* go = parent->world().CreateObject(name, parent);
  auto* rt = AddRectTransform(go);
  rt->SetAnchors(p.anchorMin, p.anchorMax);
  rt->SetPivot(p.pivot);
  rt->SetSizeDelta(p.size);
  rt->SetAnchoredPosition(p.pos);
  return go;
}

Image* AddImage(GameObject* parent, const std::string& name, const Place& p, Color color, SpritePtr sprite = nullptr) {
  return demo::AddPicture(Node(parent, name, p), color, std::move(sprite));
}

Text* Label(GameObject* parent, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter,
            Color color = kInk, const Place& p = Stretch({0, 0}, {1, 1})) {
  return demo::AddCaption(Node(parent, "Label", p), text, size, align, color);
}

void Corners(GameObject* canvas, const SpritePtr& panel) {
  struct Corner {
    const char* name;
    Vec2 anchor;
  };
  const Corner corners[] = {{"CornerTL", {0, 1}}, {"CornerTR", {1, 1}}, {"CornerBL", {0, 0}}, {"CornerBR", {1, 0}}};
  for (int i = 0; i < 4; ++i) {
    Vec2 inset{corners[i].anchor.x == 0 ? 16.0f : -16.0f, corners[i].anchor.y == 0 ? 16.0f : -16.0f};
    auto* img = AddImage(canvas, corners[i].name, At(corners[i].anchor, inset, {170, 90}), Hue(i), panel);
    Label(img->gameObject(), corners[i].name + 6, 40, TextAnchor::MiddleCenter, Color::White());
  }
  auto* top = AddImage(canvas, "TopBar", Stretch({0, 1}, {1, 1}, {210, -106}, {-210, -16}), kInk, panel);
  Label(top->gameObject(), "Peeklet runtime showcase", 50, TextAnchor::MiddleCenter, Color::White());
  auto* bottom = AddImage(canvas, "BottomBar", Stretch({0, 0}, {1, 0}, {210, 16}, {-210, 86}), Color(1, 1, 1, 0.7f), panel);
  Label(bottom->gameObject(), "Drag the list, tap the button. Panels stay in the corners at every aspect ratio.", 30);
}

void AlignmentGrid(GameObject* canvas, const SpritePtr& panel) {
  auto* box = AddImage(canvas, "SlicedPanel", At({0, 0.5f}, {40, 30}, {600, 640}), Color::White(), panel);
  Label(box->gameObject(), "9-slice panel, text alignments", 30, TextAnchor::UpperCenter, kInk,
        Stretch({0, 1}, {1, 1}, {0, -60}, {0, -14}));
  GameObject* grid = Node(box->gameObject(), "Grid", Stretch({0, 0}, {1, 1}, {20, 20}, {-20, -70}));
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->SetCellSize({180, 176});
  layout->SetSpacing({10, 10});
  layout->SetChildAlignment(TextAnchor::MiddleCenter);
  const char* names[] = {"Upper\nLeft", "Upper\nCenter", "Upper\nRight", "Middle\nLeft", "Middle\nCenter",
                         "Middle\nRight", "Lower\nLeft", "Lower\nCenter", "Lower\nRight"};
  for (int i = 0; i < 9; ++i) {
    auto* cell = AddImage(grid, "Cell" + std::to_string(i), {}, Hue(i).WithAlpha(0.25f), panel);
    Label(cell->gameObject(), names[i], 28, static_cast<TextAnchor>(i), kInk, Stretch({0, 0}, {1, 1}, {12, 10}, {-12, -10}));
  }
}

void Images(GameObject* canvas, const SpritePtr& panel, const SpritePtr& star) {
  GameObject* row = Node(canvas, "Rotated", At({0.5f, 0.5f}, {-20, 330}, {560, 130}));
  Label(row, "rotated and tinted", 26, TextAnchor::LowerCenter, kInk, Stretch({0, 0}, {1, 0}, {0, -40}, {0, 0}));
  // tiles with a letter, so the turn is visible; the letter turns with its tile
  for (int i = 0; i < 5; ++i) {
    auto* img = AddImage(row, "Tile" + std::to_string(i), Centered({0, 0.5f}, {60.0f + 110 * i, 10}, {90, 90}), Hue(i), panel);
    img->Rect()->SetRotation(-30.0f + 22.5f * i);
    Label(img->gameObject(), std::string(1, static_cast<char>('A' + i)), 54, TextAnchor::MiddleCenter, Color::White());
  }
  // preserve aspect: a wide star in a tall box keeps its shape
  auto* frame = AddImage(canvas, "AspectFrame", Centered({1, 0.5f}, {-110, -20}, {80, 130}), Color(0, 0, 0, 0.08f));
  auto* kept = AddImage(frame->gameObject(), "Kept", Stretch({0, 0}, {1, 1}), Hue(3), star);
  kept->SetPreserveAspect(true);
}

void Layouts(GameObject* canvas, const SpritePtr& panel) {
  GameObject* h = Node(canvas, "Horizontal", At({0.5f, 0.5f}, {0, 150}, {560, 110}));
  h->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.06f));
  auto* hl = h->AddComponent<HorizontalLayoutGroup>();
  hl->SetPadding({10, 10, 10, 10});
  hl->SetSpacing(10);
  hl->SetChildControlWidth(true);
  hl->SetChildControlHeight(true);
  hl->SetChildForceExpandWidth(true);
  for (int i = 0; i < 5; ++i) {
    auto* b = AddImage(h, "H" + std::to_string(i), {}, Hue(i), panel);
    Label(b->gameObject(), std::to_string(i + 1), 36, TextAnchor::MiddleCenter, Color::White());
  }
  GameObject* v = Node(canvas, "Vertical", At({0.5f, 0.5f}, {-180, -160}, {240, 420}));
  v->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.06f));
  auto* vl = v->AddComponent<VerticalLayoutGroup>();
  vl->SetPadding({10, 10, 10, 10});
  vl->SetSpacing(10);
  vl->SetChildControlWidth(true);
  vl->SetChildAlignment(TextAnchor::UpperCenter);
  for (int i = 0; i < 4; ++i) {
    auto* b = AddImage(v, "V" + std::to_string(i), At({0.5f, 0.5f}, {}, {100, 80}), Hue(i + 2), panel);
    Label(b->gameObject(), "row " + std::to_string(i + 1), 30, TextAnchor::MiddleCenter, Color::White());
  }
  GameObject* g = Node(canvas, "GridGroup", At({0.5f, 0.5f}, {130, -160}, {320, 420}));
  g->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.06f));
  auto* gl = g->AddComponent<GridLayoutGroup>();
  gl->SetPadding({10, 10, 10, 10});
  gl->SetCellSize({92, 92});
  gl->SetSpacing({8, 8});
  gl->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  gl->SetConstraintCount(3);
  gl->SetChildAlignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < 12; ++i) AddImage(g, "G" + std::to_string(i), {}, Hue(i).WithAlpha(0.4f + 0.05f * (i % 6)), panel);
}

void ScrollList(GameObject* canvas, const SpritePtr& panel) {
  auto* frame = AddImage(canvas, "ListFrame", Centered({1, 0.5f}, {-440, 120}, {420, 540}), kInk, panel);
  auto* viewport = AddImage(frame->gameObject(), "Viewport", Stretch({0, 0}, {1, 1}, {10, 10}, {-10, -10}), kPaper);
  viewport->gameObject()->AddComponent<RectMask>();
  GameObject* content = Node(viewport->gameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 16 * 74 + 10}});
  auto* vl = content->AddComponent<VerticalLayoutGroup>();
  vl->SetPadding({10, 10, 10, 0});
  vl->SetSpacing(10);
  vl->SetChildControlWidth(true);
  for (int i = 0; i < 16; ++i) {
    auto* item = AddImage(content, "Item" + std::to_string(i), At({0.5f, 0.5f}, {}, {100, 64}), Hue(i).WithAlpha(0.55f), panel);
    item->SetRaycastTarget(false);
    Label(item->gameObject(), "Masked list item " + std::to_string(i + 1), 30, TextAnchor::MiddleLeft, kInk,
          Stretch({0, 0}, {1, 1}, {20, 0}, {0, 0}));
  }
  auto* scroll = viewport->gameObject()->AddComponent<ShowcaseScroll>();
  scroll->SetContent(content->GetComponent<RectTransform>());
}

void TapButton(GameObject* canvas, const SpritePtr& panel) {
  // pivot in the middle, so the tap pop grows from the centre
  auto* button = AddImage(canvas, "Button", Centered({1, 0.5f}, {-440, -290}, {320, 120}), Hue(2), panel);
  auto* label = Label(button->gameObject(), "Tap me", 44, TextAnchor::MiddleCenter, Color::White());
  button->gameObject()->AddComponent<platform::Button>();
  button->gameObject()->AddComponent<ShowcaseButton>()->SetLabel(label);
}

void Effects(GameObject* canvas, const SpritePtr& star, const SpritePtr& disc) {
  GameObject* burst = Node(canvas, "Burst", Centered({1, 0.5f}, {-110, -300}, {10, 10}));
  auto* emitter = burst->AddComponent<ParticleEmitter>();
  ParticleEmitter::Settings s;
  s.duration = 1.5f;
  s.loop = true;
  s.playOnAwake = true;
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

  GameObject* dancer = Node(canvas, "Dancer", Centered({1, 0.5f}, {-110, 260}, {140, 140}));
  auto* img = dancer->AddComponent<Image>();
  img->SetSprite(star);
  img->SetColor(Hue(4));
  dancer->AddComponent<CanvasGroup>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Dance";
  clip->length = 2;
  clip->loop = true;
  clip->position = {{0, {-110, 260}}, {0.5f, {-110, 320}}, {1, {-110, 260}}, {1.5f, {-110, 320}}, {2, {-110, 260}}};
  clip->rotation = {{0, 0}, {2, -360}};
  clip->scale = {{0, {1, 1}}, {0.5f, {1.2f, 0.85f}}, {1, {1, 1}}, {1.5f, {1.2f, 0.85f}}, {2, {1, 1}}};
  clip->alpha = {{0, 1}, {1, 0.55f}, {2, 1}};
  clip->AddEvent({1, "Bounce", ""});
  clip->AddEvent({2, "Bounce", ""});
  auto* animator = dancer->AddComponent<Animator>();
  animator->AddClip(clip);
  animator->SetDefaultClip("Dance");
  auto* counter = dancer->AddComponent<ShowcaseBounceCounter>();
  counter->SetLabel(Label(canvas, "Bounces: 0", 30, TextAnchor::MiddleCenter, kInk, Centered({1, 0.5f}, {-110, 130}, {220, 50})));
}

}  // namespace

void BuildShowcase(World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Rgb255(250, 240, 222));

  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1920, 1080});
  scaler->SetMatchMode(CanvasScaler::ScreenMatchMode::Expand);

  SpritePtr panel = RoundedPanel(64, 22, 4, Color::White(), Color(1, 1, 1, 0.55f));
  SpritePtr star = Star(128);
  SpritePtr disc = SoftDisc(32);

  AddImage(canvas, "Background", Stretch({0, 0}, {1, 1}), Color::Rgb255(250, 240, 222));
  Corners(canvas, panel);
  AlignmentGrid(canvas, panel);
  Images(canvas, panel, star);
  Layouts(canvas, panel);
  ScrollList(canvas, panel);
  TapButton(canvas, panel);
  Effects(canvas, star, disc);
}

}  // namespace scenes
