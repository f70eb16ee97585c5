/*
 * Builds one-button alert requests and hands them to the alert system's Show. The two general
 * alerts pass through Warning, which does nothing on a null alert, while the download notice fills
 * in its own options so it can outlast a scene change and skip a repeat.
 */
#include "ui/CommonUtils.h"

#include "util/Texts.h"

namespace Velgra {

namespace {

Kibero::UI::KAlertSystem::ShowOptions WarningOptions(const std::string& title, const std::string& content,
                                                     std::function<void()> onOk) {
  // NoOption stays empty, and KeepOnSceneChange stays false unless the caller sets it afterwards.
  Kibero::UI::KAlertSystem::ShowOptions options;
  options.Title = title;
  options.Content = content;
  options.YesOption = Kibero::UI::KAlertSystem::ActionOptions{"OK", std::move(onOk)};
  return options;
}

}  // namespace

void CommonUtils::Warning(Kibero::UI::KAlertSystem* alert, const std::string& title,
                          const std::string& content, std::function<void()> onOk) {
  if (alert) alert->Show(WarningOptions(title, content, std::move(onOk)));
}

void CommonUtils::ComingSoon(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk) {
  Warning(alert, Kibero::Texts::Get("alert.soon.title"), Kibero::Texts::Get("alert.soon.text"),
          std::move(onOk));
}

void CommonUtils::SomethingWentWrong(Kibero::UI::KAlertSystem* alert, std::function<void()> onOk) {
  if (!alert) return;
  auto options = WarningOptions(Kibero::Texts::Get("alert.download.title"),
                                Kibero::Texts::Get("alert.download.text"), std::move(onOk));
  options.KeepOnSceneChange = true;
  // one failure can be reported twice (the wait's time-out, then the transfer's own end)
  const auto& shown = alert->CurrentShowOptions();
  // IsShowing must be tested first, because shown is an empty optional when no request is up. A
  // skipped repeat also drops its onOk; the first request's action stays.
  if (alert->IsShowing() && shown->Title == options.Title && shown->Content == options.Content) return;
  alert->Show(options);
}

}  // namespace Velgra
