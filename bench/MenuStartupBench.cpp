// Start-up of the game as a whole process: from exec to the first frame of "Menu" that takes a tap,
// against the floor of that frame: decoding the pictures it draws, measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// No content server: the start-up does not wait for one, and nothing is downloaded.
constexpr const char* kNoServer = "http://127.0.0.1:9";

std::string ReadLine(FILE* f) {
  std::string line;
  for (int c; (c = std::fgetc(f)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

// One iteration: the built game started headless under automation with a fresh data folder; the
// time runs until it has answered a tap on the music switch and the frame that takes it. Files are
// in the page cache (a warm disk), the process and everything in it is cold.
void BM_MenuStartupProcess(benchmark::State& state) {
  const fs::path exe = fs::path(PEEKLET_BENCH_BINARY_DIR) / "peeklet";
  const fs::path data = fs::temp_directory_path() / ("peeklet-startup-" + std::to_string(::getpid()));
  bool accepted = true;
  for (auto _ : state) {
    fs::remove_all(data);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {exe.string(), "--headless",  "--automation",  "--size", "1920x1080",
                                     "--data-dir", data.string(), "--content-url", kNoServer};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      return state.SkipWithError("cannot start the game");
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    FILE* toGame = fdopen(in[1], "w");
    FILE* fromGame = fdopen(out[0], "r");
    // the first frame starts the scene's controllers; a tap after it is taken by the next frame
    std::fputs(
        "{\"cmd\":\"step\",\"frames\":1}\n{\"cmd\":\"tap\",\"path\":\"Canvas/BtnMusic\"}\n"
        "{\"cmd\":\"step\",\"frames\":1}\n",
        toGame);
    std::fflush(toGame);
    ReadLine(fromGame);
    ReadLine(fromGame);
    const std::string stepped = ReadLine(fromGame);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    // the tap was taken: the switch shows music off
    std::fputs("{\"cmd\":\"find\",\"path\":\"Canvas/BtnMusic\"}\n{\"cmd\":\"quit\"}\n", toGame);
    std::fflush(toGame);
    const std::string found = ReadLine(fromGame);
    accepted = accepted && stepped.find("\"ok\":true") != std::string::npos &&
               found.find("icon_music_off") != std::string::npos;
    std::fclose(toGame);
    std::fclose(fromGame);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  fs::remove_all(data);
  if (!accepted) state.SkipWithError("the first frame did not take the tap");
}
BENCHMARK(BM_MenuStartupProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The pictures the first frame of "Menu" draws, by resource name (collected from its draw list).
std::vector<std::string> FirstFramePictures() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::set<std::string> names;
  platform::World world;
  platform::Application app(world);
  scenes::RegisterGameScenes(world);
  if (!app.Open({.headless = true, .width = 1920, .height = 1080})) return {};
  platform::TextureCache::Clear();
  world.LoadSceneNow("Menu");
  app.Frame(1.0f / 60);
  for (const auto& item : app.LastDrawList().items)
    if (item.texture && !item.texture->Name().empty()) names.insert(item.texture->Name());
  app.Close();
  return {names.begin(), names.end()};
}

// The floor: decoding those pictures from their files' bytes (read before the clock starts).
void BM_MenuFirstFrameDecodeFloor(benchmark::State& state) {
  std::vector<std::vector<unsigned char>> files;
  for (const std::string& name : FirstFramePictures())
    if (auto bytes = platform::Resources::LoadBytes(name, {".png", ".jpg"}))
      files.push_back(std::move(*bytes));
  if (files.empty()) return state.SkipWithError("no pictures found");
  for (auto _ : state) {
    for (const auto& bytes : files) benchmark::DoNotOptimize(platform::DecodePicture(bytes));
  }
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_MenuFirstFrameDecodeFloor)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
