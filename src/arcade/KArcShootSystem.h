#pragma once
// The persistent keeper of the arcade best score and its file.
#include <filesystem>

#include "arcade/GameProgressData.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "platform/scene/Component.h"

namespace Kibero::ArcadeShooting {

class KArcShootSystem : public platform::Component, public Core::ISystem {
 public:
  static std::filesystem::path ProgressDataPath();

  void InitSystem() override {}
  // Loads the best score (a new record when there is none, an unreadable file kept aside) and
  // writes it back, so the file exists after every start.
  void StartSystem(Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  // False when the file could not be written.
  bool SaveProgress();

  int HighScore() const { return _progress.highScore; }
  void SetHighScore(int score) { _progress.highScore = score; }

 private:
  GameProgressData _progress;
  Serialization::JsonDataSerializer _serializer;
};

}  // namespace Kibero::ArcadeShooting
