/*
 * Feeds real pointer events through the fixture's event system and checks what the tap, swipe,
 * drag, touch and pinch components report. Positions are screen pixels, and boxes are placed by
 * their centre, so whether a point hits can be worked out from the numbers in each test. Most
 * tests collect callbacks as short strings and compare the whole sequence, which also proves that
 * nothing extra was fired. Press duration is the exception to event-driven input: it advances
 * through UpdateHandler calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/CGestureHandler.h"
#include "ui/CTapHandler.h"
#include "ui/KDraggable.h"
#include "ui/KRTTouchListenerBase.h"
#include "ui/KTappable.h"
#include "ui/KTouchSurface.h"
#include "ui/SwipeEventData.h"

using namespace Kibero::UI;
using platform::PointerEventData;
using platform::Vec2;

namespace {

TEST(SwipeEventDataTest, AxisAndDirection) {
  // Equal parts count as vertical, so {3, 3} is Vertical. The vertical sign is turned round:
  // upward movement (positive y) gives -1 and downward gives 1, while horizontally right is 1. No
  // movement gives 0.
  struct Case {
    Vec2 delta;
    SwipeAxis axis;
    int direction;
  } cases[] = {
      {{5, 1}, SwipeAxis::Horizontal, 1}, {{-5, 1}, SwipeAxis::Horizontal, -1},
      {{1, 5}, SwipeAxis::Vertical, -1},  {{1, -5}, SwipeAxis::Vertical, 1},
      {{3, 3}, SwipeAxis::Vertical, -1},  {{-3, -3}, SwipeAxis::Vertical, 1},
      {{0, 0}, SwipeAxis::Vertical, 0},
  };
  for (const Case& c : cases) {
    SwipeEventData ev{c.delta, {}};
    EXPECT_EQ(ev.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(ev.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
  }
}

class TouchInputTest : public uitest::UiFixture {};

TEST_F(TouchInputTest, TapHandlerGetsClicksAndAssigningAppends) {
  auto* btn = Box("Btn", {300, 300}, {100, 100});
  std::vector<std::string> log;
  CTapHandler tap(btn, [&](Vec2 p) { log.push_back("a" + std::to_string(int(p.x))); });
  // Despite its name this call adds to the listeners: the one from the constructor stays first,
  // and a single tap runs a, b and c in the order they were added.
  tap.SetOnTapListeners([&](Vec2) { log.push_back("b"); });
  tap.SetOnTapListeners([&](Vec2) { log.push_back("c"); });
  Tap({310, 290});
  Tap({600, 600});               // elsewhere
  Drag({300, 300}, {300, 500});  // a drag is no click
  EXPECT_EQ(log, (std::vector<std::string>{"a310", "b", "c"}));
  EXPECT_EQ(tap.OnTapListeners().Count(), 3u);
}

TEST_F(TouchInputTest, SwipesAndPressesThroughTheGestureHandler) {
  auto* area = Box("Area", {960, 540}, {800, 600});
  CGestureHandler g(area);
  g.SetTappable().SetDraggable().SetPressable();
  std::vector<std::string> log;
  auto sub1 = g.OnTapListeners += [&](Vec2) { log.push_back("tap"); };
  auto sub2 = g.OnStartSwipeListeners +=
      [&](const SwipeEventData& e) { log.push_back("start" + std::to_string(e.Direction())); };
  auto sub3 = g.OnSwipingListeners += [&](const SwipeEventData&) { log.push_back("swiping"); };
  auto sub4 = g.OnEndSwipeListeners += [&](const SwipeEventData&) { log.push_back("end"); };
  auto sub5 = g.OnStartPressListeners += [&] { log.push_back("down"); };
  // Starts at a value no press can report, so a callback that never ran is not mistaken for a
  // press of length 0.
  float pressed = -1;
  auto sub6 = g.OnEndPressListeners += [&](float t) { pressed = t; };

  input.PointerDown(0, {800, 500});
  // Three updates of 0.25 s make the 0.75 s expected below; the moves that follow add no time.
  for (int i = 0; i < 3; ++i) g.UpdateHandler(0.25f);
  input.PointerMove(0, {900, 505});  // beyond the drag threshold: the swipe begins
  EXPECT_TRUE(g.IsSwiping());
  input.PointerMove(0, {1000, 510});
  input.PointerUp(0, {1000, 510});
  EXPECT_FALSE(g.IsSwiping());
  EXPECT_FLOAT_EQ(pressed, 0.75f);
  // Two moves give two "swiping" entries, so the move that begins the swipe also reports progress.
  // The first delta, (100, 5), is horizontal to the right, hence "start1". No "tap" follows,
  // because the press turned into a drag.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "start1", "swiping", "swiping", "end"}));

  log.clear();
  Tap({960, 540});  // no UpdateHandler between down and up: the press lasted 0
  EXPECT_EQ(pressed, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "tap"}));
}

// The listeners capture this object's address, so it must stay in place and outlive the input sent
// to the tappable.
struct TapLog {
  std::vector<std::string> events;
  void Attach(KTappable* t) {
    t->Listen(t->OnStartTap, [this](const PointerEventData&) { events.push_back("start"); });
    t->Listen(t->OnEndInside, [this](const PointerEventData&) { events.push_back("inside"); });
    t->Listen(t->OnEndOutside, [this](const PointerEventData&) { events.push_back("outside"); });
    t->Listen(t->OnEndTap, [this](const PointerEventData&) { events.push_back("end"); });
  }
};

TEST_F(TouchInputTest, TappableTellsReleaseInsideFromOutside) {
  auto* btn = Box("Btn", {300, 300}, {100, 100});
  auto* tappable = btn->AddComponent<KTappable>();
  TapLog log;
  log.Attach(tappable);
  Tap({300, 300});
  EXPECT_TRUE(log.events.empty());  // disabled until initialised
  tappable->InitTappable(nullptr);
  Tap({300, 300});
  EXPECT_EQ(log.events, (std::vector<std::string>{"start", "inside", "end"}));
  log.events.clear();
  Drag({300, 300}, {700, 700});  // pressed inside, released outside
  // The outcome, inside or outside, comes before the general "end", and just one of the two is
  // reported per press.
  EXPECT_EQ(log.events, (std::vector<std::string>{"start", "outside", "end"}));
}

TEST_F(TouchInputTest, ScalerScaleStaysWhenDisabledBetweenPressAndRelease) {
  auto* btn = Box("Btn", {300, 300}, {100, 100});
  auto* tappable = btn->AddComponent<KTappable>();
  tappable->InitTappable(nullptr);
  // Scales to 0.9 on press and 1.0 on release, by listening to the tappable's own events.
  KTappable::Scaler scaler(*tappable, 0.9f, 1.0f);
  TapLog log;
  log.Attach(tappable);
  input.PointerDown(0, {300, 300});
  EXPECT_FLOAT_EQ(tappable->Rt()->LocalScale().x, 0.9f);
  // Disabling in mid-press makes the release go unheard: the log stops at "start", and the scaler
  // gets no event that would bring it back to 1.0.
  tappable->Disabled = true;
  input.PointerUp(0, {300, 300});
  EXPECT_FLOAT_EQ(tappable->Rt()->LocalScale().x, 0.9f);
  EXPECT_EQ(log.events, std::vector<std::string>{"start"});
  int ran = 0;
  // One request is made while disabled and one after enabling, and together they run one callback:
  // a request made while disabled is not kept and run on top of the later one.
  tappable->ExecOnEnabled([&] { ++ran; });
  tappable->Disabled = false;
  tappable->ExecOnEnabled([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST_F(TouchInputTest, RectangleListenersFollowTheSurface) {
  auto* surfaceObj = Box("Surface", {960, 540}, {1920, 1080});
  auto* surface = surfaceObj->AddComponent<KTouchSurface>();
  // Listeners are not raycast targets: the surface under them gets the pointer.
  auto* left = world.CreateObject("Left", surfaceObj);
  left->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
  // The surface is centred on (960, 540), so this 200 wide square is centred on x = 560 and covers
  // 460 to 660; the right one is centred on 1360.
  left->GetComponent<platform::RectTransform>()->SetAnchoredPosition({-400, 0});
  auto* right = world.CreateObject("Right", surfaceObj);
  right->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
  right->GetComponent<platform::RectTransform>()->SetAnchoredPosition({400, 0});
  auto* l = left->AddComponent<KRTTouchListenerBase>();
  auto* r = right->AddComponent<KRTTouchListenerBase>();
  l->InitTouchListener(surface, nullptr);
  r->InitTouchListener(surface, nullptr);
  EXPECT_EQ(l->ParentRect(), surfaceObj->GetComponent<platform::RectTransform>());

  std::vector<std::string> log;
  for (auto [listener, name] : {std::pair{l, "L"}, std::pair{r, "R"}}) {
    // A copy is needed because the lambdas outlive this iteration and with it the loop's bindings.
    std::string n = name;
    listener->Listen(listener->OnStartTouch, [&log, n](const auto&) { log.push_back(n + "start"); });
    listener->Listen(listener->OnEndTouchInside, [&log, n](const auto&) { log.push_back(n + "inside"); });
    listener->Listen(listener->OnEndTouchOutside, [&log, n](const auto&) { log.push_back(n + "outside"); });
  }
  int moving = 0;
  auto sub7 = surface->OnMovingTouch += [&](const KTouchSurface::Touch&) { ++moving; };

  Tap({560, 540});                // on the left one
  Drag({560, 540}, {1360, 540});  // starts left, ends on the right one
  Drag({960, 540}, {1360, 540});  // starts on neither: ends on nobody
  // The drag from left to right reports only to the left listener, where it began: ending over the
  // right one is neither a start nor an inside end for it.
  EXPECT_EQ(log, (std::vector<std::string>{"Lstart", "Linside", "Lstart", "Loutside"}));
  // Two drags at five events each; the tap moves nothing and adds none.
  EXPECT_EQ(moving, 10);               // per drag: the begin drag and four drags
  EXPECT_FALSE(surface->HasTouch(0));  // the end drag forgets the pointer

  // An inactive listener ignores start and end and keeps its focus flag.
  log.clear();
  input.PointerDown(0, {560, 540});
  EXPECT_TRUE(l->IsFocus());
  // Deactivated between press and release, so the release cannot clear the focus set by the press.
  // The tap after it adds no entry either, leaving the single "Lstart".
  left->SetActive(false);
  input.PointerUp(0, {560, 540});
  EXPECT_TRUE(l->IsFocus());
  Tap({560, 540});
  EXPECT_EQ(log, std::vector<std::string>{"Lstart"});

  // A destroyed listener is unsubscribed.
  world.DestroyImmediate(right);
  Tap({1360, 540});
  // One subscriber remains, the left listener: being inactive does not unsubscribe it, being
  // destroyed does unsubscribe the right one.
  EXPECT_EQ(surface->OnStartTouch.Count(), 1u);
}

TEST_F(TouchInputTest, DraggableStartsAndEndsOncePerPress) {
  auto* obj = Box("Piece", {300, 300}, {100, 100});
  auto* drag = obj->AddComponent<Kibero::TwoDee::KDraggable>();
  drag->InitDraggable(nullptr).offset = {5, -5};
  int starts = 0, ends = 0;
  std::vector<Vec2> positions;
  auto sub8 = drag->OnDragStart += [&](const PointerEventData&) { ++starts; };
  auto sub9 = drag->OnDragEnd += [&](const PointerEventData&) { ++ends; };
  auto sub10 = drag->OnDragging += [&](Vec2 p) { positions.push_back(p); };

  // A press alone counts as the start of a drag and the release as its end, even though the
  // pointer never moves and no position is published.
  Tap({300, 300});
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(positions.empty());

  Drag({300, 300}, {500, 300}, 2);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 2);  // pointer up and end drag both arrive; one end
  ASSERT_FALSE(positions.empty());
  // The published position is the pointer plus the offset: (500, 300) + (5, -5) = (505, 295).
  EXPECT_EQ(positions.back(), (Vec2{505, 295}));

  drag->Disabled = true;
  Drag({300, 300}, {500, 300});
  EXPECT_EQ(starts, 2);
}

// A panel that pans under objects that only listen for taps (hidden objects on a background).
TEST_F(TouchInputTest, DragStartingOnATappableChildReachesItsParent) {
  platform::GameObject* panel = Box("Panel", {960, 540}, {1000, 800});
  platform::GameObject* object = Box("Object", {960, 540}, {200, 200}, panel);
  int taps = 0, swipes = 0;
  CTapHandler tap(object, [&] { ++taps; });
  CGestureHandler pan(panel);
  pan.SetDraggable();
  auto sub = pan.OnSwipingListeners.Subscribe([&](const SwipeEventData&) { ++swipes; });

  // The press lands on the child, which handles taps but not drags, so the drag goes up to the
  // panel. The child must not count it as a tap either.
  Drag({960, 540}, {1160, 540});
  EXPECT_GT(swipes, 0);
  EXPECT_EQ(taps, 0);
  Tap({960, 540});
  EXPECT_EQ(taps, 1);

  // a child that does listen for drags keeps them
  CGestureHandler own(object);
  own.SetDraggable();
  int ownSwipes = 0;
  auto ownSub = own.OnSwipingListeners.Subscribe([&](const SwipeEventData&) { ++ownSwipes; });
  // Reset so that the final check covers the second drag alone; the panel has already counted
  // swipes from the first.
  swipes = 0;
  Drag({960, 540}, {1160, 540});
  EXPECT_GT(ownSwipes, 0);
  EXPECT_EQ(swipes, 0);
}

class PinchRecorder : public platform::Component, public platform::IPinchHandler {
 public:
  std::vector<std::string> calls;
  float scale = 0;
  platform::Vec2 center;
  void OnBeginPinch(const platform::PinchEventData&) override { calls.push_back("begin"); }
  void OnPinch(const platform::PinchEventData& e) override {
    // Runs of pinch events are folded into one entry, so the expected sequence does not depend on
    // how many moves the test sends. The latest scale and centre are still taken from each event.
    if (calls.empty() || calls.back() != "pinch") calls.push_back("pinch");
    scale = e.scale;
    center = e.center;
  }
  void OnEndPinch(const platform::PinchEventData&) override { calls.push_back("end"); }
};

// Every event keeps its finger's id; two fingers on one pinch handler pinch it.
TEST_F(TouchInputTest, TwoFingersPinchAndEachFingerKeepsItsId) {
  platform::GameObject* panel = Box("Panel", {960, 540}, {1600, 900});
  auto* pinch = panel->AddComponent<PinchRecorder>();
  std::vector<int> dragIds;
  CGestureHandler pan(panel);
  pan.SetDraggable();
  auto* receiver = platform::PointerEventReceiver::On(panel);
  receiver->Listen(receiver->BeginDrag, [&](const PointerEventData& e) { dragIds.push_back(e.pointerId); });

  input.PointerDown(0, {760, 540});
  EXPECT_TRUE(pinch->calls.empty());  // one finger is no pinch
  input.PointerDown(3, {1160, 540});
  ASSERT_EQ(pinch->calls, (std::vector<std::string>{"begin"}));
  // The fingers move apart in turns, 50 pixels each time, from 760 and 1160 to 560 and 1360. They
  // end at equal distances from the start, so the centre is (960, 540) again, although it shifts
  // between the two moves of a round.
  for (int i = 1; i <= 4; ++i) {
    input.PointerMove(0, {760.0f - 50 * i, 540});
    input.PointerMove(3, {1160.0f + 50 * i, 540});
  }
  EXPECT_FLOAT_EQ(pinch->scale, 2.0f);  // 400 apart, then 800
  EXPECT_EQ(pinch->center, (Vec2{960, 540}));
  // Pinching does not replace dragging: each finger also begins a drag of its own on the panel,
  // under its own id.
  EXPECT_EQ(dragIds, (std::vector<int>{0, 3}));
  EXPECT_TRUE(pan.IsSwiping());
  input.PointerUp(3, {1360, 540});
  EXPECT_EQ(pinch->calls, (std::vector<std::string>{"begin", "pinch", "end"}));
  EXPECT_TRUE(pan.IsSwiping());      // finger 3 let go, but the swipe is finger 0's
  input.PointerMove(0, {500, 540});  // the finger left behind only drags
  input.PointerUp(0, {500, 540});
  // Still begin, pinch, end: moving the remaining finger neither continues the old pinch nor
  // begins a new one.
  EXPECT_EQ(pinch->calls.size(), 3u);
  EXPECT_FALSE(pan.IsSwiping());

  // fingers on two different objects do not pinch
  Box("Other", {1700, 200}, {200, 200});
  input.PointerDown(0, {960, 540});
  input.PointerDown(1, {1700, 200});
  // The count is unchanged from the finished pinch, so the second finger landing on another box
  // began nothing.
  EXPECT_EQ(pinch->calls.size(), 3u);
  // Both pointers are still down at this point; this ends them without a release.
  input.CancelAll();
}

}  // namespace
