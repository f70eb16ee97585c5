/*
 * Copies app data between models and looks up or merges their pictures by normalised type or id.
 * Update carries every field except id, and the copy constructor relies on it.
 */
#include "promo/PromoModel.h"

#include "util/StringExt.h"

namespace Kibero::Promo {

// A field added to the struct must also go into Update, or copies made here lose it.
PromoModel::PromoModel(const PromoModel& other) : id(other.id) { Update(other); }

const PromoImageModel* PromoModel::GetImageByType(std::string_view type) const {
  // The result points into images, so an append or Update can leave it dangling.
  for (const PromoImageModel& im : images)
    if (StringExt::CompareStandard(im.type, type)) return &im;
  return nullptr;
}

platform::SpritePtr PromoModel::GetSpriteByType(std::string_view type) const {
  const PromoImageModel* im = GetImageByType(type);
  return im ? im->Sprite() : nullptr;
}

bool PromoModel::AddImage(const PromoImageModel& im) {
  for (PromoImageModel& own : images) {
    if (!StringExt::CompareStandard(own.id, im.id)) continue;
    own.type = im.type;
    own.ver = im.ver;
    return false;
  }
  images.push_back(im);
  return true;
}

void PromoModel::Update(const PromoModel& other) {
  title = other.title;
  desc = other.desc;
  iosUrl = other.iosUrl;
  googleUrl = other.googleUrl;
  amazonUrl = other.amazonUrl;
  images = std::vector<PromoImageModel>(other.images);
}

void PromoModel::UpdateImage(const std::vector<PromoImageModel>& imageModels) {
  for (PromoImageModel& own : images) {
    for (const PromoImageModel& im : imageModels) {
      if (!StringExt::CompareStandard(im.id, own.id)) continue;
      own.type = im.type;
      own.ver = im.ver;
      // Stops at the first match, so a later duplicate id cannot overwrite it.
      break;
    }
  }
}

}  // namespace Kibero::Promo
