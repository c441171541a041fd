/*
 * Holds the global records through which the simulator and the front-end exchange values, with
 * thin accessors over them. The C++ accessors pass logicals as Logical, while the C-linkage twins
 * near the end reach the same fields as 4-byte words, so a value stored through one set is read
 * back through the other. Nothing is queued: a read returns the last value stored. The vibration
 * rate is the one value computed here; the others are stored as given.
 */
#include <cstdint>

#include "core/FrontEndRecords.h"

#include "core/CLinkage.h"
#include "core/CScaleRange.h"

namespace CUnityInputs {

// Every flag starts false, because a default Logical holds word 0.
UnityInputsType UnityInputs;

Logical Get_ElevatorConnectionPossible() { return UnityInputs.ElevatorConnectionPossible; }
Logical Get_JointConnectionPossible() { return UnityInputs.JointConnectionPossible; }
Logical Get_IsKellyBushingSetInTable() { return UnityInputs.IsKellyBushingSetInTable; }
Logical Get_ElevatorPickup() { return UnityInputs.ElevatorPickup; }
Logical Get_NearFloorPosition() { return UnityInputs.NearFloorPosition; }
Logical Get_SingleSetInMouseHole() { return UnityInputs.SingleSetInMouseHole; }
Logical Get_TdsConnectionPossible() { return UnityInputs.TdsConnectionPossible; }
Logical Get_TdsStemIn() { return UnityInputs.TdsStemIn; }
// The one input with a setter here; the other flags have only getters.
void Set_NearFloorPosition(Logical value) { UnityInputs.NearFloorPosition = value; }

}  // namespace CUnityInputs

namespace CUnityOutputs {

UnityOutputsType UnityOutputs;

// For a = 60 and b = 120 the mean is 90, and 0 + 10 * 90 / 120 gives a rate of 7.5. The result is
// not limited to 0..10: a mean of 144 gives 12.
void Calc_KellyHoseVibrationRate(double a, double b) {
  // Averaged in double and narrowed once, since ScaleRange works in single precision.
  float mean = static_cast<float>((a + b) * 0.5);
  UnityOutputs.KellyHoseVibrationRate = CScaleRange::ScaleRange(mean, 0.0f, 10.0f, 0.0f, 120.0f);
}
double GetKellyHoseVibrationRate() { return UnityOutputs.KellyHoseVibrationRate; }

// Makes a setter and getter over one record field. T repeats the field's declared type, so neither
// direction converts the value, and no range is checked.
#define TORVIK_OUTPUT(Setter, Getter, field, T) \
  void Setter(T value) { UnityOutputs.field = value; } \
  T Getter() { return UnityOutputs.field; }
TORVIK_OUTPUT(Set_BlowoutFromStringPercent, GetBlowoutFromStringPercent, BlowoutFromStringPercent, double)
TORVIK_OUTPUT(Set_Pedal, GetPedal, Pedal, double)
TORVIK_OUTPUT(Set_FlowRate, GetFlowRate, FlowRate, double)
TORVIK_OUTPUT(Set_RotaryRpm, GetRotaryRpm, RotaryRpm, double)
TORVIK_OUTPUT(Set_BlowoutFromString, Get_BlowoutFromString, BlowoutFromString, Logical)
TORVIK_OUTPUT(Set_BlowoutFromAnnular, Get_BlowoutFromAnnular, BlowoutFromAnnular, Logical)
TORVIK_OUTPUT(Set_FlowFromReturnLine, Get_FlowFromReturnLine, FlowFromReturnLine, Logical)
TORVIK_OUTPUT(Set_FlowFromKelly, Get_FlowFromKelly, FlowFromKelly, float)
TORVIK_OUTPUT(Set_FlowFromFillupHead, Get_FlowFromFillupHead, FlowFromFillupHead, float)
TORVIK_OUTPUT(Set_FlowKellyDisconnect, Get_FlowKellyDisconnect, FlowKellyDisconnect, Logical)
TORVIK_OUTPUT(Set_FlowPipeDisconnect, Get_FlowPipeDisconnect, FlowPipeDisconnect, Logical)
#undef TORVIK_OUTPUT

}  // namespace CUnityOutputs

