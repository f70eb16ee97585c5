#pragma once
// Ready-made alerts.
#include <functional>
#include <string>

#include "ui/KAlertSystem.h"

namespace Velgra {

class CommonUtils {
 public:
  // One "OK" button running onOk; no second button.
  static void Warning(Kibero::UI::KAlertSystem* alert, const std::string& title, const std::string& content,
                      std::function<void()> onOk = {});
  static void ComingSoon(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk = {});
  // The content system's download notice: it stays up over a scene change (a time-out sends a level
  // back to the menu while it shows), so onOk must not belong to a scene. While it is up, asking
  // for it again does nothing.
  static void SomethingWentWrong(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk = {});
};

}  // namespace Velgra
