/*
 * Turns the command line into a running game: options are parsed and checked first, then the scene
 * is chosen, the application opened and the scene loaded. After that one of three modes drives the
 * frames: an automation session, a fixed headless run or the normal loop. The exit code is 2 for
 * bad options, scene or level, 1 when opening or the screenshot fails, and 0 otherwise.
 */
#include "app/AppMain.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/LevelChoice.h"
#include "app/OnScreenLog.h"
#include "app/Usage.h"
#include "app/automation/GameCommands.h"
#include "app/automation/LogRecorder.h"
#include "content/Settings.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/base/Log.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/ServiceArguments.h"
#include "platform/os/UrlOpenerCommands.h"
#include "platform/scene/World.h"
#include "scenes/DemoScenes.h"
#include "scenes/GameScenes.h"
#include "scenes/engine/BuildEngine.h"
#include "util/Texts.h"

namespace peeklet {

namespace {
// Accepts 0 to 1000000 and leaves out untouched on failure. The end check rejects trailing text
// such as "12x"; the empty check is needed because strtol reads "" as 0 with end already at the
// terminator.
bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

// Does not stop at a bad option: problems gather in errors and unrecognised arguments in unknown,
// so the caller can report them together.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine c;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    // Advances i past the value, so it may be called only once per option.
    auto value = [&]() -> std::string { return hasValue ? std::string(argv[++i]) : std::string(); };
    if (a == "-h" || a == "--help") {
      c.help = true;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--on-screen-log") {
      c.onScreenLog = true;
    } else if (a == "--scene" || a == "--frames" || a == "--dt" || a == "--size" || a == "--screenshot" ||
               a == "--pack" || a == "--game" || a == "--gameplay" || a == "--level" || a == "--language") {
      if (!hasValue) {
        c.errors.push_back(a + " needs a value");
        continue;
      }
      std::string v = value();
      if (a == "--scene") {
        c.scene = v;
      } else if (a == "--pack") {
        c.level.pack = v;
      } else if (a == "--game") {
        c.level.game = v;
      } else if (a == "--gameplay") {
        c.level.gameplay = v;
      } else if (a == "--level") {
        if (!ParseInt(v, c.level.level)) c.errors.push_back("bad --level " + v);
      } else if (a == "--frames") {
        if (!ParseInt(v, c.frames)) c.errors.push_back("bad --frames " + v);
      } else if (a == "--dt") {
        char* end = nullptr;
        float dt = std::strtof(v.c_str(), &end);
        // Written as a negation so that NaN, which fails both comparisons, is rejected too. An
        // empty value parses as 0 and fails here as well.
        if (*end != '\0' || !(dt > 0 && dt <= 1))
          c.errors.push_back("bad --dt " + v);
        else
          c.dt = dt;
      } else if (a == "--size") {
        auto x = v.find('x');
        int w = 0, h = 0;
        // "1280x720" splits at the first x into 1280 and 720; "1280x720x2" fails because "720x2"
        // is not a number. The locals keep a half-parsed size out of c.
        if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
            w < 16 || h < 16 || w > 8192 || h > 8192)
          c.errors.push_back("bad --size " + v + " (want WxH)");
        else {
          c.width = w;
          c.height = h;
        }
      } else if (a == "--language") {
        if (!Kibero::Texts::IsLanguage(v))
          c.errors.push_back("bad --language " + v + " (want en, es, fr or de)");
        else
          c.language = v;
      } else {
        c.screenshot = v;
      }
    } else {
      // An option and its value land here as separate entries, in their original order.
      c.unknown.push_back(a);
    }
  }
  return c;
}

int AppMain(int argc, char** argv) {
  CommandLine cmd = ParseCommandLine(argc, argv);
  // Checked before any error is reported, so help wins over bad options.
  if (cmd.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  platform::ServiceArguments services = platform::ApplyServiceArguments(cmd.unknown);
  cmd.errors.insert(cmd.errors.end(), services.errors.begin(), services.errors.end());
  auto contentErrors = Velgra::Hog::Settings::ApplyContentArguments(cmd.unknown);
  cmd.errors.insert(cmd.errors.end(), contentErrors.begin(), contentErrors.end());
  // Whatever is still in the list after the service and content parsers counts as an error.
  for (auto& a : cmd.unknown) cmd.errors.push_back("unknown option " + a);
  for (auto& e : cmd.errors) platform::Log::Error(e);
  if (!cmd.errors.empty()) return 2;
  Kibero::Texts::SetForcedLanguage(cmd.language);
  if (!cmd.headless && !platform::HasDisplay()) cmd.headless = true;

  // under automation the log is kept from the start, for the "log" and "monkey" commands
  std::optional<automation::LogRecorder> log;
  // Filled under the same flag that guards the automation branch below, which dereferences it.
  if (services.automation) log.emplace();
  platform::World world;
  scenes::RegisterDemoScenes(world);
  scenes::RegisterGameScenes(world);
  // Needs the scenes registered above; an explicit name is checked the same way as the default.
  if (cmd.scene.empty()) cmd.scene = scenes::StartScene(world);
  if (!world.HasScene(cmd.scene)) {
    platform::Log::Errorf("unknown scene '{}'", cmd.scene);
    return 2;
  }
  platform::Application app(world);
  if (!app.Open({cmd.headless, cmd.width, cmd.height, "Peeklet"})) return 1;
  if (cmd.scene == Velgra::Hog::Settings::SceneGame) {
    // a level needs its selection before the scene builds: the engine comes first
    auto* content = scenes::BuildEngine(world)->GetSystem<Velgra::Hog::HogSystem>(false);
    std::string error;
    // The null test comes first, as SelectLevel takes a reference; error stays empty in that case,
    // hence the separate message.
    if (!content || !SelectLevel(*content, cmd.level, error)) {
      platform::Log::Errorf("cannot start the level: {}", content ? error : "no content system");
      return 2;
    }
  }
  world.LoadSceneNow(cmd.scene);
  if (cmd.onScreenLog && !EnableOnScreenLog(true))
    platform::Log::Warningf("scene '{}' has no engine with an on-screen log", cmd.scene);

  if (services.automation) {
    // answers go to stdout, one per line; the log stays on stderr
    platform::AutomationSession session(app, cmd.dt);
    automation::AddGameCommands(session, *log, cmd.dt);
    platform::AddUrlOpenerCommands(session);
    AddOnScreenLogCommands(session);
    // Returns from here, so the frame count and screenshot options have no effect under
    // automation.
    session.Run(std::cin, std::cout);
    return 0;
  }

  if (cmd.headless) {
    // ParseInt refuses negatives, so a negative count means the option was not given. A headless
    // run must end by itself and then takes 60 frames; an explicit 0 steps none.
    app.StepFrames(cmd.frames < 0 ? 60 : cmd.frames, cmd.dt);
    platform::Log::Infof("ran {} frames headless on scene '{}'", cmd.frames < 0 ? 60 : cmd.frames,
                         world.ActiveScene().name);
  } else {
    app.Run(cmd.dt, cmd.frames);
  }
  // Saved after the run, so the picture shows the state the last frame left.
  if (!cmd.screenshot.empty() && !app.SaveScreenshot(cmd.screenshot)) return 1;
  return 0;
}

}  // namespace peeklet
