// The state-document exchange: one pass of Simulate against the real server,
// a closed port and a scripted server that gives the replies a healthy server
// never does; the key-value layer's own contract; and the shipped program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CLinkage.h"
#include "core/JsonDocument.h"
#include "core/RedisInterface.h"
#include "core/RedisLink.h"
#include "core/Simulator.h"
#include "core/SimulationVariables.h"
#include "support/FrontEndStandIn.h"
#include "support/KeyValueEndpoint.h"
#include "support/ScriptedKeyValueServer.h"
#include "support/StateFixture.h"

namespace {

using JsonDocument::Json;
namespace fs = std::filesystem;

using TestSupport::ReadTextFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Runs one pass with standard output captured.
struct Pass {
  bool ok;
  std::vector<std::string> out;
};
Pass RunSimulate() {
  TestSupport::BeginCaptureStdout();
  bool ok = Simulator::Simulate();
  return {ok, Lines(TestSupport::EndCaptureStdout())};
}

// A stale document from an earlier run, which a failed pass must remove.
void LeaveStaleDocument() { std::ofstream("test.json") << "{\"stale\":true}"; }

std::string Bulk(const std::string& s) { return "$" + std::to_string(s.size()) + "\r\n" + s + "\r\n"; }

class ExchangeSimulate : public TestSupport::ExchangeTest {};

TEST_F(ExchangeSimulate, PassAgainstRealServer) {
  TORVIK_REQUIRE_REDIS();
  data.Warnings.Blowout = true;
  const Pass pass = RunSimulate();
  EXPECT_TRUE(pass.ok);

  std::string stored;
  ASSERT_TRUE(TestSupport::RedisGet("data", stored));
  ASSERT_EQ(pass.out.size(), 3u);
  EXPECT_EQ(pass.out[0], " write starts");
  EXPECT_EQ(pass.out[1], std::to_string(stored.size()) + " chars written");
  EXPECT_EQ(pass.out[2], " write ends");

  Json fromStore, fromFile;
  ASSERT_TRUE(JsonDocument::Parse(stored, fromStore));
  ASSERT_TRUE(JsonDocument::Parse(ReadTextFile("test.json"), fromFile));
  EXPECT_EQ(fromFile, fromStore);
  EXPECT_EQ(fromFile["Warnings"]["Blowout"], Json(true));
  EXPECT_EQ(fromFile["Warnings"]["Pump1Failure"], Json(false));

  // The front-end reads the same document.
  Json seen;
  ASSERT_TRUE(TestSupport::FrontEnd::ReadDocument(seen));
  EXPECT_EQ(seen, fromStore);

  // Nothing of the pass outlives it.
  EXPECT_TRUE(Simulator::jsonvalue.is_null());
  EXPECT_FALSE(RedisLink::ConnectionUsable());
}

TEST_F(ExchangeSimulate, RepeatedPassesEachSucceed) {
  TORVIK_REQUIRE_REDIS();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(RunSimulate().ok);
    EXPECT_TRUE(fs::exists("test.json"));
  }
}

TEST_F(ExchangeSimulate, ClosedPortFailsAndLeavesNoDocument) {
  TestSupport::PointLinkAt(TestSupport::ClosedPort());
  LeaveStaleDocument();
  const Pass pass = RunSimulate();
  EXPECT_FALSE(pass.ok);
  EXPECT_EQ(pass.out, (std::vector<std::string>{"Error: Connection refused", " write starts", " write ends"}));
  EXPECT_FALSE(fs::exists("test.json"));
  EXPECT_TRUE(Simulator::jsonvalue.is_null());
}

// A server that never takes the connection (its accept queue is full, as
// when it has stopped accepting): the connect gives up after the link's time
// limit, not after the system's own of about two minutes, and the pass fails
// as on a refused connection.
TEST_F(ExchangeSimulate, ConnectNeverAcceptedGivesUpInTime) {
  const TestSupport::UnacceptedPort server;
  ASSERT_NE(server.Port(), 0) << "could not fill a listener's queue";
  TestSupport::PointLinkAt(server.Port());
  LeaveStaleDocument();
  const auto start = std::chrono::steady_clock::now();
  const Pass pass = RunSimulate();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(pass.ok);
  EXPECT_EQ(pass.out, (std::vector<std::string>{"Error: Connection timed out", " write starts", " write ends"}));
  EXPECT_GE(waited, std::chrono::milliseconds(RedisLink::TimeoutSeconds * 1000 - 100));
  EXPECT_LT(waited, std::chrono::seconds(RedisLink::TimeoutSeconds + 3));
  EXPECT_FALSE(fs::exists("test.json"));
}

