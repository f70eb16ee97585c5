#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Button.h"
#include "platform/gui/Camera.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/input/Raycaster.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

using namespace platform;

namespace {

// Records every pointer event it gets as "<object>:<kind>:<pointer>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  // Must be set before the first event, because Add dereferences it without a check; Record does
  // so as soon as it has added the component.
  std::vector<std::string>* log = nullptr;
  void Add(const char* kind, const PointerEventData& e) {
    log->push_back(gameObject()->Name() + ":" + kind + ":" + std::to_string(e.pointerId));
  }
  void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
  void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
  void OnDrag(const PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Add("end", e); }
};

// Only clicks.
struct Clicker : Component, IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

class InputEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInfo::Get().screenWidth = 1000;
    PlatformInfo::Get().screenHeight = 1000;
    PlatformInfo::Get().dpi = 160;
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // An image centred at a screen point (1000x1000 screen), or at an offset from its parent's centre.
  GameObject* Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject* go = world.CreateObject(name, parent ? parent : canvas);
    go->AddComponent<Image>();
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetSizeDelta(size);
    // The meaning of centre depends on the parent: {0, 0} under a parent is the middle of that
    // parent, while without one the point is an absolute position on the canvas.
    if (parent)
      rt->SetAnchoredPosition(centre);
    else
      rt->transform().SetPosition({centre, 0});
    return go;
  }
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  // Keeps the order of RaycastAll, so comparing with a list of names checks the stacking as well
  // as the hits.
  std::vector<std::string> Hits(Vec2 p) {
    std::vector<std::string> out;
    for (auto& h : RaycastAll(world, p)) out.push_back(h.object->Name());
    return out;
  }

  World world;
  GameObject* canvas = nullptr;
  // Declared after world because it is built from it: members are constructed in declaration order
  // and destroyed in reverse, so the world outlives the event system.
  EventSystem events{world};
  std::vector<std::string> log;
};

using Names = std::vector<std::string>;

TEST_F(InputEvents, RaycastIsTopmostFirstAndSkipsWhatCannotBeHit) {
  Box("Back", {500, 500}, {400, 400});
  // Created after Back under the same canvas, so it lies on top and comes first in the hits.
  GameObject* front = Box("Front", {500, 500}, {100, 100});
  GameObject* hidden = Box("Hidden", {500, 500}, {100, 100});
  hidden->SetActive(false);
  GameObject* decoration = Box("Decoration", {500, 500}, {100, 100});
  decoration->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Hits({500, 500}), (Names{"Front", "Back"}));
  // 150 from the centre is outside Front, which reaches 50, but inside Back, which reaches 200.
  // The next point is 250 away and misses both.
  EXPECT_EQ(Hits({650, 650}), (Names{"Back"}));
  EXPECT_EQ(Hits({750, 500}), Names{});

  // a group that lets pointers through hides its whole subtree
  GameObject* group = world.CreateObject("Group", canvas);
  AddRectTransform(group)->SetSizeDelta({1000, 1000});
  // The flag sits on the group while the hit box is its child, so the raycast has to consult the
  // ancestors of an image too. The group has no Image of its own and does not appear in the hits.
  group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Box("Overlay", {0, 0}, {200, 200}, group);
  EXPECT_EQ(Hits({500, 500}), (Names{"Front", "Back"}));
  group->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_EQ(Hits({500, 500}), (Names{"Overlay", "Front", "Back"}));

  // a later canvas with a lower sort order is below
  GameObject* under = world.CreateObject("Under");
  // This canvas is created last, so creation order alone would put it on top; the sort order has
  // to win over it.
  under->AddComponent<Canvas>()->SetSortOrder(-1);
  GameObject* u = world.CreateObject("UnderBox", under);
  u->AddComponent<Image>()->Rect()->SetSizeDelta({50, 50});
  EXPECT_EQ(Hits({500, 500}).back(), "UnderBox");
  (void)front;
}

