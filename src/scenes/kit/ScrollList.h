#pragma once
// A scrolling list: a masked viewport whose content lays its children out in a row or a column.
// Clone items into scroll->Content()->gameObject(); drag, flick and the rubber-band edges come with it.
//
//   auto* packs = kit::ScrollList(screen, "Packs", kit::Span(kit::kLeft, kit::kRight, {0, -260}, {0, 260}),
//                                 {.spacing = 40, .padding = {80, 80, 0, 0}, .snap = true});
//   for (...) BuildPackCard(packs->Content()->gameObject());
#include <string>

#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "scenes/kit/Place.h"

namespace scenes::kit {

struct ScrollLook {
  bool horizontal = true;
  float spacing = 24;
  platform::Padding padding{};
  bool snap = false;  // comes to rest with an item at the start edge
};

platform::ScrollView* ScrollList(platform::GameObject* parent, const std::string& name, const Place& at,
                                 const ScrollLook& look = {});

}  // namespace scenes::kit
