// Stand-in for the front-end: sets the scene facts it knows, reads the sound
// states and the state document it is given under the key `data`, and plays
// the rig-floor animations: every request the simulator writes into a signal
// is answered with its paired code, after a chosen delay, unless withheld.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include "core/FrontEndRecords.h"
#include "core/JsonDocument.h"

namespace TestSupport {

struct SceneFacts {
  bool ElevatorConnectionPossible = false;
  bool JointConnectionPossible = false;
  bool IsKellyBushingSetInTable = false;
  bool ElevatorPickup = false;
  bool NearFloorPosition = false;
  bool SingleSetInMouseHole = false;
  bool TdsConnectionPossible = false;
  bool TdsStemIn = false;
};

namespace FrontEnd {

// Writes the eight facts as the front-end does (true as -1), under the
// operation state lock.
void SetFacts(const SceneFacts& facts);
CSounds::SoundsType ReadSounds();
// Reads and parses the document under `data`; false when absent or not JSON.
bool ReadDocument(JsonDocument::Json& document);

// The signals the front-end answers.
enum class Signal { Tong, Slips, Swing, Elevator, TdsSpine, TdsTong, TdsBackupClamp, TdsSwing };
inline constexpr int SignalCount = 8;

// The paired answer of a request code, or NoRequest when the code is no
// request of that signal (the top-drive tong answers a break-out with 0).
inline constexpr std::int32_t NoRequest = -1;
std::int32_t AnswerTo(Signal signal, std::int32_t request);

// The animated rig floor. Each Look() reads every signal under the state lock
// and answers the requests that have been pending for `delay` earlier looks;
// it also keeps State.softwareInputs.StandRack equal to the stand count of
// CCommon, as the front-end counts the rack. It looks after each recorded
// pause (RunOnPauses, deterministic), on a thread of its own (Start/Stop), or
// when a test calls Look() between ticks. Configure it before it runs.
class RigFloor {
 public:
  RigFloor() = default;
  ~RigFloor();
  RigFloor(const RigFloor&) = delete;
  RigFloor& operator=(const RigFloor&) = delete;

  void SetDelay(int looks) { delay_ = looks; }
  void Withhold(Signal signal, bool withheld = true) { withheld_[Index(signal)] = withheld; }

  // What the trainee asked the scenario for, and the hook's snapshot height.
  static void SetSwingTarget(std::int32_t code);
  static void SetSlipsTarget(std::int32_t code);
  static void SetHookSnapshot(float height);

  void Look();
  int Answers() const { return answers_.load(); }

  // Looks after every pause of the sleep recorder, on the pausing thread.
  void RunOnPauses();
  // Looks on a thread of its own about every `periodMicroseconds` until Stop.
  void Start(int periodMicroseconds = 200);
  void Stop();

 private:
  static int Index(Signal s) { return static_cast<int>(s); }

  int delay_ = 0;
  std::array<bool, SignalCount> withheld_{};
  std::array<std::int32_t, SignalCount> pending_{};  // request seen at the last look
  std::array<int, SignalCount> looks_{};              // looks it has been pending
  std::atomic<int> answers_{0};
  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace FrontEnd
}  // namespace TestSupport
