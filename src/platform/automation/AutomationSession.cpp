#include "platform/automation/AutomationSession.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/gui/Image.h"
#include "platform/gui/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/json/JsonText.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// A command whose arguments are wrong: answered with its message.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int kMaxFramesPerCommand = 100000;
constexpr std::size_t kMaxLineBytes = 64 * 1024;

OrderedJson Ok() { return OrderedJson{{"ok", true}}; }

float Number(const OrderedJson& cmd, const char* key, float fallback) {
  auto it = cmd.find(key);
  if (it == cmd.end()) return fallback;
  if (!it->is_number()) throw CommandError(std::string("\"") + key + "\" must be a number");
  return it->get<float>();
}

int Frames(const OrderedJson& cmd, int fallback) {
  float f = Number(cmd, "frames", static_cast<float>(fallback));
  if (f < 0 || f > kMaxFramesPerCommand) throw CommandError("\"frames\" must be between 0 and 100000");
  return static_cast<int>(f);
}

std::string String(const OrderedJson& cmd, const char* key) {
  auto it = cmd.find(key);
  if (it == cmd.end() || !it->is_string()) throw CommandError(std::string("\"") + key + "\" must be a string");
  return it->get<std::string>();
}

// Screen figures to a hundredth of a pixel, so answers stay short and readable.
double Px(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

OrderedJson RectJson(const Rect& r) {
  return OrderedJson{{"x", Px(r.x)}, {"y", Px(r.y)}, {"width", Px(r.width)}, {"height", Px(r.height)}};
}

}  // namespace

AutomationSession::AutomationSession(Application& app, float defaultDt) : m_app(app), m_defaultDt(defaultDt) {}

std::string AutomationSession::Handle(std::string_view line) {
  OrderedJson answer;
  OrderedJson cmd;
  std::string error;
  auto doc = ParseJson(line, &error, {.maxBytes = kMaxLineBytes, .maxDepth = 16});
  if (!doc) {
    answer = {{"ok", false}, {"error", "malformed command: " + error}};
  } else if (!doc->is_object() || !doc->contains("cmd") || !(*doc)["cmd"].is_string()) {
    answer = {{"ok", false}, {"error", "a command is an object with a \"cmd\" string"}};
  } else {
    cmd = std::move(*doc);
    try {
      answer = Dispatch(cmd);
    } catch (const CommandError& e) {
      answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
      answer = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
    }
    OrderedJson head = {{"ok", answer["ok"]}, {"cmd", cmd["cmd"]}};
    if (cmd.contains("id")) head["id"] = cmd["id"];
    head.update(answer);  // keeps head's key order, adds the rest
    answer = std::move(head);
  }
  return answer.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

int AutomationSession::Run(std::istream& in, std::ostream& out) {
  int errors = 0;
  std::string line;
  while (!m_quit && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string answer = Handle(line);
    if (answer.rfind("{\"ok\":false", 0) == 0) ++errors;
    out << answer << '\n' << std::flush;
  }
  return errors;
}

OrderedJson AutomationSession::Dispatch(const OrderedJson& cmd) {
  const std::string name = cmd["cmd"].get<std::string>();
  if (name == "step") return Step(cmd);
  if (name == "tap") return Tap(cmd);
  if (name == "drag") return Drag(cmd);
  if (name == "find") return Find(cmd);
  if (name == "tree") return Tree();
  World& world = m_app.GetWorld();
  if (name == "scene") {
    OrderedJson a = Ok();
    a["scene"] = world.ActiveScene().name;
    return a;
  }
  if (name == "load") {
    std::string scene = String(cmd, "scene");
    if (!world.LoadScene(scene)) throw CommandError("no scene named \"" + scene + "\"");
    return Ok();
  }
  if (name == "screenshot") {
    std::string file = String(cmd, "file");
    if (!m_app.SaveScreenshot(file)) throw CommandError("cannot write the screenshot to \"" + file + "\"");
    OrderedJson a = Ok();
    a["file"] = file;
    return a;
  }
  if (name == "quit") {
    m_quit = true;
    m_app.RequestQuit();
    return Ok();
  }
  throw CommandError("unknown command \"" + name + "\"");
}

OrderedJson AutomationSession::Step(const OrderedJson& cmd) {
  int frames = Frames(cmd, 1);
  float dt = Number(cmd, "dt", m_defaultDt);
  if (!(dt >= 0 && dt <= 1)) throw CommandError("\"dt\" must be between 0 and 1");
  m_app.StepFrames(frames, dt);
  OrderedJson a = Ok();
  a["frame"] = m_app.GetWorld().FrameCount();
  a["scene"] = m_app.GetWorld().ActiveScene().name;
  return a;
}

namespace {

// A screen point from "x"/"y", from a two-number array, or from the centre of an object's
// screen rectangle ("path").
Vec2 PointOf(Application& app, const OrderedJson& cmd, const char* arrayKey, const char* pathKey) {
  if (arrayKey && cmd.contains(arrayKey)) {
    const OrderedJson& p = cmd[arrayKey];
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) return {p[0].get<float>(), p[1].get<float>()};
    if (p.is_string()) {
      OrderedJson sub = {{"path", p}};
      return PointOf(app, sub, nullptr, "path");
    }
    throw CommandError(std::string("\"") + arrayKey + "\" must be [x, y] or a scene path");
  }
  if (cmd.contains(pathKey)) {
    std::string path = String(cmd, pathKey);
    GameObject* obj = app.GetWorld().Find(path);
    if (!obj) throw CommandError("no object at \"" + path + "\"");
    if (!obj->ActiveInHierarchy()) throw CommandError("\"" + path + "\" is not active");
    auto rect = app.ScreenRectOf(obj);
    if (!rect) throw CommandError("\"" + path + "\" has no screen rectangle");
    return rect->Center();
  }
  if (cmd.contains("x") || cmd.contains("y")) {
    auto x = cmd.find("x"), y = cmd.find("y");
    if (x == cmd.end() || y == cmd.end() || !x->is_number() || !y->is_number())
      throw CommandError("\"x\" and \"y\" must both be numbers");
    return {x->get<float>(), y->get<float>()};
  }
  throw CommandError("give a \"path\" or \"x\" and \"y\"");
}

}  // namespace