// Each failing reply stops the pass where it fails, with one error line.
TEST_F(ExchangeSimulate, FailingRepliesFailThePass) {
  const std::string& Silence = TestSupport::ScriptedKeyValueServer::Silence;
  struct Row {
    const char* name;
    std::vector<std::string> replies;
    std::vector<std::string> commands;
    std::vector<std::string> lines;  // after " write starts"; "*" matches any tail
  };
  const std::vector<Row> rows = {
      {"SET error reply", {"-ERR denied\r\n"}, {"SET"}, {"Error: SET data: ERR denied", " write ends"}},
      {"SET dropped", {""}, {"SET"}, {"Error: SET data: *", " write ends"}},
      // Only the status reply OK means stored.
      {"SET answered with an integer", {":1\r\n"}, {"SET"}, {"Error: SET data: unexpected reply", " write ends"}},
      {"SET answered with another status", {"+QUEUED\r\n"}, {"SET"},
       {"Error: SET data: unexpected reply", " write ends"}},
      // A hung server: the command gives up after the link's time limit.
      {"SET never answered", {Silence}, {"SET"}, {"Error: SET data: no reply within 2 s", " write ends"}},
      {"GET nil", {"+OK\r\n", "$-1\r\n"}, {"SET", "GET"}, {"* chars written", " write ends", "Error: GET data: no value"}},
      {"GET error reply", {"+OK\r\n", "-ERR gone\r\n"}, {"SET", "GET"},
       {"* chars written", " write ends", "Error: GET data: ERR gone"}},
      {"GET dropped", {"+OK\r\n", ""}, {"SET", "GET"}, {"* chars written", " write ends", "Error: GET data: *"}},
      {"GET never answered", {"+OK\r\n", Silence}, {"SET", "GET"},
       {"* chars written", " write ends", "Error: GET data: no reply within 2 s"}},
      {"GET not a string", {"+OK\r\n", ":5\r\n"}, {"SET", "GET"},
       {"* chars written", " write ends", "Error: GET data: unexpected reply"}},
      {"text read back is not JSON", {"+OK\r\n", Bulk("{\"a\":")}, {"SET", "GET"},
       {"* chars written", " write ends", "Error: parse of the document read back"}},
      {"text read back nested 100,000 deep", {"+OK\r\n", Bulk(std::string(100000, '[') + std::string(100000, ']'))},
       {"SET", "GET"}, {"* chars written", " write ends", "Error: parse of the document read back"}},
      {"text read back holds a NUL", {"+OK\r\n", Bulk(std::string("{\"a\": 1}\0garbage", 16))}, {"SET", "GET"},
       {"* chars written", " write ends", "Error: parse of the document read back"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TestSupport::ScriptedKeyValueServer server(r.replies);
    TestSupport::PointLinkAt(server.Port());
    LeaveStaleDocument();
    const Pass pass = RunSimulate();
    EXPECT_FALSE(pass.ok);
    EXPECT_EQ(server.Commands(), r.commands);
    ASSERT_EQ(pass.out.size(), r.lines.size() + 1);
    EXPECT_EQ(pass.out[0], " write starts");
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
      const std::string& want = r.lines[i];
      const std::string& line = pass.out[i + 1];
      if (want.front() == '*')
        EXPECT_TRUE(line.size() >= want.size() - 1 && line.ends_with(want.substr(1))) << line;
      else if (want.back() == '*')
        EXPECT_TRUE(line.starts_with(want.substr(0, want.size() - 1))) << line;
      else
        EXPECT_EQ(line, want);
    }
    EXPECT_FALSE(fs::exists("test.json"));
    EXPECT_FALSE(RedisLink::ConnectionUsable());
  }
}

// One connection per pass, one SET and one GET on it; what comes back is what
// goes into the file, whatever the server holds.
TEST_F(ExchangeSimulate, OnePassIsOneSetAndOneGet) {
  TestSupport::ScriptedKeyValueServer server({"+OK\r\n", Bulk("{\"x\": [1, 2.5]}")});
  TestSupport::PointLinkAt(server.Port());
  const Pass pass = RunSimulate();
  EXPECT_TRUE(pass.ok);
  EXPECT_EQ(server.Commands(), (std::vector<std::string>{"SET", "GET"}));
  Json file;
  ASSERT_TRUE(JsonDocument::Parse(ReadTextFile("test.json"), file));
  EXPECT_EQ(file, Json::parse("{\"x\": [1, 2.5]}"));
}

// Names in the working directory, to see that no temporary file is left.
std::vector<std::string> DirectoryEntries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The document is replaced whole: a reader that opened the old file keeps
// reading all of it, the new one appears under the name complete, with the
// permissions any file the program creates would have, and nothing else is
// left in the directory.
TEST_F(ExchangeSimulate, DocumentFileIsReplacedNotRewritten) {
  TestSupport::ScriptedKeyValueServer server({"+OK\r\n", Bulk("{\"x\": 1}")});
  TestSupport::PointLinkAt(server.Port());
  LeaveStaleDocument();
  std::ifstream reader("test.json", std::ios::binary);
  ASSERT_TRUE(reader.is_open());
  const mode_t oldMask = ::umask(022);
  const Pass pass = RunSimulate();
  ::umask(oldMask);
  EXPECT_TRUE(pass.ok);
  std::stringstream seen;
  seen << reader.rdbuf();
  EXPECT_EQ(seen.str(), "{\"stale\":true}");
  Json file;
  ASSERT_TRUE(JsonDocument::Parse(ReadTextFile("test.json"), file));
  EXPECT_EQ(file, Json::parse("{\"x\": 1}"));
  struct stat st {};
  ASSERT_EQ(::stat("test.json", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"test.json"});
}

// A directory in the way of the rename: the reason is given, the temporary
// file goes, and the directory (no document of ours) stays as it was.
TEST_F(ExchangeSimulate, RenameThatFailsGivesItsReasonAndLeavesNoTemporaryFile) {
  TestSupport::ScriptedKeyValueServer server({"+OK\r\n", Bulk("{}")});
  TestSupport::PointLinkAt(server.Port());
  fs::create_directory("test.json");
  std::ofstream("test.json/keep") << "x";
  const Pass pass = RunSimulate();
  EXPECT_FALSE(pass.ok);
  ASSERT_FALSE(pass.out.empty());
  EXPECT_EQ(pass.out.back(), "Error: write of test.json: Is a directory");
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"test.json"});
  EXPECT_EQ(ReadTextFile("test.json/keep"), "x");
}