TEST_F(InputEvents, RaycastPassesThroughClearPixelsOfAnImageWithAnAlphaThreshold) {
  Box("Back", {500, 500}, {400, 400});
  GameObject* front = Box("Front", {500, 500}, {200, 200});
  // 2x2 picture, top row first: opaque on the top left, faint on the top right, clear below
  Picture pic{2, 2, {0, 0, 0, 255, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0}};
  auto* img = front->GetComponent<Image>();
  img->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(std::move(pic))));
  EXPECT_EQ(Hits({450, 550}), (Names{"Front", "Back"}));  // no threshold: the whole rectangle
  EXPECT_EQ(Hits({450, 450}), (Names{"Front", "Back"}));
  img->SetAlphaHitThreshold(0.5f);
  EXPECT_EQ(Hits({450, 550}), (Names{"Front", "Back"}));  // screen y up: the top left
  EXPECT_EQ(Hits({550, 550}), (Names{"Back"}));           // alpha 100 of 255 is under half
  EXPECT_EQ(Hits({450, 450}), (Names{"Back"}));
  // turned upside down, the opaque pixel is on the screen's lower right
  front->GetComponent<RectTransform>()->transform().SetRotation(180);
  EXPECT_EQ(Hits({550, 450}), (Names{"Front", "Back"}));
  EXPECT_EQ(Hits({450, 550}), (Names{"Back"}));
  // cut to cover a wide rectangle, the picture's middle rows fill it: clear on the bottom half
  front->GetComponent<RectTransform>()->transform().SetRotation(0);
  front->GetComponent<RectTransform>()->SetSizeDelta({200, 20});
  img->SetCover(true);
  EXPECT_EQ(Hits({410, 505}), (Names{"Front", "Back"}));
  EXPECT_EQ(Hits({410, 495}), (Names{"Back"}));
}

TEST_F(InputEvents, RaycastHonoursRotationAndMasks) {
  GameObject* diamond = Box("Diamond", {500, 500}, {100, 100});
  // Turned by 45 degrees, the square reaches 50 * 1.414, about 70.7, along each axis, so a point
  // 65 above the centre is inside. The point (45, 45) from the centre is outside, since 45 + 45 =
  // 90 is more than 70.7.
  diamond->GetComponent<RectTransform>()->SetRotation(45);
  EXPECT_EQ(Hits({500, 565}), (Names{"Diamond"}));  // inside the turned square's top point
  EXPECT_EQ(Hits({545, 545}), Names{});             // the unturned square's corner

  GameObject* viewport = Box("Viewport", {200, 200}, {100, 100});
  viewport->AddComponent<RectMask>();
  // Taking the viewport out of the raycast leaves Item as the only possible hit; its mask still
  // clips the child.
  viewport->GetComponent<Image>()->SetRaycastTarget(false);
  Box("Item", {0, 40}, {100, 100}, viewport);  // y 190..290, the mask ends at 250
  EXPECT_EQ(Hits({200, 240}), (Names{"Item"}));
  // 270 is inside Item but past the end of the mask, so the rectangle of the item alone must not
  // decide.
  EXPECT_EQ(Hits({200, 270}), Names{});
}

TEST_F(InputEvents, ClickGoesToTheNearestHandlerWhenReleasedOnIt) {
  GameObject* button = Box("Button", {500, 500}, {200, 100});
  auto* clicker = button->AddComponent<Clicker>();
  Box("Icon", {0, 0}, {50, 50}, button);  // no handler: bubbles to Button
  // Confirms that the child is what gets hit, so the click counted below can only have come by way
  // of the parent.
  ASSERT_EQ(Hits({500, 500}).front(), "Icon");
  events.PointerDown(0, {500, 500});
  events.PointerUp(0, {505, 500});
  EXPECT_EQ(clicker->clicks, 1);
  // released outside: no click
  events.PointerDown(0, {500, 500});
  events.PointerMove(0, {500, 505});
  // Gives the release something other than the button to hit; the click is dropped because press
  // and release do not lead to the same handler.
  Box("Elsewhere", {900, 900}, {100, 100});
  events.PointerUp(0, {900, 900});
  EXPECT_EQ(clicker->clicks, 1);
  // an inactive handler does not catch it
  clicker->SetEnabled(false);
  // The object is still active and still hit; only its component is disabled, and the search for a
  // handler has to pass over it.
  events.PointerDown(0, {500, 500});
  events.PointerUp(0, {500, 500});
  EXPECT_EQ(clicker->clicks, 1);
}

