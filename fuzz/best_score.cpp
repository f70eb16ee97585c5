// The arcade best-score file read through the serializer, as at start-up, then saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "arcade/GameProgressData.h"
#include "arcade/Settings.h"
#include "core/JsonDataSerializer.h"
#include "platform/io/SaveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("peeklet-fuzz-best-score-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / Kibero::ArcadeShooting::Settings::FileGameData;
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  using Kibero::ArcadeShooting::GameProgressData;
  Kibero::Serialization::JsonDataSerializer serializer;
  const GameProgressData best = serializer.Load<GameProgressData>(file).value_or(GameProgressData{});
  if (!serializer.Save(best, file, false)) __builtin_trap();
  const auto again = serializer.Load<GameProgressData>(file);
  if (!again || again->highScore != best.highScore) __builtin_trap();  // the score reads back the same
  // the save goes out on the writer's thread: let it finish before the next input clears the folder
  platform::SaveWriter::Flush();
  platform::SaveWriter::Forget(file);
  return 0;
}
