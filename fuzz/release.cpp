// A catalogue release file: parsed, then merged into a catalogue and a progress tree as at start-up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/AppModel.h"
#include "content/ProgressModel.h"
#include "platform/json/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto release = platform::ParseRecord<Velgra::Hog::ReleaseModel>(text);
  if (!release) return 0;
  Velgra::Hog::AppModel app;
  Velgra::Hog::ProgressModel progress;
  for (int pass = 0; pass < 2; ++pass) {
    app.MergeRelease(*release);
    progress.MergePatch(*release);
  }
  (void)platform::WriteRecord(progress);
  return 0;
}
