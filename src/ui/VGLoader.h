#pragma once
// The busy indicator: a row of dots that fade in one after another while content loads.
#include <memory>
#include <vector>

#include "anim/Interpolations.h"
#include "core/ISystem.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Links.h"

namespace Velgra {

class VGLoader : public platform::Component, public Kibero::Core::ISystem {
 public:
  VGLoader();

  // Scene data.
  platform::Child<platform::Canvas> loadingCanvas = nullptr;
  std::vector<platform::Child<platform::Image>> icons;
  // Shown and hidden with the indicator: a full-screen tap blocker over the scene, so nothing
  // is tapped twice during a download (it sits below the alert and the parental gate).
  platform::Child<platform::GameObject> tapBlocker = nullptr;

  void InitSystem() override { Show(false); }
  void StartSystem(Kibero::Core::KEngine&) override {}
  void UpdateSystem(float) override {}
  // blockTaps false: the dots show but the scene stays usable (a wait nobody is held up by).
  void Show(bool flag, bool blockTaps = true);

  bool IsShown() const { return m_shown; }

 private:
  void Step(float cur);

  std::unique_ptr<Kibero::Anim::InterpolationFloat> _lerper;
  platform::Color _fromCol, _toCol;
  bool m_shown = false;
};

}  // namespace Velgra
