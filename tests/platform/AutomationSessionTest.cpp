/*
 * Sends JSON command lines to an automation session on a headless 640 by 360 app and checks both
 * the answers and what they did to the scene. The fixture builds a small menu whose handlers count
 * clicks and drags, so a test can see that input really arrived. Ask passes one line to Handle and
 * parses the answer, while the last test gives Run a whole stream of lines. Bad input has to come
 * back as an answer with ok set to false and an error text, and the session goes on after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/automation/AutomationSession.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/image/ImageCodec.h"
#include "platform/input/PointerEventReceiver.h"
#include "platform/json/JsonText.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Both anchors sit at the parent's centre, so size is the real size of the box and pos is the
// offset of its centre. The menu thus covers the whole 640 by 360 screen, and a box at (100, 0) in
// it has its centre at x = 320 + 100 = 420.
GameObject* Box(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
  GameObject* go = parent->world().CreateObject(name, parent);
  auto* rt = AddRectTransform(go);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

class AutomationSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.RegisterScene("Test", [this](World& w) {
      GameObject* canvas = w.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      GameObject* menu = Box(canvas, "Menu", {0, 0}, {640, 360});
      GameObject* play = Box(menu, "BtnPlay", {-100, 0}, {120, 60});
      play->AddComponent<Image>()->SetColor(Color(0.2f, 0.6f, 0.3f, 1));
      title = Box(menu, "Title", {0, 120}, {300, 50})->AddComponent<Text>();
      title->SetText("Hello");
      auto* playReceiver = PointerEventReceiver::On(play);
      playReceiver->Listen(playReceiver->PointerClick, [this](const PointerEventData&) {
        ++clicks;
        title->SetText("played");
      });
      GameObject* knob = Box(menu, "Knob", {100, 0}, {40, 40});
      knob->AddComponent<Image>();
      auto* knobReceiver = PointerEventReceiver::On(knob);
      knobReceiver->Listen(knobReceiver->Drag, [this](const PointerEventData&) { ++drags; });
      // Inactive from the start, to check that a tap on it is refused while the tree still lists
      // it.
      Box(menu, "Hidden", {0, -100}, {50, 50})->SetActive(false);
    });
    world.LoadSceneNow("Test");
    ASSERT_TRUE(app.Open({.headless = true, .width = 640, .height = 360}));
  }

  // Bad commands must get well-formed JSON back too, so a reply that does not parse fails the test
  // and names the line that caused it.
  Json Ask(const std::string& line) {
    auto answer = ParseJson(session.Handle(line));
    EXPECT_TRUE(answer) << line;
    return answer ? *answer : Json();
  }

  // The order of these members matters: app takes world and session takes app, so each is built
  // after the one it refers to and destroyed before it.
  World world;
  Application app{world};
  AutomationSession session{app};
  Text* title = nullptr;
  int clicks = 0, drags = 0;
};

TEST_F(AutomationSessionTest, DrivesASceneByPathAndScreenPoint) {
  EXPECT_EQ(Ask(R"({"cmd":"scene"})")["scene"], "Test");
  Json found = Ask(R"({"cmd":"find","path":"Canvas/Menu/BtnPlay","id":7})");
  EXPECT_EQ(found["ok"], true);
  // The id of a request comes back in its answer, so a caller can match the two.
  EXPECT_EQ(found["id"], 7);
  EXPECT_EQ(found["found"], true);
  EXPECT_EQ(found["object"]["active"], true);
  ASSERT_TRUE(found["object"]["rect"].is_object());
  EXPECT_FLOAT_EQ(found["object"]["rect"]["width"].get<float>(), 120);
  // centre of the button: 320 - 100, 180
  EXPECT_FLOAT_EQ(found["object"]["rect"]["x"].get<float>() + 60, 220);
  // x and y give a corner of the rect, so half the size leads to the centre: 160 + 60 = 220 and
  // 150 + 30 = 180.
  EXPECT_FLOAT_EQ(found["object"]["rect"]["y"].get<float>() + 30, 180);

  Json tap = Ask(R"({"cmd":"tap","path":"Canvas/Menu/BtnPlay"})");
  EXPECT_EQ(tap["ok"], true) << tap.dump();
  // A tap by path answers with the screen point it used, the centre of the object.
  EXPECT_FLOAT_EQ(tap["x"].get<float>(), 220);
  Json step = Ask(R"({"cmd":"step","frames":3,"dt":0.02})");
  EXPECT_EQ(step["ok"], true);
  // One tap is one click, and it stays one after three further frames.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Canvas/Menu/Title"})")["object"]["text"], "played");

  EXPECT_EQ(Ask(R"({"cmd":"tap","x":5,"y":5})")["ok"], true);  // empty corner: nothing clicked
  EXPECT_EQ(Ask(R"({"cmd":"tap","x":220,"y":180})")["ok"], true);
  EXPECT_EQ(clicks, 2);

  // Either end of a drag can be a path or a point. The knob's centre is at (420, 180), so this
  // pulls it 100 to the right in 6 frames.
  EXPECT_EQ(Ask(R"({"cmd":"drag","from":"Canvas/Menu/Knob","to":[520,180],"frames":6})")["ok"], true);
  EXPECT_GT(drags, 0);

  Json tree = Ask(R"({"cmd":"tree"})");
  EXPECT_EQ(tree["scene"], "Test");
  const Json* canvas = nullptr;
  for (auto& r : tree["roots"])
    if (r["name"] == "Canvas") canvas = &r;
  ASSERT_TRUE(canvas);
  const Json& menu = (*canvas)["children"][0];
  EXPECT_EQ(menu["name"], "Menu");
  // Children come in the order they were created: BtnPlay, Title, Knob, Hidden. The indexes below
  // rely on this.
  ASSERT_EQ(menu["children"].size(), 4u);
  EXPECT_EQ(menu["children"][1]["text"], "played");
  EXPECT_EQ(menu["children"][3]["name"], "Hidden");
  EXPECT_EQ(menu["children"][3]["active"], false);
}

TEST_F(AutomationSessionTest, BadCommandsGetErrorAnswers) {
  // The lines fail at different stages: not a JSON object, no command or an unknown one, a target
  // that is missing or inactive, a value of the wrong type or out of range, and a scene or file
  // that cannot be reached.
  const char* lines[] = {
      "{",
      "[1,2]",
      R"({"frames":3})",
      R"({"cmd":"fly"})",
      R"({"cmd":"tap","path":"Canvas/Nope"})",
      R"({"cmd":"tap","path":"Canvas/Menu/Hidden"})",
      R"({"cmd":"tap","x":"left","y":3})",
      R"({"cmd":"tap"})",
      R"({"cmd":"step","frames":"many"})",
      R"({"cmd":"step","frames":-1})",
      R"({"cmd":"step","dt":5})",
      R"({"cmd":"drag","from":[1],"to":[2,2]})",
      R"({"cmd":"find"})",
      R"({"cmd":"load","scene":"Nowhere"})",
      R"({"cmd":"screenshot"})",
      R"({"cmd":"screenshot","file":"/no/such/dir/x.png"})",
  };
  for (const char* line : lines) {
    Json a = Ask(line);
    EXPECT_EQ(a["ok"], false) << line;
    EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty()) << line;
  }
  // For find, a path that leads nowhere is a result with found set to false; for tap, the same
  // path is an error.
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Canvas/Nope"})")["found"], false);
  EXPECT_FALSE(session.QuitRequested());
}

// Reads one command from the fixtures and cuts line ends off its tail, so Handle gets the bare
// line as Run would pass it.
std::string ReadFixture(const char* name) {
  std::ifstream in(fs::path(PEEKLET_SOURCE_DIR) / "tests/platform/fixtures" / name, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Arguments that once hung the game or were answered ok with nonsense: each is refused at once and
// runs no frame.
TEST_F(AutomationSessionTest, HostileArgumentsAreRefusedWithoutRunningFrames) {
  // Several values would go wrong if simply converted: 1e39 is too large for a float and 1e400 for
  // a double, and 0.9 cut to a whole number would be 0 frames. The last two lines test deep
  // nesting, with 100 open brackets, and sheer length, with a path of 70 KB.
  const std::string lines[] = {
      ReadFixture("automation-drag-dt-1e8.txt"),
      R"({"cmd":"tap","x":1e39,"y":0})",
      R"({"cmd":"tap","x":10,"y":-1e7})",
      R"({"cmd":"tap","x":true,"y":0})",
      R"({"cmd":"step","frames":0.9})",
      R"({"cmd":"step","frames":1e300})",
      R"({"cmd":"step","frames":200000})",
      R"({"cmd":"step","dt":-0.01})",
      R"({"cmd":"step","dt":1e400})",
      R"({"cmd":"drag","from":[0,0],"to":[10,10],"frames":0.5})",
      R"({"cmd":"drag","from":[0,0],"to":[10,10],"frames":0})",
      R"({"cmd":"drag","from":[1e39,0],"to":[10,10]})",
      R"({"cmd":"drag","from":[0,0],"to":[10,"x"]})",
      R"({"cmd":"find","path":123})",
      R"({"cmd":"load","scene":["Test"]})",
      std::string(R"({"cmd":"step","x":)") + std::string(100, '[') + std::string(100, ']') + "}",
      R"({"cmd":"find","path":")" + std::string(70 * 1024, 'a') + R"("})",
  };
  for (const std::string& line : lines) {
    // The trace is cut to 120 characters because one of the lines is over 70 KB long.
    SCOPED_TRACE(line.substr(0, 120));
    // An unchanged frame count shows that the arguments were refused before anything was
    // simulated.
    const auto frame = world.FrameCount();
    const auto start = std::chrono::steady_clock::now();
    Json a = Ask(line);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // bounds a hang
    EXPECT_EQ(a["ok"], false);
    EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty());
    EXPECT_EQ(world.FrameCount(), frame);
  }
  // the edges of the ranges are accepted
  EXPECT_EQ(Ask(R"({"cmd":"step","frames":2.0,"dt":1})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"tap","x":1e6,"y":-1e6})")["ok"], true);
}

TEST_F(AutomationSessionTest, DrawCommandRasterisesOneFrameInEvery) {
  // headless frames only build draw lists until told to draw
  ASSERT_NE(app.Backend(), nullptr);
  struct Case {
    int every, frames, drawn;
  };
  // With every = n, each nth frame is drawn: 12 frames give 12 / 4 = 3, and 12 / 5 = 2 with two
  // frames left over. 0 draws none, and the last row shows that it also turns drawing off again.
  const Case cases[] = {{0, 12, 0}, {1, 12, 12}, {4, 12, 3}, {5, 12, 2}, {0, 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Ask(R"({"cmd":"draw","every":)" + std::to_string(c.every) + "}")["every"], c.every);
    int drawn = 0;
    for (int i = 0; i < c.frames; ++i) {
      // Frames are stepped one at a time and a rise in the counter counts once, so the number of
      // draw calls within a frame does not matter.
      const auto before = app.Backend()->DrawCalls();
      Ask(R"({"cmd":"step","frames":1})");
      if (app.Backend()->DrawCalls() > before) ++drawn;
    }
    EXPECT_EQ(drawn, c.drawn) << "every " << c.every;
  }
  EXPECT_EQ(Ask(R"({"cmd":"draw","every":-1})")["ok"], false);
  EXPECT_EQ(Ask(R"({"cmd":"draw"})")["ok"], false);
}

TEST_F(AutomationSessionTest, ModulesAddCommandsWithCheckedArguments) {
  session.AddCommand("select", [](const AutomationArgs& args, OrderedJson& answer) {
    // Int has no default here, so a missing level is an error, and 0 to 9 are its limits. The mode
    // and fail arguments have defaults and may be left out.
    answer["level"] = args.Int("level", 0, 9);
    answer["mode"] = args.String("mode", "word");
    if (args.Bool("fail", false)) throw AutomationError("failed on request");
  });
  EXPECT_TRUE(session.HasCommand("select"));
  // The answer is compared as text: ok, cmd and id come first, then the handler's fields in the
  // order it set them.
  EXPECT_EQ(session.Handle(R"({"cmd":"select","level":3,"id":"a"})"),
            R"({"ok":true,"cmd":"select","id":"a","level":3,"mode":"word"})");
  // The handler had already set level and mode when it threw, and neither shows up in the failed
  // answer.
  EXPECT_EQ(session.Handle(R"({"cmd":"select","level":3,"fail":true})"),
            R"({"ok":false,"cmd":"select","error":"failed on request"})");
  // In turn: level missing, not whole, above 9, then a number given for a text and for a flag. 1
  // does not pass as true.
  for (const char* bad :
       {R"({"cmd":"select"})", R"({"cmd":"select","level":2.5})", R"({"cmd":"select","level":10})",
        R"({"cmd":"select","level":1,"mode":7})", R"({"cmd":"select","level":1,"fail":1})"}) {
    Json a = Ask(bad);
    EXPECT_EQ(a["ok"], false) << bad;
    EXPECT_NE(a["error"].get<std::string>().find('"'), std::string::npos) << bad;  // names the argument
  }
  // A command without a name or a handler is a mistake in the program, so it ends the process
  // instead of giving an error answer. The death check runs in a child process, so this session is
  // untouched.
  EXPECT_DEATH(session.AddCommand("", [](const AutomationArgs&, OrderedJson&) {}), "a name and a handler");
  EXPECT_DEATH(session.AddCommand("nothing", {}), "a name and a handler");
  // a handler that fails in another way is answered too
  session.AddCommand("boom", [](const AutomationArgs&, OrderedJson&) { throw 42; });
  // An int is no std::exception, so only a handler for everything can catch it.
  EXPECT_EQ(Ask(R"({"cmd":"boom"})")["ok"], false);
}

TEST_F(AutomationSessionTest, RunsALineSessionWithScreenshotAndQuit) {
  peeklet::test::TempFolder temp("peeklet-automation-shot");
  fs::path shot = temp.Path() / "shot.png";
  std::istringstream in(
      "{\"cmd\":\"step\",\"frames\":2}\n\n"
      "not json\n"
      "{\"cmd\":\"screenshot\",\"file\":\"" +
      shot.string() +
      "\"}\n"
      "{\"cmd\":\"quit\"}\n"
      "{\"cmd\":\"step\"}\n");
  std::ostringstream out;
  // One line, "not json", fails, and Run returns 1; the lines after it are still carried out.
  EXPECT_EQ(session.Run(in, out), 1);
  EXPECT_TRUE(session.QuitRequested());
  std::istringstream answers(out.str());
  std::vector<std::string> lines;
  for (std::string l; std::getline(answers, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);  // the blank line is skipped, nothing after quit runs
  // Only the start is compared, which leaves room for further fields in the answer to step.
  EXPECT_EQ(lines[0].rfind(R"({"ok":true,"cmd":"step")", 0), 0u) << lines[0];
  EXPECT_EQ(lines[3], R"({"ok":true,"cmd":"quit"})");
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream f(shot, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto picture = DecodePicture(bytes);
  ASSERT_TRUE(picture);
  // No draw command was sent, yet the screenshot holds a picture that decodes at the full size of
  // the screen.
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 360);
  fs::remove(shot);
}

}  // namespace