class ExchangeLink : public TestSupport::ExchangeTest {};

TEST_F(ExchangeLink, TrailingBlanksAreNotStored) {
  TORVIK_REQUIRE_REDIS();
  initConnection();
  ASSERT_TRUE(RedisLink::ConnectionUsable());
  TestSupport::BeginCaptureStdout();
  EXPECT_TRUE(RedisInterface::SetData("{\"k\": 1}   "));
  EXPECT_EQ(TestSupport::EndCaptureStdout(), "8 chars written\n");
  std::string_view text;
  ASSERT_TRUE(RedisInterface::GetData(text));
  EXPECT_EQ(text, "{\"k\": 1}");
  EXPECT_EQ(text.data()[text.size()], '\0');
  std::int32_t length = -1;
  const char* raw = getData(&length);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(length, 8);
  deallocData();
  EXPECT_FALSE(RedisLink::ConnectionUsable());
}

TEST_F(ExchangeLink, UnusableConnectionSendsAndPrintsNothing) {
  TestSupport::PointLinkAt(TestSupport::ClosedPort());
  TestSupport::BeginCaptureStdout();
  initConnection();
  const std::string connectLine = TestSupport::EndCaptureStdout();
  EXPECT_EQ(connectLine, "Error: Connection refused\n");
  TestSupport::BeginCaptureStdout();
  setData("{}");
  std::int32_t length = 99;
  EXPECT_EQ(getData(&length), nullptr);
  EXPECT_EQ(length, 0);
  std::string_view text = "old";
  EXPECT_FALSE(RedisInterface::GetData(text));
  EXPECT_TRUE(text.empty());
  deallocData();
  deallocData();
  EXPECT_EQ(TestSupport::EndCaptureStdout(), "");
}

TEST_F(ExchangeLink, NullPointersAreIgnored) {
  TestSupport::ScriptedKeyValueServer server({Bulk("abc")});
  TestSupport::PointLinkAt(server.Port());
  initConnection();
  TestSupport::BeginCaptureStdout();
  setData(nullptr);  // sends nothing: the one scripted reply answers the GET
  const char* text = getData(nullptr);
  const std::int32_t a = 2, b = 3;
  addnums(&a, nullptr);
  addnums(nullptr, &b);
  addnums(&a, &b);
  EXPECT_EQ(TestSupport::EndCaptureStdout(), "sum of 2 and 3 is 5\n");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(server.Commands(), (std::vector<std::string>{"GET"}));
}

