/*
 * Walks a subtree once at construction, keeping one record of children per object, and puts the
 * children back by index on Reset.
 */
#include "effects/KSiblingOrderRecorder.h"

namespace Kibero::Generic {

KSiblingOrderRecorder::KSiblingOrderRecorder(platform::GameObject* root) {
  if (root) RecordTree(root);
}

void KSiblingOrderRecorder::RecordTree(platform::GameObject* obj) {
  Record rec;
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) rec._children.emplace_back(obj->Child(i));
  _records.push_back(std::move(rec));
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) RecordTree(obj->Child(i));
}

void KSiblingOrderRecorder::Reset() {
  for (auto& rec : _records) {
    // Ascending order matters: each child is placed after the earlier ones, which then stay where
    // they are.
    for (std::size_t i = 0; i < rec._children.size(); ++i)
      if (auto* child = rec._children[i].Get()) child->SetSiblingIndex(static_cast<int>(i));
  }
}

}  // namespace Kibero::Generic
