// A stand-in key-value server on a loopback port that answers each command
// with the next scripted reply (raw protocol text), so tests can give the
// link error, nil or broken replies that a healthy server never sends.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

struct ScriptedKeyValueServer {
  // A reply that never comes: the command is read and the connection held
  // open, unanswered, until the client gives up and closes it.
  static inline const std::string Silence{"\0silence", 8};

  // Replies in command order; an empty reply, or running out, drops the
  // connection unanswered.
  explicit ScriptedKeyValueServer(std::vector<std::string> replies);
  ~ScriptedKeyValueServer();
  ScriptedKeyValueServer(const ScriptedKeyValueServer&) = delete;
  ScriptedKeyValueServer& operator=(const ScriptedKeyValueServer&) = delete;

  int Port() const { return port; }
  // Names of the commands received (first word of each), after Stop().
  std::vector<std::string> Commands();
  void Stop();

 private:
  void Serve();
  std::vector<std::string> script;
  std::vector<std::string> received;
  int listenFd = -1;
  int port = 0;
  std::thread worker;
};

}  // namespace TestSupport
