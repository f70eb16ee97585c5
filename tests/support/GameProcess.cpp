/*
 * Starts the game as a child process with a pipe to its input and another from its output, and
 * exchanges one JSON line per command over them. Send writes a line and reads until a full answer
 * line is buffered; a process id that is not positive marks the game as gone, and Send then
 * answers with an error instead of touching the pipes. Quit collects the exit status, and the
 * destructor kills a game that is still running.
 */
#include "support/GameProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace peeklet::test {

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args) {
  int toGame[2], fromGame[2];
  // A failure here leaves the process id at -1, so the object still works and Send answers that
  // the game is not running.
  if (::pipe(toGame) != 0) return;
  if (::pipe(fromGame) != 0) {
    ::close(toGame[0]);
    ::close(toGame[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
  // The child must not keep the parent's ends: holding the write end of its own input, it would
  // never see that input close.
  posix_spawn_file_actions_addclose(&actions, toGame[1]);
  posix_spawn_file_actions_addclose(&actions, fromGame[0]);
  std::vector<std::string> all;
  // A variable that is set but empty counts as not set.
  if (const char* command = std::getenv("PEEKLET_GAME_COMMAND"); command && *command) {
    std::istringstream words(command);
    for (std::string w; words >> w;) all.push_back(w);
  } else {
    all.push_back(program);
  }
  all.insert(all.end(), {"--headless", "--automation"});
  all.insert(all.end(), args.begin(), args.end());
  // These pointers refer into the strings of the list above, so it must be complete first: adding
  // to it later could move them. The closing null marks the end of the arguments.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Returns an error number rather than -1, so any result but 0 means that no game was started.
  if (posix_spawnp(&m_pid, all[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(toGame[0]);
  ::close(fromGame[1]);
  // Only the parent's ends are kept. With the child's ends closed here, a read reports end of file
  // once the game exits instead of waiting forever.
  m_in = toGame[1];
  m_out = fromGame[0];
}

GameProcess::~GameProcess() {
  if (m_in >= 0) ::close(m_in);
  if (m_out >= 0) ::close(m_out);
  if (m_pid > 0) {
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
  }
}

platform::OrderedJson GameProcess::Send(const platform::OrderedJson& command) {
  platform::OrderedJson gone = {{"ok", false}, {"error", "the game is not running"}};
  if (m_pid <= 0) return gone;
  const std::string line = command.dump() + "\n";
  if (::write(m_in, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return gone;
  for (;;) {
    // A read can bring part of a line or more than one, so text after the newline stays buffered
    // for the next call.
    if (auto end = m_buffer.find('\n'); end != std::string::npos) {
      std::string answer = m_buffer.substr(0, end);
      m_buffer.erase(0, end + 1);
      auto parsed = platform::ParseJson(answer);
      if (!parsed) return gone;
      return platform::OrderedJson(*parsed);
    }
    if (m_answerTimeout > 0) {
      pollfd p{m_out, POLLIN, 0};
      // The limit is in milliseconds, so 1.5 seconds becomes 1500. Only 0 means that time ran out;
      // other results go on to the read, which reports a closed pipe itself.
      if (::poll(&p, 1, static_cast<int>(m_answerTimeout * 1000)) == 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        // The process has been collected, so its id must not be signalled or waited for again by
        // Quit or the destructor.
        m_pid = -1;
        return {{"ok", false}, {"error", "no answer within the time limit: the game hangs"}};
      }
    }
    char chunk[4096];
    const ssize_t n = ::read(m_out, chunk, sizeof chunk);
    if (n <= 0) return gone;
    m_buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

int GameProcess::Quit() {
  Send({{"cmd", "quit"}});
  // The initial -1 does not read as a normal exit, so a game that never ran gives -1, as does one
  // ended by a signal.
  int status = -1;
  if (m_pid > 0 && ::waitpid(m_pid, &status, 0) == m_pid) m_pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace peeklet::test
