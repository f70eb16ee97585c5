#pragma once
// Where the data folder lives and how a finished write is made to last: the desktop's pref path
// and fsync (DataFolderStoreDesktop.cpp), the browser's IndexedDB (DataFolderStoreWeb.cpp).
#include <filesystem>

namespace platform {

// The folder when none is set.
std::filesystem::path DefaultDataFolder();
// Makes the writes in folder so far survive a power cut (desktop) or a closed tab (browser).
void MakeDurable(const std::filesystem::path& folder);
// After a file of folder was removed or renamed: in the browser the change is copied to IndexedDB
// (else a reload brings the file back); nothing on the desktop, where it is on disk already.
void KeepRemoval(const std::filesystem::path& folder);

}  // namespace platform
