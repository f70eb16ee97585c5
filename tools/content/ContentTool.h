#pragma once
// peeklet-content: loads catalogue release files, merges them as the game does, and reports on
// them (check) or prints the merged catalogue and progress tree (merge).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/AppModel.h"
#include "content/ProgressModel.h"
#include "platform/json/JsonRecord.h"

namespace peeklet::content_tool {

struct ToolResult {
  int exitCode = 0;
  std::string out;
  std::string err;
};

// Exit codes: content sound, content with problems, bad command line or unusable file.
constexpr int kExitSound = 0;
constexpr int kExitProblems = 1;
constexpr int kExitError = 2;

// Runs the tool on its arguments (without the program name).
ToolResult Run(const std::vector<std::string>& args);

// Reads a release file (and its document, when doc is given); on failure returns nullopt and a
// message that names the file.
std::optional<Velgra::Hog::ReleaseModel> LoadRelease(const std::filesystem::path& file, std::string& error,
                                                     platform::Json* doc = nullptr);

// Where pictures may be found: every file below a folder, by file name and by name without
// extension.
class PictureIndex {
 public:
  void AddFolder(const std::filesystem::path& folder);
  // name, name without ".jpg", or name with ".jpg"/".png" added.
  bool Has(const std::string& name) const;

 private:
  std::vector<std::string> m_names;  // sorted
  bool Contains(const std::string& n) const;
};

}  // namespace peeklet::content_tool
