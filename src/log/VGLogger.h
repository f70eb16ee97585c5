#pragma once
// The on-screen log: a persistent system, disabled until someone enables it, with a show/hide
// button and a text area that lists the lines logged so far and the heap figures.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/ISystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/CTapHandler.h"

namespace Velgra {

class VGLogger : public platform::Component, public Kibero::Core::ISystem {
 public:
  // The newest lines kept; older ones are dropped so a long run stays small.
  static constexpr std::size_t kMaxLines = 500;

  // Scene data.
  platform::Ref<platform::GameObject> TextArea;
  platform::Ref<platform::Text> TxtLogger;
  platform::Ref<platform::Image> BgToggler;
  platform::Ref<platform::Text> TxtToggler;

  void InitSystem() override;
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  bool Showing() const { return m_showing; }
  void SetShowing(bool showing);
  bool Disabled() const { return m_disabled; }
  void SetDisabled(bool disabled);
  void ToggleShow() { SetShowing(!m_showing); }

  // Ignored while disabled.
  void Log(const std::string& txt);
  void LogMemory();
  const std::deque<std::string>& Lines() const { return m_texts; }

  static std::string ByteToMb(std::uint64_t bytes);

 private:
  void RefreshLabel();

  std::deque<std::string> m_texts;
  bool m_showing = false;
  bool m_disabled = false;
  std::unique_ptr<Kibero::UI::CTapHandler> m_toggleTap;
};

}  // namespace Velgra
