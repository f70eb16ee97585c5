/*
 * Declares the progress entry of one pack, found by the pack's id and holding one entry per game
 * mode.
 */
#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "content/ProgressGameModel.h"

namespace Velgra::Hog {

struct HogModel;

struct ProgressHogModel {
  std::string id;
  // Appending to a deque leaves pointers returned by GetGame valid.
  std::deque<ProgressGameModel> games;

  ProgressGameModel* GetGame(std::string_view mode);
  const ProgressGameModel* GetGame(std::string_view mode) const;
  void Merge(const HogModel& hog);
  static ProgressHogModel From(const HogModel& hog);
};
PEEKLET_JSON_RECORD(ProgressHogModel, id, games)

}  // namespace Velgra::Hog