TEST_F(InputEvents, DragThresholdSeparatesClicksFromDrags) {
  GameObject* card = Box("Card", {500, 500}, {400, 400});
  Record(card);
  // Changed after the EventSystem was built, so the threshold has to follow the current density
  // and not a value stored at construction.
  PlatformInfo::Get().dpi = 320;  // 10 points = 20 pixels
  EXPECT_FLOAT_EQ(events.DragThresholdPixels(), 20);

  events.PointerDown(1, {500, 500});
  // 15 pixels is less than 20, so the gesture stays a click although the pointer moved.
  events.PointerMove(1, {515, 500});  // under the threshold
  events.PointerUp(1, {515, 500});
  EXPECT_EQ(log, (Names{"Card:down:1", "Card:up:1", "Card:click:1"}));

  log.clear();
  events.PointerDown(1, {500, 500});
  // 25 pixels crosses the threshold, and this single move yields both begin and the first drag;
  // the next move adds the second drag. On release, up comes before end and no click follows.
  events.PointerMove(1, {525, 500});
  events.PointerMove(1, {540, 500});
  events.PointerUp(1, {540, 500});
  EXPECT_EQ(log,
            (Names{"Card:down:1", "Card:begin:1", "Card:drag:1", "Card:drag:1", "Card:up:1", "Card:end:1"}));
}

TEST_F(InputEvents, DragDeltasAndHandlerFoundFromHit) {
  GameObject* list = Box("List", {500, 500}, {400, 400});
  // The receiver sits on List while the press lands on Row, which has no handler, so drags have to
  // climb to the parent just as clicks do.
  auto* receiver = PointerEventReceiver::On(list);
  Box("Row", {0, 0}, {300, 50}, list);
  std::vector<Vec2> deltas;
  auto sub1 = receiver->Drag += [&](const PointerEventData& e) { deltas.push_back(e.delta); };
  int clicks = 0;
  auto sub2 = receiver->PointerClick += [&](const PointerEventData&) { ++clicks; };
  events.PointerDown(0, {500, 500});
  events.PointerMove(0, {500, 530});
  events.PointerMove(0, {500, 545});
  events.PointerUp(0, {500, 545});
  ASSERT_EQ(deltas.size(), 2u);
  // The first delta covers the whole way from the press, 530 - 500 = 30, with no threshold taken
  // off. The second counts from the previous move, 545 - 530 = 15.
  EXPECT_EQ(deltas[0], (Vec2{0, 30}));
  EXPECT_EQ(deltas[1], (Vec2{0, 15}));
  EXPECT_EQ(clicks, 0);  // a drag is no click
}

TEST_F(InputEvents, TwoPointersAreIndependent) {
  GameObject* left = Box("Left", {250, 500}, {200, 200});
  GameObject* right = Box("Right", {750, 500}, {200, 200});
  Record(left);
  Record(right);
  events.PointerDown(0, {250, 500});
  events.PointerDown(1, {750, 500});
  // Pointer 0 is still down here, so a drag state shared between pointers would cost the left box
  // its click.
  events.PointerMove(1, {750, 600});  // drags the right one only
  events.PointerUp(0, {250, 500});    // the left one is a clean tap
  events.PointerUp(1, {750, 600});
  EXPECT_EQ(log, (Names{"Left:down:0", "Right:down:1", "Right:begin:1", "Right:drag:1", "Left:up:0",
                        "Left:click:0", "Right:up:1", "Right:end:1"}));
  // Each release has to drop its pointer, or finished gestures would pile up.
  EXPECT_EQ(events.PointerCount(), 0u);
}

TEST_F(InputEvents, HandlerDestroyedMidGestureIsSkipped) {
  GameObject* a = Box("A", {500, 500}, {200, 200});
  Record(a);
  events.PointerDown(0, {500, 500});
  // The event system has already chosen this object for the press, so it must notice that the
  // target is gone before it delivers anything more.
  world.DestroyImmediate(a);
  // 200 pixels would start a drag if the object still existed, so the move as well as the release
  // has a chance to reach the dead handler.
  events.PointerMove(0, {500, 700});
  events.PointerUp(0, {500, 700});
  EXPECT_EQ(log, (Names{"A:down:0"}));
}

// A held finger whose object is gone (a picture swapped under it) and a second finger on a
// pinch handler: the first finger's hit reads null, so no pinch begins and nothing reads the
// freed object; events of the held finger carry no hit.
struct Pincher : Component, IPinchHandler {
  int begun = 0;
  void OnBeginPinch(const PinchEventData&) override { ++begun; }
  void OnPinch(const PinchEventData&) override {}
  void OnEndPinch(const PinchEventData&) override {}
};
struct HitReader : Component, IPointerUpHandler {
  std::vector<const GameObject*> hits;
  void OnPointerUp(const PointerEventData& e) override { hits.push_back(e.hit); }
};