namespace CSounds {

SoundsType Sounds;

// The two overloads keep levels and logicals apart: SetSoundRT(1) stores 1, while
// SetSoundRT(Logical(true)) stores -1. The header's bool overload goes through the Logical one.
#define TORVIK_SOUND_SETTER(name)                                           \
  void SetSound##name(std::int32_t value) { Sounds.name = value; }         \
  void SetSound##name(Logical value) { Sounds.name = value.word; }
TORVIK_SOUNDS(TORVIK_SOUND_SETTER)
#undef TORVIK_SOUND_SETTER

}  // namespace CSounds

namespace CCommonVariables {
CommonType Common;
}

namespace CCommon {
// An equal value is not written again; the stored count is the same either way.
void SetStandRack(std::int32_t value) {
  if (CCommonVariables::Common.StandRack != value) CCommonVariables::Common.StandRack = value;
}
std::int32_t GetStandRack() { return CCommonVariables::Common.StandRack; }
}  // namespace CCommon

// The C-linkage twins share the records' storage; logicals travel as words.
extern "C" {

using CUnityOutputs::UnityOutputs;

// Has no setter twin, because Calc_KellyHoseVibrationRate derives this value.
double GetKellyHoseVibrationRate_WN(void) { return UnityOutputs.KellyHoseVibrationRate; }

// For a logical field the macro is given field.word and a 32-bit T, since a whole number cannot be
// assigned to a Logical. The word passes through unchanged: 2 is stored and returned as 2, yet
// IsTrue reads it as false because its lowest bit is clear. After a null address the field keeps
// its earlier value.
#define TORVIK_OUTPUT_WN(Setter, Getter, field, T) \
  void Setter(const T* value) {                     \
    if (value != nullptr) UnityOutputs.field = *value; \
  }                                                 \
  T Getter(void) { return UnityOutputs.field; }
TORVIK_OUTPUT_WN(Set_BlowoutFromStringPercent_WN, GetBlowoutFromStringPercent_WN, BlowoutFromStringPercent, double)
TORVIK_OUTPUT_WN(Set_Pedal_WN, GetPedal_WN, Pedal, double)
TORVIK_OUTPUT_WN(Set_FlowRate_WN, GetFlowRate_WN, FlowRate, double)
TORVIK_OUTPUT_WN(Set_RotaryRpm_WN, GetRotaryRpm_WN, RotaryRpm, double)
TORVIK_OUTPUT_WN(Set_FlowFromKelly_WN, Get_FlowFromKelly_WN, FlowFromKelly, float)
TORVIK_OUTPUT_WN(Set_FlowFromFillupHead_WN, Get_FlowFromFillupHead_WN, FlowFromFillupHead, float)
TORVIK_OUTPUT_WN(Set_BlowoutFromString_WN, Get_BlowoutFromString_WN, BlowoutFromString.word, std::int32_t)
TORVIK_OUTPUT_WN(Set_BlowoutFromAnnular_WN, Get_BlowoutFromAnnular_WN, BlowoutFromAnnular.word, std::int32_t)
TORVIK_OUTPUT_WN(Set_FlowFromReturnLine_WN, Get_FlowFromReturnLine_WN, FlowFromReturnLine.word, std::int32_t)
TORVIK_OUTPUT_WN(Set_FlowKellyDisconnect_WN, Get_FlowKellyDisconnect_WN, FlowKellyDisconnect.word, std::int32_t)
TORVIK_OUTPUT_WN(Set_FlowPipeDisconnect_WN, Get_FlowPipeDisconnect_WN, FlowPipeDisconnect.word, std::int32_t)
#undef TORVIK_OUTPUT_WN

std::int32_t GetSignal1(void) { return 0; }
std::int32_t GetSignal2(void) { return 0; }
std::int32_t GetSignal3(void) { return 0; }
std::int32_t GetSignal4(void) { return 0; }
std::int32_t GetSignal5(void) { return 0; }
std::int32_t GetSignal6(void) { return 0; }
std::int32_t GetSignal7(void) { return 0; }
std::int32_t GetSignal8(void) { return 0; }
std::int32_t GetSignal9(void) { return 0; }
std::int32_t GetSignal10(void) { return 0; }

}  // extern "C"
