/*
 * Answers JSON command lines by looking up the command's name in a table of handlers and running
 * the handler against the Application. Handle parses one line and turns what the handler filled
 * in, or the error it threw, into one answer line; ReadLines repeats this over a stream until quit
 * or the end of input. The constructor registers the built-in commands through the public
 * AddCommand, so a later registration under the same name replaces them. Commands run to their end
 * before they are answered, including the frames of step and drag.
 */
#include "platform/automation/AutomationSession.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "platform/app/Application.h"
#include "platform/base/Check.h"
#include "platform/gui/Image.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/json/JsonText.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr std::size_t kMaxLineBytes = 64 * 1024;

// Screen figures to a hundredth of a pixel, so answers stay short and readable.
double Px(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

OrderedJson RectJson(const Rect& r) {
  return OrderedJson{{"x", Px(r.x)}, {"y", Px(r.y)}, {"width", Px(r.width)}, {"height", Px(r.height)}};
}

// The centre of the screen rectangle of the active object at path.
Vec2 CentreOf(Application& app, const std::string& path) {
  GameObject* obj = app.GetWorld().Find(path);
  if (!obj) throw AutomationError("no object at \"" + path + "\"");
  // A tap at the place of an inactive object could land on something else, so this is an error.
  if (!obj->ActiveInHierarchy()) throw AutomationError("\"" + path + "\" is not active");
  auto rect = app.ScreenRectOf(obj);
  if (!rect) throw AutomationError("\"" + path + "\" has no screen rectangle");
  return rect->Center();
}

// A drag end: [x, y] or a scene path.
Vec2 EndPoint(const AutomationArgs& args, const char* key) {
  // Anything but a string, a missing key included, goes to Pair, which throws when it is not a
  // valid point.
  auto it = args.Raw().find(key);
  if (it != args.Raw().end() && it->is_string()) return CentreOf(args.App(), args.String(key));
  return args.Pair(key);
}

// A tap point: "path", or "x" and "y".
Vec2 TapPoint(const AutomationArgs& args) {
  // A path wins over coordinates given beside it. With only one of x and y present, Number throws
  // for the absent one.
  if (args.Has("path")) return CentreOf(args.App(), args.String("path"));
  if (!args.Has("x") && !args.Has("y")) throw AutomationError("give a \"path\" or \"x\" and \"y\"");
  const double m = AutomationArgs::kMaxCoordinate;
  return {args.Number("x", -m, m), args.Number("y", -m, m)};
}

}  // namespace

AutomationSession::AutomationSession(Application& app, float defaultDt) : m_app(app), m_defaultDt(defaultDt) {
  // step and drag fall back on this value when a command has no dt, so it is held to their range:
  // 2.0 or NaN becomes 1/60.
  if (!(std::isfinite(m_defaultDt) && m_defaultDt >= 0 && m_defaultDt <= kMaxDt)) m_defaultDt = 1.0f / 60.0f;
  AddBuiltInCommands();
}

void AutomationSession::AddCommand(std::string name, CommandHandler handler) {
  if (!PEEKLET_CHECK(!name.empty() && handler, "AutomationSession::AddCommand(\"" + name + "\")",
                     "a command needs a name and a handler; pass both"))
    return;
  m_commands[std::move(name)] = std::move(handler);
}

int AutomationSession::ReadLines(std::istream& in, std::ostream& out) {
  int errors = 0;
  std::string line;
  // The quit handler sets m_quit inside Handle, so the answer to quit is still written before the
  // loop ends.
  while (!m_quit && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string answer = Handle(line);
    // The prefix test relies on Handle putting "ok" first and writing no spaces. Changing either
    // would stop errors from being counted.
    if (answer.rfind("{\"ok\":false", 0) == 0) ++errors;
    // Flushed per answer, as a client may wait for it before sending its next command.
    out << answer << '\n' << std::flush;
  }
  return errors;
}