OrderedJson AutomationSession::Tap(const OrderedJson& cmd) {
  Vec2 p = PointOf(m_app, cmd, nullptr, "path");
  m_app.Tap(p);
  OrderedJson a = Ok();
  a["x"] = Px(p.x);
  a["y"] = Px(p.y);
  return a;
}

OrderedJson AutomationSession::Drag(const OrderedJson& cmd) {
  if (!cmd.contains("from") || !cmd.contains("to")) throw CommandError("a drag needs \"from\" and \"to\"");
  Vec2 from = PointOf(m_app, cmd, "from", "from");
  Vec2 to = PointOf(m_app, cmd, "to", "to");
  int frames = Frames(cmd, 10);
  if (frames < 1) throw CommandError("\"frames\" must be at least 1");
  m_app.Drag(from, to, frames, Number(cmd, "dt", m_defaultDt));
  return Ok();
}

OrderedJson AutomationSession::Find(const OrderedJson& cmd) {
  std::string path = String(cmd, "path");
  GameObject* obj = m_app.GetWorld().Find(path);
  OrderedJson a = Ok();
  a["found"] = obj != nullptr;
  if (obj) a["object"] = Describe(obj, false);
  return a;
}

OrderedJson AutomationSession::Tree() {
  OrderedJson a = Ok();
  a["scene"] = m_app.GetWorld().ActiveScene().name;
  OrderedJson roots = OrderedJson::array();
  for (GameObject* r : m_app.GetWorld().Roots()) roots.push_back(Describe(r, true));
  a["roots"] = std::move(roots);
  return a;
}

OrderedJson AutomationSession::Describe(const GameObject* obj, bool withChildren) const {
  OrderedJson o;
  o["name"] = obj->Name();
  o["active"] = obj->ActiveInHierarchy();
  o["activeSelf"] = obj->ActiveSelf();
  auto rect = m_app.ScreenRectOf(obj);
  o["rect"] = rect ? RectJson(*rect) : OrderedJson(nullptr);
  if (auto* text = obj->GetComponent<Text>()) o["text"] = text->GetText();
  const SpritePtr* sprite = nullptr;
  if (auto* image = obj->GetComponent<Image>()) sprite = &image->GetSprite();
  else if (auto* sr = obj->GetComponent<SpriteRenderer>()) sprite = &sr->GetSprite();
  if (sprite) o["sprite"] = *sprite ? OrderedJson((*sprite)->Name()) : OrderedJson(nullptr);
  if (withChildren) {
    OrderedJson children = OrderedJson::array();
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) children.push_back(Describe(obj->Child(i), true));
    o["children"] = std::move(children);
  }
  return o;
}

}  // namespace platform
