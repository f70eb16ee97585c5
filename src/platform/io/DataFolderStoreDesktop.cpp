/*
 * Picks the desktop's default folder, with one under the working directory when SDL has none, and
 * syncs a folder so that renames in it last.
 */
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/io/DataFolderStore.h"

namespace platform {

std::filesystem::path DefaultDataFolder() {
  if (char* pref = SDL_GetPrefPath("Velgra", "Peeklet")) {
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
  }
  return std::filesystem::current_path() / "peeklet-data";
}

// A rename is durable once its folder is synced.
void MakeDurable(const std::filesystem::path& folder) {
  // An empty folder, the parent of a bare file name, means the working directory.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void KeepRemoval(const std::filesystem::path&) {}

}  // namespace platform
