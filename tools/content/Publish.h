#pragma once
// Copies a content server folder into a folder ready to deploy: regular files only, nothing from
// outside the source folder, no links.
#include <filesystem>
#include <string>

namespace peeklet::content_tool {

// Copies every regular file below `from` into `to` (which must not exist yet, or be an empty folder,
// and must not lie inside `from`). A link whose target lies inside `from` is copied as the file it
// names; a link out of `from`, a dangling link or anything but files and folders fails the whole
// copy. On failure `to` is left as it was and error names the file. Counts the files copied.
bool PublishFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error,
                   int* files = nullptr);

}  // namespace peeklet::content_tool
