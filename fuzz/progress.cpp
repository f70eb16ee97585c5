// A saved progress file read through the serializer, as at start-up (a bad one is kept aside).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "content/ProgressModel.h"
#include "core/JsonDataSerializer.h"
#include "platform/io/SaveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("peeklet-fuzz-progress-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "hogprogress.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Kibero::Serialization::JsonDataSerializer serializer;
  auto progress = serializer.Load<Velgra::Hog::ProgressModel>(file).value_or(Velgra::Hog::ProgressModel{});
  (void)serializer.Save(progress, file, false);
  // the save goes out on the writer's thread: let it finish before the next input clears the folder
  platform::SaveWriter::Flush();
  platform::SaveWriter::Forget(file);
  return 0;
}
