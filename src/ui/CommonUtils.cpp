#include "ui/CommonUtils.h"

namespace Velgra {

void CommonUtils::Warning(Kibero::UI::KAlertSystem* alert, const std::string& title,
                          const std::string& content, std::function<void()> onOk) {
  if (!alert) return;
  Kibero::UI::KAlertSystem::ShowOptions options;
  options.Title = title;
  options.Content = content;
  options.YesOption = Kibero::UI::KAlertSystem::ActionOptions{"OK", std::move(onOk)};
  alert->Show(options);
}

void CommonUtils::ComingSoon(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk) {
  Warning(alert, "Coming Soon", "Coming Soon", std::move(onOk));
}

void CommonUtils::SomethingWentWrong(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk) {
  Warning(alert, "Alert", "Something went wrong when downloading, Please try again", std::move(onOk));
}

}  // namespace Velgra
