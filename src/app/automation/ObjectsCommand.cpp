/*
 * Builds one list in two passes. The first takes the remaining objects of each live level
 * controller and keeps them even when no tap reaches them; the second takes every active object
 * that accepts taps and drops those without a tap point. Both measure with TargetOf and write with
 * Describe, while KindOf keeps the level's objects out of the second pass.
 */
#include "app/automation/ObjectsCommand.h"

#include <cmath>

#include "app/automation/TapTargets.h"
#include "arcade/KArcShootObject.h"
#include "hog/HogGameBarTextItem.h"
#include "hog/HogGameController.h"
#include "hog/HogGameObject.h"
#include "kids/PLHogGameBarItem.h"
#include "kids/PLHogMenuBonusItem.h"
#include "kids/PLHogMenuGameplayItem.h"
#include "kids/PLHogMenuHogItem.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/scene/World.h"

namespace peeklet::automation {

namespace {

using platform::OrderedJson;

// Pixels to two decimals, as the runtime's commands give them.
double Px(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// An object wholly off the screen gets a null rect, and one without a tap point has no x and y
// keys at all, so a reader must test for them.
OrderedJson Describe(const TapTarget& t, const char* kind, const std::string& name) {
  OrderedJson o;
  o["kind"] = kind;
  o["name"] = name;
  o["path"] = t.object->Path();
  if (t.rect)
    o["rect"] = {{"x", Px(t.rect->x)},
                 {"y", Px(t.rect->y)},
                 {"width", Px(t.rect->width)},
                 {"height", Px(t.rect->height)}};
  else
    o["rect"] = nullptr;
  if (t.tapPoint) {
    o["x"] = Px(t.tapPoint->x);
    o["y"] = Px(t.tapPoint->y);
  }
  return o;
}

// The kind of a tap taker and, for cards and grid items, its id.
const char* KindOf(platform::GameObject* obj, OrderedJson& id) {
  // The checks run in order and the first component found decides the kind. Null means skip:
  // without it a reachable hidden object would be listed twice.
  if (obj->GetComponent<Velgra::Hog::HogGameObject>()) return nullptr;  // listed with the level
  if (auto* bar = obj->GetComponent<Velgra::Peeklet::Hog::PLHogGameBarItem>()) {
    id = bar->Model().Name();
    return "barEntry";
  }
  if (auto* word = obj->GetComponent<Velgra::Hog::HogGameBarTextItem>()) {
    id = word->Model().Name();
    return "barEntry";
  }
  if (auto* pack = obj->GetComponent<Velgra::Peeklet::PLHogMenuHogItem>()) {
    id = pack->Model ? OrderedJson(pack->Model->id) : OrderedJson(nullptr);
    return "pack";
  }
  if (auto* card = obj->GetComponent<Velgra::Peeklet::PLHogMenuGameplayItem>()) {
    id = card->id;
    return "gameplay";
  }
  if (auto* bonus = obj->GetComponent<Velgra::Peeklet::PLHogMenuBonusItem>()) {
    id = bonus->LevelIdx;
    return "bonusLevel";
  }
  if (obj->GetComponent<Kibero::ArcadeShooting::KArcShootObject>()) return "arcadeObject";
  return "button";  // anything else that takes taps: buttons, arrows, the picture's panel
}

}  // namespace

void AddObjectsCommand(platform::AutomationSession& session) {
  session.AddCommand("objects", [](const platform::AutomationArgs& args, OrderedJson& answer) {
    platform::Application& app = args.App();
    platform::World& world = app.GetWorld();
    OrderedJson list = OrderedJson::array();
    for (auto* gc : world.FindAll<Velgra::Hog::HogGameController>(false)) {
      if (gc->IsDestroyed()) continue;
      for (Velgra::Hog::HogGameObject* obj : gc->RemainingObjects()) {
        // Objects that are inactive, themselves or through a parent, are left out altogether
        // rather than listed with visible false.
        if (obj->IsDestroyed() || !obj->gameObject()->ActiveInHierarchy()) continue;
        const TapTarget t = TargetOf(app, obj->gameObject());
        OrderedJson o = Describe(t, "hiddenObject", obj->GameModel.Name());
        // This tells whether a tap lands, not whether the object is drawn: one that is on the
        // screen but covered at all the tried points has a rect and visible false.
        o["visible"] = t.tapPoint.has_value();
        list.push_back(std::move(o));
      }
    }
    for (platform::GameObject* obj : TapTakers(app)) {
      OrderedJson id;
      const char* kind = KindOf(obj, id);
      if (!kind) continue;
      const TapTarget t = TargetOf(app, obj);
      if (!t.tapPoint) continue;
      OrderedJson o = Describe(t, kind, obj->Name());
      // The id stays null for buttons and arcade objects, and for a pack without a model; those
      // entries carry no id key.
      if (!id.is_null()) o["id"] = std::move(id);
      list.push_back(std::move(o));
    }
    answer["scene"] = world.ActiveScene().name;
    answer["objects"] = std::move(list);
  });
}

}  // namespace peeklet::automation
