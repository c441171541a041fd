// Values exchanged directly with the front-end: facts of the rig-floor scene,
// outputs it shows or animates, sound states and the stand-rack count.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

namespace CUnityInputs {

struct UnityInputsType {
  Logical ElevatorConnectionPossible;
  Logical JointConnectionPossible;
  Logical IsKellyBushingSetInTable;
  Logical ElevatorPickup;
  Logical NearFloorPosition;
  Logical SingleSetInMouseHole;
  Logical TdsConnectionPossible;
  Logical TdsStemIn;
};
extern UnityInputsType UnityInputs;

Logical Get_ElevatorConnectionPossible();
Logical Get_JointConnectionPossible();
Logical Get_IsKellyBushingSetInTable();
Logical Get_ElevatorPickup();
Logical Get_NearFloorPosition();
Logical Get_SingleSetInMouseHole();
Logical Get_TdsConnectionPossible();
Logical Get_TdsStemIn();
void Set_NearFloorPosition(Logical value);

}  // namespace CUnityInputs

namespace CUnityOutputs {

struct UnityOutputsType {
  double KellyHoseVibrationRate = 0.0;
  double BlowoutFromStringPercent = 0.0;
  double Pedal = 0.0;
  double FlowRate = 0.0;
  double RotaryRpm = 0.0;
  Logical BlowoutFromString;
  Logical BlowoutFromAnnular;
  Logical FlowFromReturnLine;
  float FlowFromKelly = 0.0f;
  float FlowFromFillupHead = 0.0f;
  Logical FlowKellyDisconnect;
  Logical FlowPipeDisconnect;
};
extern UnityOutputsType UnityOutputs;

// Kelly-hose vibration: the mean of a and b scaled from 0..120 onto 0..10.
void Calc_KellyHoseVibrationRate(double a, double b);
double GetKellyHoseVibrationRate();
void Set_BlowoutFromStringPercent(double value);
double GetBlowoutFromStringPercent();
void Set_Pedal(double value);
double GetPedal();
void Set_FlowRate(double value);
double GetFlowRate();
void Set_RotaryRpm(double value);
double GetRotaryRpm();
void Set_BlowoutFromString(Logical value);
Logical Get_BlowoutFromString();
void Set_BlowoutFromAnnular(Logical value);
Logical Get_BlowoutFromAnnular();
void Set_FlowFromReturnLine(Logical value);
Logical Get_FlowFromReturnLine();
void Set_FlowFromKelly(float value);
float Get_FlowFromKelly();
void Set_FlowFromFillupHead(float value);
float Get_FlowFromFillupHead();
void Set_FlowKellyDisconnect(Logical value);
Logical Get_FlowKellyDisconnect();
void Set_FlowPipeDisconnect(Logical value);
Logical Get_FlowPipeDisconnect();

}  // namespace CUnityOutputs

// The 25 sound states, in record order.
#define TORVIK_SOUNDS(X) \
  X(MP1)                 \
  X(MP2)                 \
  X(MP3)                 \
  X(RT)                  \
  X(DwFw)                \
  X(DwRev)               \
  X(DwBrake)             \
  X(ChokePump)           \
  X(GasThroughChoke)     \
  X(KoomeyAirPump)       \
  X(KoomeyElectricPump)  \
  X(RtGearCrash)         \
  X(DwGearCrash)         \
  X(FloorCollision)      \
  X(CrownCollision)      \
  X(DwClutch)            \
  X(Blower)              \
  X(BlowerMP1)           \
  X(BlowerMP2)           \
  X(BlowerMP3)           \
  X(BlowerRT)            \
  X(BlowerDW)            \
  X(BlowerStart)         \
  X(BlowerShutdown)      \
  X(ElectricPump)

namespace CSounds {

// Each state is the 4-byte word its writer passes: an on/off logical (-1/0)
// or a level (the gas-through-choke sound is 0 or 100).
struct SoundsType {
#define TORVIK_SOUND_FIELD(name) std::int32_t name = 0;
  TORVIK_SOUNDS(TORVIK_SOUND_FIELD)
#undef TORVIK_SOUND_FIELD
};
extern SoundsType Sounds;

// A logical stores its word; a bool stores -1 or 0, never 1.
#define TORVIK_SOUND_SETTER(name)              \
  void SetSound##name(std::int32_t value);     \
  void SetSound##name(Logical value);          \
  inline void SetSound##name(bool value) { SetSound##name(Logical(value)); }
TORVIK_SOUNDS(TORVIK_SOUND_SETTER)
#undef TORVIK_SOUND_SETTER

}  // namespace CSounds

namespace CCommonVariables {
struct CommonType {
  std::int32_t StandRack = 0;
};
extern CommonType Common;
}  // namespace CCommonVariables

namespace CCommon {
void SetStandRack(std::int32_t value);
std::int32_t GetStandRack();
}  // namespace CCommon
