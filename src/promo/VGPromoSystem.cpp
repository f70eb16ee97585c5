/*
 * Starts the promo controllers, then runs one coroutine that fetches the catalogue, filters its
 * store links, downloads the pictures still missing and announces the groups one by one.
 * Controllers listen to OnGroupDownloaded and come back through OpenLink, which passes the address
 * to the parental gate. The system's own update drives the controllers, and _finished turns true
 * on either way out of the coroutine.
 */
#include "promo/VGPromoSystem.h"

#include "content/WebRequestExt.h"
#include "core/KEngine.h"
#include "platform/base/Log.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "promo/AppSettings.h"
#include "promo/IParentalGate.h"
#include "util/PlatformBasedString.h"
#include "util/Print.h"

namespace Velgra::Promo {

using Kibero::Promo::PromoAppModel;

void VGPromoSystem::StartSystem(Kibero::Core::KEngine& gameEngine) {
  m_engine = platform::Ref<Kibero::Core::KEngine>(&gameEngine);
  _controllers = platform::FindComponents<IPromoController>(gameObject(), true);
  // Controllers subscribe to OnGroupDownloaded in this call, so it must come before the routine
  // that raises the event.
  for (IPromoController* c : _controllers) c->InitPromoController(*this);
  StartRoutine(DownloadRoutine());
}

void VGPromoSystem::UpdateSystem(float dt) {
  for (IPromoController* c : _controllers) c->UpdatePromoController(dt);
}

void VGPromoSystem::OpenLink(const std::string& url) const {
  Kibero::Core::KEngine* engine = Engine();
  IParentalGate* gate = engine ? engine->GetSystem<IParentalGate>(false) : nullptr;
  if (!gate) {
    platform::Log::Warning("promo: no parental gate; link not opened");
    return;
  }
  gate->OpenUrl(url);
}

std::string VGPromoSystem::CatalogueUrl() const {
  std::string base = AppSettings::CPBaseS3Url();
  // back() is undefined on an empty string, hence the empty() test first. A base with or without a
  // final slash gives the same address.
  if (base.empty() || base.back() != '/') base += '/';
  return base + Kibero::WebRequestExt::EscapeSegment(appId) + "/" + AppSettings::CPAppJsonFilename;
}

std::string VGPromoSystem::ResolveBaseUrl(const std::string& baseUrl, const std::string& catalogueUrl) {
  if (baseUrl.rfind("http://", 0) == 0 || baseUrl.rfind("https://", 0) == 0) return baseUrl;
  // Keeps everything up to and including the last slash: catalogue "store/app/cp.json" with base
  // "pics/" gives "store/app/pics/". Without a slash rfind returns npos, npos + 1 wraps to 0 and
  // the prefix is empty.
  return catalogueUrl.substr(0, catalogueUrl.rfind('/') + 1) + baseUrl;
}

void VGPromoSystem::DropBadLinks(PromoAppModel& model) {
  for (auto& group : model.groups) {
    // An app stays if its link for the running platform is still usable; a bad link for another
    // platform is only cleared. A group may end up empty and still stays in the model.
    std::erase_if(group.units, [&](Kibero::Promo::PromoGroupUnitModel& unit) {
      for (std::string* url : {&unit.iosUrl, &unit.googleUrl, &unit.amazonUrl}) {
        if (url->empty() || platform::UrlOpener::IsAllowed(*url)) continue;
        platform::Log::Warningf("promo: dropped link '{}' of app '{}'", *url, unit.id);
        url->clear();
      }
      const Kibero::PlatformBasedString links(unit.iosUrl, unit.googleUrl, unit.amazonUrl);
      if (!links.Get().empty()) return false;
      platform::Log::Warningf("promo: app '{}' has no usable link on this platform; not shown", unit.id);
      return true;
    });
  }
}

platform::Routine VGPromoSystem::DownloadRoutine() {
  const std::string url = CatalogueUrl();
  // Lives in the coroutine frame, so the callback's reference to it stays valid while the routine
  // is suspended at co_await.
  std::optional<Kibero::DownloadResponse<PromoAppModel>> response;
  // callbacks and routines are named locals: g++ 12 mishandles temporaries in a co_await
  Kibero::JsonDownloader<PromoAppModel>::Result onCatalogue =
      [&response](Kibero::DownloadResponse<PromoAppModel> r) { response.emplace(std::move(r)); };
  platform::Routine fetch = _showingDownloader.Download(url, onCatalogue);
  co_await fetch;
  if (!response || response->IsError || !response->Data) {
    const std::string error = response ? response->Error : std::string("no answer");
    Kibero::Print::LogColor("cyan", "error when downloading " + url + ", err = " + error);
    _finished = true;
    co_return;
  }
  _appModel = std::move(*response->Data);
  _appModel->baseUrl = ResolveBaseUrl(_appModel->baseUrl, url);
  // Runs before the picture loop, so removed apps cost no downloads and never reach a controller.
  DropBadLinks(*_appModel);

  for (auto& group : _appModel->groups) {
    const std::vector<Kibero::Promo::PromoLinkModel> links = group.Links();
    for (const Kibero::Promo::PromoLinkModel& link : links) {
      const auto& image = link.ImageModel;
      if (image.FileExists() || image.Filename().empty()) continue;
      // one at a time; a failed picture leaves its link without a sprite
      platform::Routine picture = _imgDownloader.Download(_appModel->ImageUrl(image), image.Filename());
      co_await picture;
    }
    OnGroupDownloaded.Invoke(group);
  }
  _finished = true;
}

}  // namespace Velgra::Promo