TEST_F(InputEvents, AFingerHeldOnAnObjectThatIsGoneHitsNothing) {
  GameObject* panel = Box("Panel", {500, 500}, {1000, 1000});
  auto* pincher = panel->AddComponent<Pincher>();
  auto* reader = panel->AddComponent<HitReader>();
  GameObject* picture = Box("Picture", {250, 500}, {200, 200}, panel);
  picture->GetComponent<RectTransform>()->SetAnchoredPosition({-250, 0});
  events.PointerDown(0, {250, 500});
  world.DestroyImmediate(picture);
  events.PointerDown(1, {750, 500});  // on the panel itself
  EXPECT_EQ(pincher->begun, 0);
  events.PointerUp(1, {750, 500});
  events.CancelAll();  // finger 0's up, with its hit gone
  ASSERT_EQ(reader->hits.size(), 2u);
  EXPECT_EQ(reader->hits[0], panel);
  EXPECT_EQ(reader->hits[1], nullptr);
}

TEST_F(InputEvents, ButtonClicksOnlyWhileInteractableAndTintsByState) {
  GameObject* panel = world.CreateObject("Panel", canvas);
  // The panel is as large as the screen and centred, so a button at offset {0, 0} is under (500,
  // 500).
  AddRectTransform(panel)->SetSizeDelta({1000, 1000});
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* go = Box("Button", {0, 0}, {200, 100}, panel);
  auto* button = go->AddComponent<Button>();
  auto* image = go->GetComponent<Image>();
  image->SetColor({1, 0, 0, 1});
  int clicks = 0;
  auto sub3 = button->OnClick += [&] { ++clicks; };

  events.PointerDown(0, {500, 500});
  // Has to be checked between press and release, as the tint returns to normal on release.
  EXPECT_EQ(image->Tint(), button->PressedColor());
  events.PointerUp(0, {500, 500});
  EXPECT_EQ(image->Tint(), button->NormalColor());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));  // the colour itself is left alone

  button->SetInteractable(false);
  // The tint changes with the setting itself, with no pointer event needed.
  EXPECT_EQ(image->Tint(), button->DisabledColor());
  events.PointerDown(0, {500, 500});
  events.PointerUp(0, {500, 500});
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(true);
  // The button's own flag is on again at this point, so the clicks stop because of the group
  // alone. Both have to allow interaction.
  group->SetInteractable(false);  // a group above can switch it off too
  events.PointerDown(0, {500, 500});
  events.PointerUp(0, {500, 500});
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  events.PointerDown(0, {500, 500});
  events.PointerUp(0, {500, 500});
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputEvents, CameraCanvasHitsThroughItsCamera) {
  // Takes the fixture's screen canvas out of play, leaving the camera canvas as the only one to
  // hit.
  canvas->SetActive(false);
  GameObject* camObj = world.CreateObject("Cam");
  auto* cam = camObj->AddComponent<Camera>();
  // The size is half the height of the view, so 10 units fill 1000 pixels.
  cam->SetOrthographicSize(5);  // 100 px per unit on the 1000 px screen
  GameObject* worldCanvas = world.CreateObject("WorldCanvas");
  auto* c = worldCanvas->AddComponent<Canvas>();
  c->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  c->SetWorldCamera(cam);
  GameObject* button = world.CreateObject("Button", worldCanvas);
  auto* img = button->AddComponent<Image>();
  img->Rect()->SetSizeDelta({200, 100});
  // 200 to the right of the centre puts the button at x = 700, spanning 600 to 800; that is why
  // (500, 500) misses it below.
  img->Rect()->SetAnchoredPosition({200, 0});  // canvas units are screen pixels at scale 1
  auto* clicker = button->AddComponent<Clicker>();
  camObj->transform().SetLocalPosition({1, 0, 0});  // the view moves, the canvas follows it
  world.Step(0.1f);                                 // in the next layout phase
  EXPECT_EQ(Hits({700, 500}), (Names{"Button"}));
  EXPECT_EQ(Hits({500, 500}), Names{});
  Camera* pressCamera = nullptr;
  auto sub4 = PointerEventReceiver::On(button)->PointerDown +=
      [&](const PointerEventData& e) { pressCamera = e.pressEventCamera; };
  events.PointerDown(3, {700, 500});
  events.PointerUp(3, {700, 500});
  EXPECT_EQ(clicker->clicks, 1);
  // Handlers of a camera canvas get the camera that the press was resolved through.
  EXPECT_EQ(pressCamera, cam);
}

}  // namespace