std::string AutomationSession::Handle(std::string_view line) {
  OrderedJson answer;
  std::string error;
  auto doc = ParseJson(line, &error, {.maxBytes = kMaxLineBytes, .maxDepth = 16});
  if (!doc) {
    answer = {{"ok", false}, {"error", "malformed command: " + error}};
  } else if (!doc->is_object() || !doc->contains("cmd") || !(*doc)["cmd"].is_string()) {
    answer = {{"ok", false}, {"error", "a command is an object with a \"cmd\" string"}};
  } else {
    const Json& cmd = *doc;
    // Refers into doc, which lives until the answer has been built.
    const std::string& name = cmd["cmd"].get_ref<const std::string&>();
    OrderedJson body = {{"ok", true}};
    try {
      auto it = m_commands.find(name);
      if (it == m_commands.end()) throw AutomationError("unknown command \"" + name + "\"");
      it->second(AutomationArgs(m_app, cmd), body);
    } catch (const AutomationError& e) {
      // The body is replaced as a whole, so fields a handler filled in before throwing do not
      // reach the answer.
      body = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
      body = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
    } catch (...) {
      body = {{"ok", false}, {"error", "command failed"}};
    }
    // A tap at 640, 360 with id 7 is answered {"ok":true,"cmd":"tap","id":7,"x":640.0,"y":360.0}.
    // A handler that sets "cmd" or "id" itself overrides the echoed value.
    answer = {{"ok", body["ok"]}, {"cmd", name}};
    if (cmd.contains("id")) answer["id"] = OrderedJson(cmd["id"]);
    answer.update(body);  // keeps the head's key order, adds the rest
  }
  // Invalid UTF-8, say in an object's name, is written as the replacement character; by default
  // dump would throw here, outside the try block.
  return answer.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

void AutomationSession::AddBuiltInCommands() {
  AddCommand("step", [this](const AutomationArgs& args, OrderedJson& a) {
    const int frames = args.Int("frames", 0, kMaxFramesPerCommand, 1);
    const float dt = args.Number("dt", 0, kMaxDt, m_defaultDt);
    if (m_drawEvery == 0 || m_app.DrawsEveryFrame()) {
      m_app.StepFrames(frames, dt);
    } else {
      for (int i = 0; i < frames && !m_app.QuitRequested(); ++i) {
        m_app.StepFrames(1, dt);
        // The count carries over between step commands: with "every" at 4, two steps of 3 frames
        // draw once, on the first frame of the second step, and leave the count at 2.
        if (++m_framesSinceDraw >= m_drawEvery) {
          m_framesSinceDraw = 0;
          m_app.Render();
        }
      }
    }
    a["frame"] = m_app.GetWorld().FrameCount();
    a["scene"] = m_app.GetWorld().ActiveScene().name;
  });
  AddCommand("tap", [this](const AutomationArgs& args, OrderedJson& a) {
    const Vec2 p = TapPoint(args);
    m_app.Tap(p);
    // Echoes the point used, which tells the client where a path resolved to.
    a["x"] = Px(p.x);
    a["y"] = Px(p.y);
  });
  AddCommand("drag", [this](const AutomationArgs& args, OrderedJson&) {
    if (!args.Has("from") || !args.Has("to")) throw AutomationError("a drag needs \"from\" and \"to\"");
    // Both ends are resolved before the first frame, so an object that moves during the drag is
    // not followed.
    const Vec2 from = EndPoint(args, "from");
    const Vec2 to = EndPoint(args, "to");
    const int frames = args.Int("frames", 1, kMaxFramesPerCommand, 10);
    const float dt = args.Number("dt", 0, kMaxDt, m_defaultDt);
    m_app.Drag(from, to, frames, dt);
  });
  AddCommand("find", [this](const AutomationArgs& args, OrderedJson& a) {
    GameObject* obj = m_app.GetWorld().Find(args.String("path"));
    // An absent object is a normal answer here, with found false, unlike in tap and drag.
    a["found"] = obj != nullptr;
    if (obj) a["object"] = Describe(obj, false);
  });
  AddCommand("tree", [this](const AutomationArgs&, OrderedJson& a) {
    a["scene"] = m_app.GetWorld().ActiveScene().name;
    OrderedJson roots = OrderedJson::array();
    for (GameObject* r : m_app.GetWorld().Roots()) roots.push_back(Describe(r, true));
    a["roots"] = std::move(roots);
  });
  AddCommand("scene", [this](const AutomationArgs&, OrderedJson& a) {
    a["scene"] = m_app.GetWorld().ActiveScene().name;
  });
  AddCommand("load", [this](const AutomationArgs& args, OrderedJson&) {
    const std::string scene = args.String("scene");
    if (!m_app.GetWorld().LoadScene(scene)) throw AutomationError("no scene named \"" + scene + "\"");
  });
  AddCommand("screenshot", [this](const AutomationArgs& args, OrderedJson& a) {
    const std::string file = args.String("file");
    if (!m_app.SaveScreenshot(file)) throw AutomationError("cannot write the screenshot to \"" + file + "\"");
    a["file"] = file;
  });
  AddCommand("draw", [this](const AutomationArgs& args, OrderedJson& a) {
    m_drawEvery = args.Int("every", 0, kMaxFramesPerCommand);
    // Restarts the count, so the next drawn frame comes after a full new interval.
    m_framesSinceDraw = 0;
    a["every"] = m_drawEvery;
  });
  AddCommand("quit", [this](const AutomationArgs&, OrderedJson&) {
    // Two flags are needed: m_quit ends the reading of commands, RequestQuit ends the
    // application's frame loops.
    m_quit = true;
    m_app.RequestQuit();
  });
}

OrderedJson AutomationSession::Describe(const GameObject* obj, bool withChildren) const {
  OrderedJson o;
  o["name"] = obj->Name();
  o["active"] = obj->ActiveInHierarchy();
  o["activeSelf"] = obj->ActiveSelf();
  auto rect = m_app.ScreenRectOf(obj);
  o["rect"] = rect ? RectJson(*rect) : OrderedJson(nullptr);
  if (auto* text = obj->GetComponent<Text>()) o["text"] = text->GetText();
  // Stays null when the object has neither an Image nor a SpriteRenderer, and the "sprite" key is
  // then left out. A component without a sprite gives "sprite":null instead. An Image takes
  // precedence when both exist.
  const SpritePtr* sprite = nullptr;
  if (auto* image = obj->GetComponent<Image>())
    sprite = &image->GetSprite();
  else if (auto* sr = obj->GetComponent<SpriteRenderer>())
    sprite = &sr->GetSprite();
  if (sprite) o["sprite"] = *sprite ? OrderedJson((*sprite)->Name()) : OrderedJson(nullptr);
  if (withChildren) {
    OrderedJson children = OrderedJson::array();
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) children.push_back(Describe(obj->Child(i), true));
    o["children"] = std::move(children);
  }
  return o;
}

}  // namespace platform
