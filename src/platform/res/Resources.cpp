/*
 * Finds files below one assets folder, which is either set or searched for on first use and then
 * remembered. LoadBytes and LoadText go through Resolve, which refuses unsafe names and hands the
 * first regular file that matches to the whole-file readers. A lookup that finds nothing gives
 * nullopt, or an empty list from List.
 */
#include "platform/res/Resources.h"

#include <algorithm>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/io/FileName.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path& RootStorage() {
  static fs::path root;
  return root;
}

fs::path FindDefaultRoot() {
  std::error_code ec;
  // This link exists on Linux; elsewhere the call sets ec and the walk below is skipped.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> candidates;
  if (!ec) {
    // Nearest folder first: /opt/app/bin/game adds /opt/app/bin/assets, /opt/app/assets and
    // /opt/assets, but not /assets.
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      candidates.push_back(dir / "assets");
    }
  }
#ifdef PEEKLET_SOURCE_ASSETS
  candidates.emplace_back(PEEKLET_SOURCE_ASSETS);
#endif
  candidates.push_back(fs::current_path(ec) / "assets");
  // The first pass wants a data folder inside, so a bare assets folder nearby does not win over a
  // fuller one later in the list.
  for (auto& c : candidates)
    if (fs::is_directory(c / "data", ec) || fs::is_directory(c, ec)) {
      if (fs::exists(c / "data", ec)) return c;
    }
  for (auto& c : candidates)
    if (fs::is_directory(c, ec)) return c;
  // Not empty, so Root keeps it and does not search again.
  return fs::path("assets");
}

}  // namespace

// An empty path makes the next Root call search for the default again.
void Resources::SetRoot(fs::path root) { RootStorage() = std::move(root); }

const fs::path& Resources::Root() {
  if (RootStorage().empty()) RootStorage() = FindDefaultRoot();
  return RootStorage();
}

std::optional<fs::path> Resources::Resolve(std::string_view name,
                                           std::initializer_list<std::string_view> extensions) {
  if (!IsSafeRelativeName(name)) return std::nullopt;
  std::error_code ec;
  for (std::string_view ext : extensions) {
    fs::path p = Root() / (std::string(name) + std::string(ext));
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(
    std::string_view name, std::initializer_list<std::string_view> extensions) {
  auto path = Resolve(name, extensions);
  if (!path) return std::nullopt;
  return ReadWholeFileBytes(*path);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // The order matters when several exist: name.json wins over name.txt, and the bare name comes
  // last.
  auto path = Resolve(name, {".json", ".txt", ""});
  if (!path) return std::nullopt;
  return ReadWholeFileText(*path);
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> names;
  if (!folder.empty() && !IsSafeRelativeName(folder)) return names;
  std::error_code ec;
  fs::path dir = Root() / std::string(folder);
  // A folder that cannot be opened sets ec, so the loop never starts.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    // Compared exactly, with the dot and in the same case: .PNG does not match .png.
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    std::string stem = it->path().stem().string();
    names.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
