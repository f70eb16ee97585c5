#pragma once
// Records the order of children in a subtree and restores it later.
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Kibero::Generic {

class KSiblingOrderRecorder {
 public:
  explicit KSiblingOrderRecorder(platform::GameObject* root);
  // Gives every recorded child its recorded sibling index again.
  void Reset();

 private:
  struct Record {
    std::vector<platform::Ref<platform::GameObject>> _children;
  };
  void RecordTree(platform::GameObject* obj);
  std::vector<Record> _records;
};

}  // namespace Kibero::Generic