TEST_F(ExchangeLink, ReconnectingReplacesTheConnection) {
  TORVIK_REQUIRE_REDIS();
  initConnection();
  initConnection();  // the first context is freed, not leaked
  ASSERT_TRUE(RedisLink::ConnectionUsable());
  TestSupport::BeginCaptureStdout();
  EXPECT_TRUE(RedisInterface::SetData("{}"));
  TestSupport::EndCaptureStdout();
  std::string_view first, second;
  ASSERT_TRUE(RedisInterface::GetData(first));
  ASSERT_TRUE(RedisInterface::GetData(second));  // the previous buffer is freed
  EXPECT_EQ(second, "{}");
}

class ExchangeProgram : public TestSupport::ExchangeTest {};

struct ProgramRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::vector<std::string> out;
  std::string err;
};

// How the shipped program is started. `fileSizeLimit` bounds every file it
// writes (a write past it fails as on a full disk); `unprivileged` runs it
// as a user that may not write the working directory (for root, user
// 65534 and a copy of the program it can run; for others, a directory
// without write permission).
struct ProgramStart {
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool unprivileged = false;
};

ProgramRun RunProgram(const ProgramStart& start = {}) {
  std::string binary = TORVIK_BINARY;
  const bool root = ::geteuid() == 0;
  if (start.unprivileged && root) {
    fs::copy_file(binary, "torvik", fs::copy_options::overwrite_existing);
    binary = (fs::current_path() / "torvik").string();
  }
  const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (start.unprivileged) fs::permissions(".", root ? fs::perms(0755) : fs::perms(0555));
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (start.fileSizeLimit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed program
      const rlimit limit{start.fileSizeLimit, start.fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    if (start.unprivileged && root &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(126);
    ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out);
  ::close(err);
  int status = 0;
  ProgramRun run;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (start.unprivileged) fs::permissions(".", fs::perms(0700));
  if (start.unprivileged && root) fs::remove("torvik");
  run.out = Lines(ReadTextFile("out.txt"));
  run.err = ReadTextFile("err.txt");
  fs::remove("out.txt");
  fs::remove("err.txt");
  return run;
}

// A write cut short (the disk full) fails the pass with the system's reason,
// and the stale document and the temporary file both go.
TEST_F(ExchangeProgram, ShortWriteRemovesTheStaleDocument) {
  TORVIK_REQUIRE_REDIS();
  LeaveStaleDocument();
  const ProgramRun run = RunProgram({.fileSizeLimit = 4096});  // the document is far larger
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), 4u);
  EXPECT_EQ(run.out[3], "Error: write of test.json: File too large");
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{});
}

// A directory that takes no new file and lets no file go: the failed write
// and the stale document that could not be removed each have their line.
TEST_F(ExchangeProgram, DirectoryThatRefusesFilesReportsBothFailures) {
  TORVIK_REQUIRE_REDIS();
  LeaveStaleDocument();
  const ProgramRun run = RunProgram({.unprivileged = true});
  EXPECT_EQ(run.status, 1) << "126: could not drop to user 65534; 127: could not start the program";
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), 5u);
  EXPECT_EQ(run.out[3], "Error: write of test.json: Permission denied");
  EXPECT_EQ(run.out[4], "Error: removal of test.json: Permission denied");
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"test.json"});
  EXPECT_EQ(ReadTextFile("test.json"), "{\"stale\":true}");
}

TEST_F(ExchangeProgram, ShippedProgramStoresAndWritesTheDocument) {
  TORVIK_REQUIRE_REDIS();
  const ProgramRun run = RunProgram();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");

  std::string stored;
  ASSERT_TRUE(TestSupport::RedisGet("data", stored));
  EXPECT_EQ(run.out,
            (std::vector<std::string>{" write starts", std::to_string(stored.size()) + " chars written", " write ends"}));
  EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"test.json"});
  Json fromStore, fromFile;
  ASSERT_TRUE(JsonDocument::Parse(stored, fromStore));
  ASSERT_TRUE(JsonDocument::Parse(ReadTextFile("test.json"), fromFile));
  EXPECT_EQ(fromFile, fromStore);

  std::vector<std::string> keys;
  for (auto it = fromFile.begin(); it != fromFile.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Configuration", "Warnings", "Problems", "Equipments"}));
  ASSERT_EQ(fromFile["Warnings"].size(), 24u);
  for (auto& [name, flag] : fromFile["Warnings"].items()) EXPECT_EQ(flag, Json(false)) << name;
}

}  // namespace
