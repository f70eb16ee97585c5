// The promo catalogue "cp.json" as it arrives: parsed, bad links dropped, picture addresses made.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/json/JsonText.h"
#include "promo/PromoAppModel.h"
#include "promo/VGPromoSystem.h"

// Takes the input through parsing, link filtering, address building and writing back. Text that
// doesn't parse ends the run early as a normal outcome, and the results are discarded, since only
// crashes matter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto model = platform::ParseRecord<Kibero::Promo::PromoAppModel>(text);
  if (!model) return 0;
  const std::string catalogue = "http://127.0.0.1:1/promo/peeklet/cp.json";
  model->baseUrl = Velgra::Promo::VGPromoSystem::ResolveBaseUrl(model->baseUrl, catalogue);
  // Runs before the loop, so addresses are made only for the links that remain.
  Velgra::Promo::VGPromoSystem::DropBadLinks(*model);
  for (auto& group : model->groups) {
    for (const auto& link : group.Links()) {
      (void)model->ImageUrl(link.ImageModel);
      (void)link.ImageModel.Filename();
    }
  }
  (void)platform::WriteRecord(*model);
  return 0;
}
