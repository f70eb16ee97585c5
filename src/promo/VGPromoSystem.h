#pragma once
// The cross-promotion system: fetches the promo catalogue "cp.json" once per start, downloads the
// pictures it names into the data folder (once; later starts read them from disk) and hands each
// group, once its pictures are there, to the promo controllers below it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ImageDownloader.h"
#include "content/JsonDownloader.h"
#include "core/ISystem.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "promo/IPromoController.h"
#include "promo/PromoAppModel.h"

namespace Kibero::Core {
class KEngine;
}

namespace Velgra::Promo {

class VGPromoSystem : public platform::Component, public Kibero::Core::ISystem {
 public:
  // Raised once per group, after all of the group's pictures are on disk (or failed).
  platform::Event<VGPromoSystem, Kibero::Promo::PromoGroupModel&> OnGroupDownloaded;

  // Scene data: this app's folder in the promo store.
  std::string appId;

  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  Kibero::Core::KEngine* Engine() const { return m_engine.Get(); }
  template <typename T>
  T* GetController() const {
    for (IPromoController* c : _controllers)
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // The download routine has ended: the catalogue failed, or every group was announced.
  bool Finished() const { return _finished; }
  // The catalogue once it has arrived (store links checked), else null.
  const Kibero::Promo::PromoAppModel* AppModel() const { return _appModel ? &*_appModel : nullptr; }
  // Asks the parental gate to open a store link; without a gate nothing opens.
  void OpenLink(const std::string& url) const;
  // "<promo store>/<appId>/cp.json", the app id percent-encoded.
  std::string CatalogueUrl() const;
  // A baseUrl that is not an http or https address is taken relative to the catalogue's folder
  // (a store copied to another server keeps its pictures).
  static std::string ResolveBaseUrl(const std::string& baseUrl, const std::string& catalogueUrl);
  // Store links that are not http, https or a store scheme are cleared, and apps left without a
  // link for the running platform are removed, each with a log line.
  static void DropBadLinks(Kibero::Promo::PromoAppModel& model);

 private:
  platform::Routine DownloadRoutine();

  platform::Ref<Kibero::Core::KEngine> m_engine;
  std::vector<IPromoController*> _controllers;
  Kibero::JsonDownloader<Kibero::Promo::PromoAppModel> _showingDownloader;
  Kibero::ImageDownloader _imgDownloader;
  std::optional<Kibero::Promo::PromoAppModel> _appModel;
  bool _finished = false;
};

}  // namespace Velgra::Promo
