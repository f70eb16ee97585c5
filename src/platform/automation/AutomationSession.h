#pragma once
// The automation interface: one JSON command per line in, one JSON answer per line out.
//
//   {"cmd":"step","frames":30,"dt":0.016}        {"cmd":"tap","path":"Canvas/Menu/BtnPlay"}
//   {"cmd":"tap","x":640,"y":360}                {"cmd":"drag","from":[10,10],"to":[300,10],"frames":10}
//   {"cmd":"find","path":"Canvas/Title"}         {"cmd":"tree"}   {"cmd":"scene"}
//   {"cmd":"load","scene":"Menu"}                {"cmd":"screenshot","file":"shot.png"}   {"cmd":"quit"}
//
// Every answer has "ok" (and "error" when false) and echoes "cmd" and any "id" of the command.
// Screen points are pixels with y pointing up from the bottom-left corner. A malformed line or an
// unknown command gets an error answer; nothing a client sends can stop the game.
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace platform {

class Application;
class GameObject;

class AutomationSession {
 public:
  explicit AutomationSession(Application& app, float defaultDt = 1.0f / 60.0f);

  // Handles one command line and returns its answer (one line of JSON, no newline).
  std::string Handle(std::string_view line);
  bool QuitRequested() const { return m_quit; }
  // Reads commands until "quit" or the end of input; returns the number of error answers.
  int Run(std::istream& in, std::ostream& out);

 private:
  OrderedJson Dispatch(const OrderedJson& cmd);
  OrderedJson Step(const OrderedJson& cmd);
  OrderedJson Tap(const OrderedJson& cmd);
  OrderedJson Drag(const OrderedJson& cmd);
  OrderedJson Find(const OrderedJson& cmd);
  OrderedJson Tree();
  OrderedJson Describe(const GameObject* obj, bool withChildren) const;

  Application& m_app;
  float m_defaultDt;
  bool m_quit = false;
};

}  // namespace platform
