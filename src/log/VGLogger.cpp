/*
 * Collects log lines in a bounded queue and shows them joined in one text label, while taps on the
 * toggler flip the text area. InitSystem leaves the log hidden and disabled, so lines are dropped
 * until SetDisabled(false) is called. Each accepted line rebuilds the whole label from the queue.
 */
#include "log/VGLogger.h"

#include <fmt/format.h>

#include "platform/os/MemoryStats.h"
#include "platform/scene/GameObject.h"

namespace Velgra {

void VGLogger::InitSystem() {
  SetShowing(false);
  SetDisabled(true);
}

void VGLogger::StartSystem(Kibero::Core::KEngine&) {
  if (platform::Image* toggler = BgToggler.Get())
    m_toggleTap = std::make_unique<Kibero::UI::CTapHandler>(toggler->gameObject(), [this] { ToggleShow(); });
}

void VGLogger::SetDisabled(bool disabled) {
  m_disabled = disabled;
  gameObject()->SetActive(!disabled);
}

void VGLogger::SetShowing(bool showing) {
  m_showing = showing;
  if (platform::GameObject* area = TextArea.Get()) area->SetActive(showing);
  if (platform::Image* bg = BgToggler.Get())
    bg->SetColor(showing ? platform::Color(0, 1, 0, 1) : platform::Color::White());
  if (platform::Text* txt = TxtToggler.Get()) txt->SetText(showing ? "Hide Log" : "Show Log");
  // The figures go through Log, so showing adds three lines when enabled and none while disabled.
  if (showing) LogMemory();
}

void VGLogger::Log(const std::string& txt) {
  if (m_disabled) return;
  m_texts.push_back(txt);
  while (m_texts.size() > kMaxLines) m_texts.pop_front();
  RefreshLabel();
}

void VGLogger::RefreshLabel() {
  platform::Text* label = TxtLogger.Get();
  if (!label) return;
  std::string all;
  // Tracks written text instead of testing i, so a skipped first line leaves no leading break: "",
  // "a", "b" gives "a\r\nb". Later empty lines stay.
  bool wrote = false;
  for (std::size_t i = 0; i < m_texts.size(); ++i) {
    if (i == 0 && m_texts[i].empty()) continue;  // a leading empty line is skipped
    if (wrote) all += "\r\n";
    all += m_texts[i];
    wrote = true;
  }
  label->SetText(std::move(all));
}

void VGLogger::LogMemory() {
  const platform::MemoryStats m = platform::MemoryStats::Read();
  Log("Total reserved memory: " + ByteToMb(m.reserved));
  Log("Allocated memory: " + ByteToMb(m.allocated));
  Log("Reserved but not allocated: " + ByteToMb(m.ReservedUnallocated()));
}

// Integer division by a decimal million rounds down: 1999999 bytes reads "1 Mb".
std::string VGLogger::ByteToMb(std::uint64_t bytes) { return fmt::format("{} Mb", bytes / 1000000); }

}  // namespace Velgra
