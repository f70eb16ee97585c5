#pragma once
// Catalogue JSON text for tests, built from small pieces.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "content/ReleaseModel.h"
#include "platform/json/JsonText.h"

namespace peeklet::test {

inline Velgra::Hog::ReleaseModel Release(std::string_view json) {
  std::string error;
  auto r = platform::ParseRecord<Velgra::Hog::ReleaseModel>(json, &error);
  EXPECT_TRUE(r.has_value()) << error;
  return r.value_or(Velgra::Hog::ReleaseModel{});
}

inline std::string Levels(std::initializer_list<const char*> names) {
  std::string out;
  for (const char* n : names) {
    if (!out.empty()) out += ",";
    out +=
        fmt::format(R"({{"name":"{0}","bg":"{0}.jpg","items":[{{"name":"{0}-obj","img":"{0}.png"}}]}})", n);
  }
  return out;
}

inline std::string Pack(std::string_view id, std::string_view name, std::string_view games) {
  return fmt::format(R"({{"id":"{}","name":"{}","thumbnail":"t_{}","category":"normal","games":[{}]}})", id,
                     name, id, games);
}

inline std::string Game(std::string_view mode, std::string_view gameplays) {
  return fmt::format(R"({{"mode":"{}","gamePlays":[{}]}})", mode, gameplays);
}

inline std::string Gameplay(std::string_view mode, std::initializer_list<const char*> levels) {
  return fmt::format(R"({{"mode":"{}","levels":[{}]}})", mode, Levels(levels));
}

inline std::string Patch(std::string_view categories, std::string_view hogs) {
  return fmt::format(R"({{"patches":[{{"categories":[{}],"hogs":[{}]}}]}})", categories, hogs);
}

// A release of count packs that hold only an id ("p0", "p1", ...), written by the record writer with
// every key (about 75 bytes a pack), as the content tool writes a release.
inline std::string MinimalPacks(int count) {
  auto patch = std::make_shared<Velgra::Hog::PatchModel>();
  for (int i = 0; i < count; ++i) {
    auto hog = std::make_shared<Velgra::Hog::HogModel>();
    hog->id = "p" + std::to_string(i);
    patch->hogs.push_back(std::move(hog));
  }
  Velgra::Hog::ReleaseModel release;
  release.patches.push_back(std::move(patch));
  return platform::WriteRecord(release);
}

}  // namespace peeklet::test
