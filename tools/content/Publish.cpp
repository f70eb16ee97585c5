/*
 * Copies a folder in two passes. PublishFolder first walks the source and lists what to copy,
 * refusing unsuitable entries while nothing is written, then copies into a temporary folder that
 * is renamed to the final name at the end. Inside decides containment both for the output folder
 * and for link targets, and expects resolved paths.
 */
#include "Publish.h"

#include <vector>

namespace fs = std::filesystem;

namespace peeklet::content_tool {

namespace {

// Compares whole path components, so /srv/cdn2 is not inside /srv/cdn, as a plain text prefix
// would suggest. A path equal to root counts as inside.
bool Inside(const fs::path& root, const fs::path& p) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q)
    if (q == p.end() || *r != *q) return false;
  return true;
}

}  // namespace

bool PublishFolder(const fs::path& from, const fs::path& to, std::string& error, int* files) {
  std::error_code ec;
  const fs::path root = fs::canonical(from, ec);
  if (ec || !fs::is_directory(root)) {
    error = from.string() + ": not a folder";
    return false;
  }
  // The weak form resolves links but accepts a path that does not exist yet.
  const fs::path target = fs::weakly_canonical(fs::absolute(to), ec);
  if (Inside(root, target)) {
    error = to.string() + ": lies inside " + from.string();
    return false;
  }
  // symlink_status does not follow links, so a link is refused as output even if it leads to an
  // empty folder.
  if (fs::exists(fs::symlink_status(to)) &&
      (!fs::is_directory(fs::symlink_status(to)) || !fs::is_empty(to, ec))) {
    error = to.string() + ": exists and is not an empty folder";
    return false;
  }

  // Plan first, so that a bad entry leaves nothing half-written.
  std::vector<std::pair<fs::path, fs::path>> copies;  // source file, path relative to the root
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(root);
    const fs::file_status link = it->symlink_status(ec);
    if (fs::is_symlink(link)) {
      // Resolves the whole chain of links before testing it. A link to a folder is refused too,
      // even within the root.
      const fs::path real = fs::canonical(it->path(), ec);
      if (ec || !Inside(root, real) || !fs::is_regular_file(real)) {
        error = rel.string() + ": a link to a file outside " + from.string() + " (or to nothing)";
        return false;
      }
      copies.emplace_back(real, rel);
    } else if (fs::is_regular_file(link)) {
      copies.emplace_back(it->path(), rel);
    } else if (!fs::is_directory(link)) {
      error = rel.string() + ": neither a file nor a folder";
      return false;
    }
  }
  if (ec) {
    error = from.string() + ": " + ec.message();
    return false;
  }

  const fs::path temp = fs::path(to).concat(".partial");
  fs::remove_all(temp, ec);
  for (const auto& [source, rel] : copies) {
    fs::create_directories((temp / rel).parent_path(), ec);
    if (!ec) fs::copy_file(source, temp / rel, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      // The message is built first, because remove_all reuses ec.
      error = rel.string() + ": " + ec.message();
      fs::remove_all(temp, ec);
      return false;
    }
  }
  // With no files to copy the loop has created nothing, and the rename needs a folder.
  fs::create_directories(temp, ec);
  fs::remove(to, ec);  // an empty folder
  fs::rename(temp, to, ec);
  if (ec) {
    error = to.string() + ": " + ec.message();
    fs::remove_all(temp, ec);
    return false;
  }
  if (files) *files = static_cast<int>(copies.size());
  return true;
}

}  // namespace peeklet::content_tool
