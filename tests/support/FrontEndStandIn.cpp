/*
 * Plays the front-end's side of the exchange with the simulator through the shared state and the
 * Redis document. Look does the rig-floor work: for each signal it finds the field, looks up the
 * paired answer in one table and, once the delay has run out, overwrites the request with it. The
 * pause hook, the thread and direct calls all go through Look, whose StateGuard keeps the signals
 * still during a pass.
 */
#include "support/FrontEndStandIn.h"

#include <chrono>
#include <string>

#include "core/SimulationVariables.h"
#include "operations/OperationLock.h"
#include "support/KeyValueEndpoint.h"
#include "support/StateFixture.h"

namespace TestSupport::FrontEnd {

using COperationScenariosMain::StateGuard;

void SetFacts(const SceneFacts& f) {
  StateGuard guard;
  auto& in = CUnityInputs::UnityInputs;
  in.ElevatorConnectionPossible = f.ElevatorConnectionPossible;
  in.JointConnectionPossible = f.JointConnectionPossible;
  in.IsKellyBushingSetInTable = f.IsKellyBushingSetInTable;
  in.ElevatorPickup = f.ElevatorPickup;
  in.NearFloorPosition = f.NearFloorPosition;
  in.SingleSetInMouseHole = f.SingleSetInMouseHole;
  in.TdsConnectionPossible = f.TdsConnectionPossible;
  in.TdsStemIn = f.TdsStemIn;
}

CSounds::SoundsType ReadSounds() { return CSounds::Sounds; }

bool ReadDocument(JsonDocument::Json& document) {
  std::string text;
  return RedisGet("data", text) && JsonDocument::Parse(text, document);
}

namespace {

struct Pair {
  std::int32_t request;
  std::int32_t answer;
};

// Request and answer codes of each signal, in Signal order.
struct SignalPairs {
  // Six is the longest list, that of Elevator. The count keeps the search out of the zero-filled
  // rest, where a field of 0 would match as a request.
  Pair pairs[6];
  int count;
};
// Rows are found by the number of the Signal, so both orders must change together. Codes have
// meaning only within their row: 1 is answered with 2 for Tong but with 0 for TdsTong.
const SignalPairs Pairs[SignalCount] = {
    {{{1, 2}, {3, 4}}, 2},                                          // Tong
    {{{1, 2}, {3, 4}}, 2},                                          // Slips
    {{{22, 23}, {24, 25}, {26, 27}}, 3},                            // Swing
    {{{14, 15}, {16, 17}, {18, 19}, {20, 21}, {22, 23}, {24, 25}}, 6},  // Elevator
    {{{13, 14}, {15, 16}}, 2},                                      // TdsSpine
    {{{1, 0}, {2, 3}}, 2},                                          // TdsTong
    {{{18, 17}, {19, 20}}, 2},                                      // TdsBackupClamp
    {{{6, 7}, {8, 9}, {10, 11}}, 3},                                // TdsSwing
};

std::int32_t& Field(Signal s) {
  auto& u = data.State.unitySignals;
  switch (s) {
    case Signal::Tong: return u.Tong;
    case Signal::Slips: return u.Slips;
    case Signal::Swing: return u.Swing;
    case Signal::Elevator: return u.Elevator;
    case Signal::TdsSpine: return u.TdsSpine;
    case Signal::TdsTong: return u.TdsTong;
    case Signal::TdsBackupClamp: return u.TdsBackupClamp;
    case Signal::TdsSwing: break;
  }
  return u.TdsSwing;
}

}  // namespace

// No answer in the table is also a request of the same signal, so an answered field stays as it is
// until a new request is written.
std::int32_t AnswerTo(Signal signal, std::int32_t request) {
  const SignalPairs& p = Pairs[static_cast<int>(signal)];
  for (int i = 0; i < p.count; ++i)
    if (p.pairs[i].request == request) return p.pairs[i].answer;
  return NoRequest;
}

RigFloor::~RigFloor() {
  Stop();
  // The hook holds a pointer to this object, so it must not outlive it.
  SleepRecord::OnPause(nullptr);
}

void RigFloor::SetSwingTarget(std::int32_t code) {
  StateGuard guard;
  data.State.unitySignals.SwingTarget = code;
}
void RigFloor::SetSlipsTarget(std::int32_t code) {
  StateGuard guard;
  data.State.unitySignals.SlipsTarget = code;
}
void RigFloor::SetHookSnapshot(float height) {
  StateGuard guard;
  data.Equipments.Hook.HookHeight_S = height;
}

void RigFloor::Look() {
  StateGuard guard;
  for (int i = 0; i < SignalCount; ++i) {
    const Signal signal = static_cast<Signal>(i);
    std::int32_t& field = Field(signal);
    const std::int32_t answer = AnswerTo(signal, field);
    if (answer == NoRequest) {
      // Forgetting the old request here makes the same code, written again later, wait its full
      // delay.
      pending_[i] = 0;
      looks_[i] = 0;
      continue;
    }
    if (pending_[i] != field) {
      // A different request that replaces a waiting one starts its own count.
      pending_[i] = field;
      looks_[i] = 0;
    }
    // With a delay of 2 the count reads 0, 1, 2: two looks pass and the third answers. A withheld
    // signal stops before the increment, so its count stands still until it is released.
    if (withheld_[i] || looks_[i]++ < delay_) continue;
    field = answer;
    pending_[i] = 0;
    looks_[i] = 0;
    ++answers_;
  }
  data.State.softwareInputs.StandRack = CCommon::GetStandRack();
}

void RigFloor::RunOnPauses() {
  SleepRecord::OnPause([this](std::int64_t) { Look(); });
}

void RigFloor::Start(int periodMicroseconds) {
  // Set before the thread exists, or its loop could end at once. A running thread needs Stop
  // before another Start, since assigning to a joinable std::thread terminates the program.
  running_ = true;
  thread_ = std::thread([this, periodMicroseconds] {
    while (running_.load()) {
      Look();
      std::this_thread::sleep_for(std::chrono::microseconds(periodMicroseconds));
    }
  });
}

void RigFloor::Stop() {
  running_ = false;
  // The join waits for the look or sleep in progress; the test lets Stop be called without a
  // Start, or twice.
  if (thread_.joinable()) thread_.join();
}

}  // namespace TestSupport::FrontEnd
