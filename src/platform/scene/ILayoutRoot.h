#pragma once
// A component that lays out the subtree below it (a root canvas). The world's layout phase calls
// LayOut once per frame on the first active one found down each branch from the roots.
namespace platform {

class ILayoutRoot {
 public:
  virtual ~ILayoutRoot() = default;
  virtual void LayOut() = 0;
};

}  // namespace platform
