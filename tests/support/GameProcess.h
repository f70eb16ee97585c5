#pragma once
// The built game running headless under automation, driven one command at a time: each command
// line is written to its standard input and its answer line read back from its standard output.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/json/JsonText.h"

namespace peeklet::test {

class GameProcess {
 public:
  // Starts `program --headless --automation` with the extra arguments. The environment's
  // PEEKLET_GAME_COMMAND, when set, runs instead of `program` (its words split at spaces, the first
  // looked up on PATH): the same tests then play the node build, `node --no-experimental-fetch
  // build/web/peeklet-node.js` (scripts/web-test.sh).
  GameProcess(const std::string& program, const std::vector<std::string>& args);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Running() const { return m_pid > 0; }
  // From now on an answer that takes longer than this (wall time) counts as a hung game: Send
  // kills it and answers with "ok" false. Off (0) by default.
  void SetAnswerTimeout(double seconds) { m_answerTimeout = seconds; }
  // Sends one command and returns its answer (an object with "ok" false when the game is gone).
  platform::OrderedJson Send(const platform::OrderedJson& command);
  // Sends quit and waits for the exit; the exit status.
  int Quit();

 private:
  pid_t m_pid = -1;
  int m_in = -1, m_out = -1;
  std::string m_buffer;
  double m_answerTimeout = 0;
};

}  // namespace peeklet::test
