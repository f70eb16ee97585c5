// The page mounts IndexedDB (IDBFS) at /data and loads it before the game starts (pre.js); every
// finished write is copied back to IndexedDB, so a reload or a closed tab keeps it.
#include <emscripten/emscripten.h>

#include "platform/io/DataFolderStore.h"

namespace platform {

// One copy at a time; writes during a copy are taken by one more copy after it.
EM_JS(void, peeklet_persist_data, (), {
  if (typeof Module.peekletPersist == 'function') Module.peekletPersist();
});

std::filesystem::path DefaultDataFolder() { return "/data"; }

void MakeDurable(const std::filesystem::path&) { peeklet_persist_data(); }

void KeepRemoval(const std::filesystem::path&) { peeklet_persist_data(); }

}  // namespace platform
