/*
 * Holds the arcade progress record in memory, filled from its file at start or with defaults when
 * nothing loads; a new high score reaches the disk only when SaveProgress runs.
 */
#include "arcade/KArcShootSystem.h"

#include "arcade/Settings.h"
#include "platform/io/DataFolder.h"
#include "util/Print.h"

namespace Kibero::ArcadeShooting {

std::filesystem::path KArcShootSystem::ProgressDataPath() {
  return platform::DataFolder::Path() / Settings::FileGameData;
}

void KArcShootSystem::StartSystem(Core::KEngine&) {
  if (auto loaded = _serializer.Load<GameProgressData>(ProgressDataPath())) {
    _progress = *loaded;
  } else {
    Print::Log("arcmoving progress data doesnt exist, create new");
    _progress = {};
  }
  SaveProgress();
}

bool KArcShootSystem::SaveProgress() { return _serializer.Save(_progress, ProgressDataPath(), false); }

}  // namespace Kibero::ArcadeShooting
