#include "consoles/CHook.h"

#include <cmath>
#include <cstdint>

#include "consoles/PanelSerialisers.h"
#include "core/Platform.h"
#include "core/SimulationVariables.h"
#include "operations/OperationLock.h"

namespace CHook {

namespace {

constexpr float Step = 0.2f;    // ft per step
constexpr float Window = 0.1f;  // ft: close enough to land on the target
constexpr std::int64_t PauseMs = 100;

// A scripted scenario moves the hook holding the operation lock; each pause
// lets go of it, so a front-end on another thread can write the hook record
// and its answers between two steps.
void Pause() {
  COperationScenariosMain::StateReleased released;
  Platform::SleepMilliseconds(PauseMs);
}

// Steps HookHeight towards the target that readTarget() gives, re-reading
// the height and the target after every pause. The direction is chosen once.
// The stop test is signed, so a step that carries the hook level with or past
// the window ends the motion instead of walking away from the target; a step
// too small to change a single-precision height ends it too.
template <typename ReadTarget>
void StepTowards(ReadTarget readTarget) {
  float& height = data.Equipments.Hook.HookHeight;
  float current = height;
  float target = readTarget();
  if (!std::isfinite(current) || !std::isfinite(target)) return;
  if (target == current) return;
  const bool up = target > current;
  for (;;) {
    const float next = up ? current + Step : current - Step;
    const bool close = up ? (target - next <= Window) : (next - target <= Window);
    if (close || next == current) break;
    height = next;
    Pause();
    current = height;
    target = readTarget();
    // Someone wrote a height or a snapshot that cannot be reached: stop here.
    if (!std::isfinite(current) || !std::isfinite(target)) return;
  }
  height = target;
}

}  // namespace

void HookToJson(JsonDocument::Json& parent) {
  const auto& record = data.Equipments.Hook;
  JsonDocument::Json object = JsonDocument::Json::object();
  TORVIK_HOOK_FIELDS(TORVIK_PANEL_FIELD_TO_JSON)
  JsonDocument::AddMember(parent, "Hook", std::move(object));
}

void Set_HookHeight(float height) { data.Equipments.Hook.HookHeight = height; }

void Set_HookHeight_S(float target) {
  StepTowards([target] { return target; });
}

void Update_HookHeight_From_Snapshot() {
  StepTowards([] { return data.Equipments.Hook.HookHeight_S; });
}

}  // namespace CHook
