#pragma once
// The automation interface: one JSON command per line in, one JSON answer per line out.
//
//   {"cmd":"step","frames":30,"dt":0.016}        {"cmd":"tap","path":"Canvas/Menu/BtnPlay"}
//   {"cmd":"tap","x":640,"y":360}                {"cmd":"drag","from":[10,10],"to":[300,10],"frames":10}
//   {"cmd":"find","path":"Canvas/Title"}         {"cmd":"tree"}   {"cmd":"scene"}
//   {"cmd":"load","scene":"Menu"}                {"cmd":"screenshot","file":"shot.png"}   {"cmd":"quit"}
//   {"cmd":"draw","every":4}   (steps draw one frame in four; 0: as the app draws)
//
// Every answer has "ok" (and "error" when false) and echoes "cmd" and any "id" of the command.
// Screen points are pixels with y pointing up from the bottom-left corner. A malformed line, an
// unknown command or a bad argument gets an error answer; nothing a client sends can stop the game.
//
// Modules above the runtime add their own commands with AddCommand; the handler reads its
// arguments through AutomationArgs (which checks them) and fills the answer, which starts as
// {"ok":true}; throwing AutomationError answers with that error instead.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "platform/automation/AutomationArgs.h"
#include "platform/json/JsonRecord.h"

namespace platform {

class GameObject;

class AutomationSession {
 public:
  using CommandHandler = std::function<void(const AutomationArgs& args, OrderedJson& answer)>;

  explicit AutomationSession(Application& app, float defaultDt = 1.0f / 60.0f);

  // Adds a command (or replaces one of the same name, built-in ones included).
  void AddCommand(std::string name, CommandHandler handler);
  bool HasCommand(std::string_view name) const { return m_commands.find(name) != m_commands.end(); }

  // Handles one command line and returns its answer (one line of JSON, no newline).
  std::string Handle(std::string_view line);
  bool QuitRequested() const { return m_quit; }
  // Reads commands until "quit" or the end of input; returns the number of error answers. In a
  // browser page the page sends the commands instead, while its frame loop plays
  // (AutomationSessionWeb.cpp); under node they come on the input as on the desktop.
  int Run(std::istream& in, std::ostream& out);

  // The most frames one command may run, and the dt range of step and drag.
  static constexpr int kMaxFramesPerCommand = 100000;
  static constexpr double kMaxDt = 1.0;

 private:
  void AddBuiltInCommands();
  int ReadLines(std::istream& in, std::ostream& out);
  OrderedJson Describe(const GameObject* obj, bool withChildren) const;

  Application& m_app;
  float m_defaultDt;
  bool m_quit = false;
  std::map<std::string, CommandHandler, std::less<>> m_commands;
  // "draw": stepped frames drawn by the renderer, one in every m_drawEvery (0: as the app does)
  int m_drawEvery = 0;
  int m_framesSinceDraw = 0;
};

}  // namespace platform
