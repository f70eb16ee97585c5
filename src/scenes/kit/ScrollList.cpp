#include "scenes/kit/ScrollList.h"

#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "scenes/kit/Picture.h"

namespace scenes::kit {

using namespace platform;

ScrollView* ScrollList(GameObject* parent, const std::string& name, const Place& at, const ScrollLook& look) {
  GameObject* viewport = TapArea(parent, name, at)->gameObject();  // drags between items scroll too
  viewport->AddComponent<RectMask>();
  // the content starts at the left edge (a row) or the top edge (a column) and spans the other way
  GameObject* content = Node(viewport, "Content",
                             look.horizontal ? Place{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}
                                             : Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (look.horizontal)
    layout = content->AddComponent<HorizontalLayoutGroup>();
  else
    layout = content->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(look.spacing);
  layout->SetPadding(look.padding);
  layout->SetChildAlignment(look.horizontal ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter);
  auto* scroll = viewport->AddComponent<ScrollView>();
  scroll->SetContent(content->GetComponent<RectTransform>());
  scroll->SetHorizontal(look.horizontal);
  scroll->SetVertical(!look.horizontal);
  scroll->SetSnapToItems(look.snap);
  return scroll;
}

}  // namespace scenes::kit
