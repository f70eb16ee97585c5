// Catalogue build, progress merge and progress save for generated releases of N packs, each with
// one game mode of 5 gameplay modes, 20 levels per gameplay mode and 15 objects per level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "content/AppModel.h"
#include "content/ProgressModel.h"
#include "core/JsonDataSerializer.h"
#include "platform/base/WorkerJob.h"
#include "platform/json/RecordParse.h"

using namespace Velgra::Hog;

namespace {

constexpr const char* kGameplayModes[] = {"word", "picture", "collector", "challenge", "bonus"};

ReleaseModel MakeRelease(int packs, const std::string& bgPrefix) {
  ReleaseModel release;
  auto patch = std::make_shared<PatchModel>();
  patch->categories.push_back(std::make_shared<CategoryModel>(CategoryModel{"normal", "Normal", "normal"}));
  for (int p = 0; p < packs; ++p) {
    auto hog = std::make_shared<HogModel>(*patch->categories[0], "Pack " + std::to_string(p), "thumb");
    hog->id = "pack_" + std::to_string(p);
    auto game = std::make_shared<GameModel>();
    game->mode = "normal";
    for (const char* mode : kGameplayModes) {
      auto gp = std::make_shared<GameplayModel>(mode);
      for (int l = 0; l < 20; ++l) {
        auto level = std::make_shared<LevelModel>();
        level->name = "Level " + std::to_string(l + 1);
        level->bg = bgPrefix + std::to_string(p) + "_" + std::to_string(l) + ".jpg";
        for (int o = 0; o < 15; ++o) {
          level->items.emplace_back("object " + std::to_string(o), "object_" + std::to_string(o) + ".png",
                                    platform::Vec2(o * 10.0f, o * 5.0f), platform::Vec2(60, 40), o * 3.0f);
        }
        gp->levels.push_back(std::move(level));
      }
      game->gamePlays.push_back(std::move(gp));
    }
    hog->games.push_back(std::move(game));
    patch->hogs.push_back(std::move(hog));
  }
  release.patches.push_back(std::move(patch));
  return release;
}

// The start-up path: built-in release merged into a new catalogue and into the progress tree,
// then a downloaded release over the same packs, then the progress file saved.
void BM_CatalogueAndProgress(benchmark::State& state) {
  const int packs = static_cast<int>(state.range(0));
  const ReleaseModel builtIn = MakeRelease(packs, "bg_");
  const ReleaseModel downloaded = MakeRelease(packs, "new_bg_");
  const auto file =
      std::filesystem::temp_directory_path() / ("peeklet-bench-progress-" + std::to_string(::getpid()));
  Kibero::Serialization::JsonDataSerializer serializer;
  for (auto _ : state) {
    AppModel app;
    ProgressModel progress;
    app.MergeRelease(builtIn);
    progress.MergePatch(builtIn);
    app.MergeRelease(downloaded);
    progress.MergePatch(downloaded);
    benchmark::DoNotOptimize(serializer.Save(progress, file, false));
    benchmark::DoNotOptimize(app.hogs.data());
  }
  std::filesystem::remove(file);
  state.SetComplexityN(packs);
  state.counters["levels"] = packs * 5 * 20;
}
BENCHMARK(BM_CatalogueAndProgress)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Reading a release file: JSON text of N packs parsed into records.
void BM_ParseRelease(benchmark::State& state) {
  const int packs = static_cast<int>(state.range(0));
  const std::string text = platform::WriteRecord(MakeRelease(packs, "bg_"));
  platform::JsonLimits limits;
  limits.maxBytes = text.size() + 1;
  for (auto _ : state) {
    auto release = platform::ParseRecord<ReleaseModel>(text, nullptr, limits);
    benchmark::DoNotOptimize(release);
  }
  state.SetComplexityN(packs);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseRelease)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Saving the progress tree alone (what every completed level costs).
void BM_SaveProgress(benchmark::State& state) {
  const int packs = static_cast<int>(state.range(0));
  ProgressModel progress;
  progress.MergePatch(MakeRelease(packs, "bg_"));
  const auto file =
      std::filesystem::temp_directory_path() / ("peeklet-bench-save-" + std::to_string(::getpid()));
  Kibero::Serialization::JsonDataSerializer serializer;
  for (auto _ : state) benchmark::DoNotOptimize(serializer.Save(progress, file, false));
  std::filesystem::remove(file);
  state.SetComplexityN(packs);
}
BENCHMARK(BM_SaveProgress)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

namespace {

// Many minimal packs ({"id":"pN"}): the parse, the catalogue merge and the progress merge of one
// downloaded release, each linear in the number of packs.
ReleaseModel MinimalPacks(int packs) {
  ReleaseModel release;
  auto patch = std::make_shared<PatchModel>();
  for (int p = 0; p < packs; ++p) {
    auto hog = std::make_shared<HogModel>();
    hog->id = "p" + std::to_string(p);
    patch->hogs.push_back(std::move(hog));
  }
  release.patches.push_back(std::move(patch));
  return release;
}

void BM_ParseMinimalPacks(benchmark::State& state) {
  const std::string text = platform::WriteRecord(MinimalPacks(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(platform::ParseRecord<ReleaseModel>(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseMinimalPacks)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same parse as the JSON downloader runs it, on a worker thread: CPU is what the frame thread
// spends (starting the job, polling, taking the record), wall time when the record is back. The
// body copy and freeing the previous record are not timed.
void BM_ParseMinimalPacksOnWorker(benchmark::State& state) {
  const std::string text = platform::WriteRecord(MinimalPacks(static_cast<int>(state.range(0))));
  std::optional<ReleaseModel> record;
  for (auto _ : state) {
    state.PauseTiming();
    record.reset();
    std::string body = text;  // the downloader hands over the body it received
    state.ResumeTiming();
    platform::RecordParse<ReleaseModel> parse(std::move(body));
    while (!parse.Done()) platform::WorkerJob::WaitForAny(0.005);
    record = parse.Take();
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_ParseMinimalPacksOnWorker)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_MergeMinimalPacksIntoCatalogue(benchmark::State& state) {
  const ReleaseModel release = MinimalPacks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AppModel app;
    app.MergeRelease(release);
    benchmark::DoNotOptimize(app.hogs.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeMinimalPacksIntoCatalogue)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_MergeMinimalPacksIntoProgress(benchmark::State& state) {
  const ReleaseModel release = MinimalPacks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ProgressModel progress;
    progress.MergePatch(release);
    benchmark::DoNotOptimize(progress.progressHogs.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeMinimalPacksIntoProgress)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
