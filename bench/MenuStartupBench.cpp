// Start-up of the game as a whole process: from exec to the first frame of "Menu" that takes a tap,
// against its floor measured in the same run: a small program with the same libraries started the
// same way that decodes and draws the pictures that frame draws (and, apart, the decoding alone).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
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

// A started program with its stdin and stdout as pipes; stderr goes to /dev/null.
struct Spawned {
  pid_t pid = 0;
  FILE* in = nullptr;   // its stdin
  FILE* out = nullptr;  // its stdout
  bool Start(const fs::path& exe, std::vector<std::string> args) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    args.insert(args.begin(), exe.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const bool started = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in = fdopen(toChild[1], "w");
    out = fdopen(fromChild[0], "r");
    return started;
  }
  void Send(const char* text) {
    std::fputs(text, in);
    std::fflush(in);
  }
  void Finish() {
    std::fclose(in);
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
  }
};

// The game with a built-in catalogue of `packs` scene packs (the built-in ones again and again under
// new ids): a copy of the game beside an assets folder that links to the real one's files but for
// the catalogue. Removed with the object.
struct GameWithPacks {
  fs::path dir;
  fs::path exe;
  explicit GameWithPacks(int packs) {
    const fs::path assets = platform::Resources::Root();
    dir = fs::temp_directory_path() / ("peeklet-packs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "assets");
    exe = dir / "bin" / "peeklet";
    fs::copy_file(fs::path(PEEKLET_BENCH_BINARY_DIR) / "peeklet", exe);
    for (const auto& e : fs::directory_iterator(assets))
      if (e.path().filename() != "data") fs::create_symlink(e.path(), dir / "assets" / e.path().filename());
    fs::create_directories(dir / "assets" / "data" / "patches");
    for (const auto& e : fs::directory_iterator(assets / "data"))
      if (e.path().filename() != "patches")
        fs::create_symlink(e.path(), dir / "assets" / "data" / e.path().filename());
    nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(assets / "data/patches/patches.json"));
    nlohmann::json& patch = catalogue["patches"][0];
    const nlohmann::json builtIn = patch["hogs"];
    patch["hogs"] = nlohmann::json::array();
    for (int i = 0; i < packs; ++i) {
      nlohmann::json hog = builtIn[static_cast<std::size_t>(i) % builtIn.size()];
      if (i >= static_cast<int>(builtIn.size()))
        hog["id"] = hog["id"].get<std::string>() + "_" + std::to_string(i);
      patch["hogs"].push_back(std::move(hog));
    }
    std::ofstream(dir / "assets/data/patches/patches.json") << catalogue.dump();
  }
  ~GameWithPacks() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

// One iteration: the built game started headless under automation with a fresh data folder; the
// time runs until it has answered a tap on the music switch and the frame that takes it. Files are
// in the page cache (a warm disk), the process and everything in it is cold. /0: the built-in
// catalogue; /500: 500 built-in scene packs.
void BM_MenuStartupProcess(benchmark::State& state) {
  std::optional<GameWithPacks> withPacks;
  if (state.range(0) > 0) withPacks.emplace(static_cast<int>(state.range(0)));
  const fs::path exe = withPacks ? withPacks->exe : fs::path(PEEKLET_BENCH_BINARY_DIR) / "peeklet";
  const fs::path data = fs::temp_directory_path() / ("peeklet-startup-" + std::to_string(::getpid()));
  bool accepted = true;
  for (auto _ : state) {
    fs::remove_all(data);
    Spawned game;
    const auto start = Clock::now();
    if (!game.Start(exe, {"--headless", "--automation", "--size", "1920x1080", "--data-dir", data.string(),
                          "--content-url", kNoServer}))
      return state.SkipWithError("cannot start the game");
    // the first frame starts the scene's controllers; a tap after it is taken by the next frame
    game.Send(
        "{\"cmd\":\"step\",\"frames\":1}\n{\"cmd\":\"tap\",\"path\":\"Canvas/BtnMusic\"}\n"
        "{\"cmd\":\"step\",\"frames\":1}\n");
    ReadLine(game.out);
    ReadLine(game.out);
    const std::string stepped = ReadLine(game.out);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    // the tap was taken: the switch shows music off
    game.Send("{\"cmd\":\"find\",\"path\":\"Canvas/BtnMusic\"}\n{\"cmd\":\"quit\"}\n");
    const std::string found = ReadLine(game.out);
    accepted = accepted && stepped.find("\"ok\":true") != std::string::npos &&
               found.find("icon_music_off") != std::string::npos;
    game.Finish();
  }
  fs::remove_all(data);
  if (!accepted) state.SkipWithError("the first frame did not take the tap");
}
BENCHMARK(BM_MenuStartupProcess)
    ->Arg(0)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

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

// The start-up's floor as a process: the small program with the game's libraries
// (floor/StartupFloor.cpp) started the same way, decoding and drawing those pictures once, timed
// from the spawn to its answer.
void BM_MenuStartupFloorProcess(benchmark::State& state) {
  const fs::path exe = fs::path(PEEKLET_BENCH_BINARY_DIR) / "peeklet-startup-floor";
  std::vector<std::string> pictures;  // those with a file (not drawn text or made pictures)
  for (const std::string& name : FirstFramePictures())
    if (platform::Resources::Resolve(name, {".png", ".jpg"})) pictures.push_back(name);
  if (pictures.empty()) return state.SkipWithError("no pictures found");
  std::string answer;
  for (auto _ : state) {
    Spawned floor;
    const auto start = Clock::now();
    if (!floor.Start(exe, pictures)) return state.SkipWithError("cannot start the floor program");
    floor.Send("{}\n");
    answer = ReadLine(floor.out);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    floor.Finish();
  }
  if (answer.find("\"drawn\":" + std::to_string(pictures.size())) == std::string::npos)
    state.SkipWithError(("the floor program did not draw every picture: " + answer).c_str());
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_MenuStartupFloorProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
