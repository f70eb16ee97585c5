#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/CategoryModel.h"
#include "content/GameModel.h"
#include "content/SharedRecordJson.h"

namespace Velgra::Hog {

// One scene pack.
struct HogModel {
  std::string id;
  std::string name;
  std::string thumbnail;
  std::string category;
  std::vector<GamePtr> games;
  int priority = 0;

  HogModel() = default;
  explicit HogModel(const CategoryModel& cat, std::string name_ = {}, std::string thumbnail_ = {});

  GamePtr GetGameModel(std::string_view mode) const;
  std::vector<LevelPtr> AllLevels() const;
  // Announced but without content: no gameplay mode has a level.
  bool IsComingSoon() const;
  bool AllLevelsValid() const;
  bool IsValid() const { return !name.empty() && !category.empty() && !thumbnail.empty(); }
  // category + "_" + name, blanks as "_", lower-cased.
  std::string Filename() const;
  bool Same(const HogModel& other) const { return id == other.id; }
  bool SameCategory(const CategoryModel& c) const { return category == c.id; }
  // Keeps this pack's own fields; game modes merge by mode, new ones are appended.
  void Merge(const HogModel& incoming, Tracer& tracer);
};
PEEKLET_JSON_RECORD(HogModel, id, name, thumbnail, category, games, priority)

using HogPtr = std::shared_ptr<HogModel>;

}  // namespace Velgra::Hog
