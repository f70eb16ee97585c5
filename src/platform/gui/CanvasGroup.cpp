/*
 * Walks from an object up through its ancestors to combine their canvas groups, passing over
 * disabled ones.
 */
#include "platform/gui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace platform {

float CanvasGroup::GroupAlphaOf(const GameObject* obj) {
  float a = 1;
  for (; obj; obj = obj->Parent()) {
    auto* g = obj->GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) continue;
    a *= g->Alpha();
    // Tested after this group's own alpha is multiplied in: 0.5 here under another 0.5 gives 0.5,
    // not 0.25.
    if (g->IgnoreParentGroups()) break;
  }
  return a;
}

bool CanvasGroup::IsInteractable(const GameObject* obj) {
  for (; obj; obj = obj->Parent()) {
    auto* g = obj->GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) continue;
    if (!g->Interactable()) return false;
    if (g->IgnoreParentGroups()) break;
  }
  return true;
}

}  // namespace platform
