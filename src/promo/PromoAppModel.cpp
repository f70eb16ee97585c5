#include "promo/PromoAppModel.h"

#include "content/WebRequestExt.h"

namespace Kibero::Promo {

std::string PromoAppModel::ImageUrl(const PromoImageModel& image) const {
  std::string url = baseUrl;
  if (url.empty() || url.back() != '/') url += '/';
  std::string path;
  const std::string_view id = image.id;
  for (std::size_t start = 0; start <= id.size();) {
    std::size_t slash = id.find('/', start);
    if (slash == std::string_view::npos) slash = id.size();
    const std::string_view segment = id.substr(start, slash - start);
    if (!segment.empty() && segment != "." && segment != "..") {
      if (!path.empty()) path += '/';
      path += WebRequestExt::EscapeSegment(segment);
    }
    start = slash + 1;
  }
  return url + path;
}

void PromoAppModel::Update(const std::vector<PromoModel>& promos) {
  for (PromoGroupModel& group : groups) group.Update(promos);
}

}  // namespace Kibero::Promo
