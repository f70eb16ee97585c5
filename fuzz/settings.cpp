// The kids settings file read through the serializer, as at start-up, then saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/JsonDataSerializer.h"
#include "kids/PLSystem.h"
#include "platform/io/SaveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("peeklet-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / Velgra::Peeklet::PLSystem::ProgressFilename;
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  using Settings = Velgra::Peeklet::PLSystem::ProgressModel;
  Kibero::Serialization::JsonDataSerializer serializer;
  const auto loaded = serializer.Load<Settings>(file);
  const Settings settings = loaded.value_or(Settings{});
  if (!serializer.Save(settings, file, false)) __builtin_trap();
  const auto again = serializer.Load<Settings>(file);
  if (!again || platform::WriteRecord(*again) != platform::WriteRecord(settings))
    __builtin_trap();  // what was saved reads back the same
  // the save goes out on the writer's thread: let it finish before the next input clears the folder
  platform::SaveWriter::Flush();
  platform::SaveWriter::Forget(file);
  return 0;
}
