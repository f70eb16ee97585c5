#pragma once
// A persistent system, cloned from a template by KEngine and kept for the whole run.
namespace Kibero::Core {

class KEngine;

class ISystem {
 public:
  virtual ~ISystem() = default;
  // Right after the system's template was cloned; other systems may not exist yet.
  virtual void InitSystem() = 0;
  // Once every system has been initialised; look other systems up here or later.
  virtual void StartSystem(KEngine& gameEngine) = 0;
  virtual void UpdateSystem(float dt) = 0;
};

}  // namespace Kibero::Core
