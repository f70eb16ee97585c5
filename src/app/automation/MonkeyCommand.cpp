/*
 * Drives the application from inside the command: each round taps one random point and steps the
 * frames that follow, so the answer is written only when the run is over. Errors are measured as
 * the growth of the recorder's total, which leaves those logged before the run out of the count.
 */
#include "app/automation/MonkeyCommand.h"

#include <random>
#include <string>

#include "app/automation/LogRecorder.h"
#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/scene/World.h"

namespace peeklet::automation {

namespace {
// Most frames one run may step (taps times frames between them).
constexpr long kMaxFrames = 1000000;
}  // namespace

void AddMonkeyCommand(platform::AutomationSession& session, const LogRecorder& log, float dt) {
  session.AddCommand(
      "monkey", [&log, dt](const platform::AutomationArgs& args, platform::OrderedJson& answer) {
        const int taps = args.Int("taps", 0, 100000);
        const int seed = args.Int("seed", 0, 2147483647, 1);
        const int frames = args.Int("frames", 1, 600, 5);
        // Checked before the first tap. At most the product is 60,000,000, which fits a 32-bit
        // long; 100000 taps pass with 5 frames (500,000) but not with 11 (1,100,000).
        if (static_cast<long>(taps) * frames > kMaxFrames)
          throw platform::AutomationError("taps times frames is more than " + std::to_string(kMaxFrames));

        platform::Application& app = args.App();
        const int errorsBefore = log.Errors();
        std::string firstError;
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < taps && !app.QuitRequested(); ++i) {
          const platform::Vec2 size = app.ScreenSize();
          // x and y are drawn in separate statements to fix their order. The points scale with the
          // screen, so a seed repeats them only at the same screen size.
          const float x = unit(random) * size.x;
          const float y = unit(random) * size.y;
          app.Tap({x, y});
          app.StepFrames(frames, dt);
          if (firstError.empty() && log.Errors() > errorsBefore) {
            for (const auto& line : log.Lines())
              if (line.level == platform::LogLevel::Error) firstError = line.text;  // the newest
            // Taps count from one here. The suffix also leaves firstError non-empty, so this block
            // runs at most once.
            firstError += " (after tap " + std::to_string(i + 1) + ")";
          }
        }
        answer["scene"] = app.GetWorld().ActiveScene().name;
        answer["frame"] = app.GetWorld().FrameCount();
        answer["errors"] = log.Errors() - errorsBefore;
        answer["firstError"] =
            firstError.empty() ? platform::OrderedJson(nullptr) : platform::OrderedJson(firstError);
      });
}

}  // namespace peeklet::automation
