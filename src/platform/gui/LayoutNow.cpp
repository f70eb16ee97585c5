/*
 * Refreshes a whole canvas when there is one, and otherwise runs the enabled groups one by one.
 */
#include "platform/gui/LayoutNow.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/scene/GameObject.h"

namespace platform {

void LayoutNow(GameObject* root) {
  if (!root) return;
  Canvas* outermost = nullptr;
  // The walk goes on past the first canvas, so a nested one gives way to the outermost.
  for (GameObject* o = root; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) outermost = c;
  if (outermost) {
    outermost->Refresh();
    return;
  }
  for (LayoutGroup* g : FindComponents<LayoutGroup>(root, false))
    if (g->Enabled()) g->ApplyLayout();
}

}  // namespace platform
