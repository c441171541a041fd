// Module MudSystemModule: the line-up of the surface mud system built from
// the open flow paths of the network, and its 0.1 s step. Logical words hold
// -1 for true; route factors are 1.0 or 0.0, route counts whole numbers.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/DynamicArrays.h"
#include "network/CPath.h"

// Condition1 .. Condition61: one per kind of open path.
#define TORVIK_MUD_CONDITIONS(X)                                                                   \
  X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17)     \
  X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) \
  X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) \
  X(50) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) X(61)

// Every other module variable: type, name, initial value.
#define TORVIK_MUD_VARIABLES(X)                                   \
  /* some open path passes valve 29, 32, 33, 34, 35 */            \
  X(Logical, ac29, false)                                         \
  X(Logical, ac32, false)                                         \
  X(Logical, ac33, false)                                         \
  X(Logical, ac34, false)                                         \
  X(Logical, ac35, false)                                         \
  /* choke routes weighting the open choke area (1/0) */          \
  X(std::int32_t, Active29, 0)                                    \
  X(std::int32_t, Active32, 0)                                    \
  X(std::int32_t, Active33, 0)                                    \
  X(std::int32_t, Active34, 0)                                    \
  X(std::int32_t, Active35, 0)                                    \
  /* a tank-to-pump path of pump 1, pump 2, cement pump was seen */ \
  X(Logical, ThereIsPathFrom_71_72_73_To_82, false)               \
  X(Logical, ThereIsPathFrom_71_72_73_To_83, false)               \
  X(Logical, ThereIsPathFrom_71_72_73_To_84, false)               \
  /* pump-to-open-end paths and the outlet they leave by */       \
  X(Logical, DumpFromKelly_Pump1, false)                          \
  X(Logical, DumpFromKelly_Pump2, false)                          \
  X(Logical, DumpFromKelly_Pump3, false)                          \
  X(Logical, DumpFromFillupHead_Pump1, false)                     \
  X(Logical, DumpFromFillupHead_Pump2, false)                     \
  X(Logical, DumpFromFillupHead_Pump3, false)                     \
  X(Logical, DumpFromTopDrive_Pump1, false)                       \
  X(Logical, DumpFromTopDrive_Pump2, false)                       \
  X(Logical, DumpFromTopDrive_Pump3, false)                       \
  X(double, DumpFromFillupHead, 0.0)                              \
  /* end points reached by the paths starting at each pump */     \
  X(DynamicIntegerArrayType, Pump1_Lasts, {})                     \
  X(DynamicIntegerArrayType, Pump2_Lasts, {})                     \
  X(DynamicIntegerArrayType, Pump3_Lasts, {})                     \
  /* pumps 1,2,3 / 1,2 / 1,3 / 2,3 share an end point */          \
  X(Logical, State1, false)                                       \
  X(Logical, State2, false)                                       \
  X(Logical, State3, false)                                       \
  X(Logical, State4, false)                                       \
  /* suction: pump 1 (A), pump 2 (E), cement pump (F) */          \
  X(float, A71, 0.0f)                                             \
  X(float, A72, 0.0f)                                             \
  X(float, A73, 0.0f)                                             \
  X(float, JJ2, 0.0f)                                             \
  X(float, J2, 0.0f)                                              \
  X(float, RealJ2, 0.0f)                                          \
  X(float, E71, 0.0f)                                             \
  X(float, E72, 0.0f)                                             \
  X(float, E73, 0.0f)                                             \
  X(float, JJ12, 0.0f)                                            \
  X(float, J12, 0.0f)                                             \
  X(float, RealJ12, 0.0f)                                         \
  X(float, F71, 0.0f)                                             \
  X(float, F72, 0.0f)                                             \
  X(float, F73, 0.0f)                                             \
  X(float, JJ13, 0.0f)                                            \
  X(float, J13, 0.0f)                                             \
  X(float, RealJ13, 0.0f)                                         \
  /* discharge: well (G), pop-off (H), fill flow (N), choke-line */ \
  /* returns (C), valve 2 (M, PumpNToCh) */                       \
  X(float, G82, 0.0f)                                             \
  X(float, G83, 0.0f)                                             \
  X(float, G84, 0.0f)                                             \
  X(float, H82, 0.0f)                                             \
  X(float, H83, 0.0f)                                             \
  X(float, H84, 0.0f)                                             \
  X(float, N82, 0.0f)                                             \
  X(float, N83, 0.0f)                                             \
  X(float, N84, 0.0f)                                             \
  X(float, C71, 0.0f)                                             \
  X(float, C77, 0.0f)                                             \
  X(float, C78, 0.0f)                                             \
  X(float, M71, 0.0f)                                             \
  X(float, M77, 0.0f)                                             \
  X(float, M78, 0.0f)                                             \
  X(float, Pump1ToCh, 0.0f)                                       \
  X(float, Pump2ToCh, 0.0f)                                       \
  X(float, Pump3ToCh, 0.0f)                                       \
  X(float, RealJ4, 0.0f)                                          \
  X(float, RealJ18, 0.0f)                                         \
  /* route counts and flags */                                    \
  X(std::int32_t, J3, 0)                                          \
  X(std::int32_t, J4, 0)                                          \
  X(std::int32_t, J5, 0)                                          \
  X(std::int32_t, J6, 0)                                          \
  X(std::int32_t, J7, 0)                                          \
  X(std::int32_t, J8, 0)                                          \
  X(std::int32_t, J9, 0)                                          \
  X(std::int32_t, J10, 0)                                         \
  X(std::int32_t, J11, 0)                                         \
  X(std::int32_t, J14, 0)                                         \
  X(std::int32_t, J15, 0)                                         \
  X(std::int32_t, J16, 0)                                         \
  X(std::int32_t, J17, 0)                                         \
  X(std::int32_t, J18, 0)                                         \
  X(std::int32_t, J19, 0)                                         \
  X(std::int32_t, J20, 0)                                         \
  X(std::int32_t, J21, 0)                                         \
  X(std::int32_t, B71, 0)                                         \
  X(std::int32_t, B77, 0)                                         \
  X(std::int32_t, B78, 0)                                         \
  X(std::int32_t, D71, 0)                                         \
  X(std::int32_t, D80, 0)                                         \
  X(std::int32_t, K78, 0)                                         \
  X(std::int32_t, K79, 0)                                         \
  X(std::int32_t, K82, 0)                                         \
  X(std::int32_t, K83, 0)                                         \
  X(std::int32_t, K84, 0)                                         \
  X(std::int32_t, L78, 0)                                         \
  X(std::int32_t, L79, 0)                                         \
  X(std::int32_t, L82, 0)                                         \
  X(std::int32_t, L83, 0)                                         \
  X(std::int32_t, L84, 0)                                         \
  /* suction but no discharge path (1/0) */                       \
  X(std::int32_t, MP1_NoPath, 0)                                  \
  X(std::int32_t, MP2_NoPath, 0)                                  \
  X(std::int32_t, CP_NoPath, 0)                                   \
  /* discharge to the open end (1.0/0.0) */                       \
  X(double, DumpPump1, 0.0)                                       \
  X(double, DumpPump2, 0.0)                                       \
  X(double, DumpCementPump, 0.0)                                  \
  /* pump flows, gpm, copied every step */                        \
  X(float, MP1_Q, 0.0f)                                           \
  X(float, MP2_Q, 0.0f)                                           \
  X(float, MP3_Q, 0.0f)                                           \
  /* relief pressures in force, psi */                            \
  X(double, MaxWorkingPressure1, 0.0)                             \
  X(double, MaxWorkingPressure2, 0.0)                             \
  X(double, MaxWorkingPressure3, 0.0)                             \
  X(double, MaxWorkingPressure, 0.0)                              \
  /* discharge pressures, psi: mud pumps 1, 2, cement pump */     \
  X(double, PumpPressure1, 0.0)                                   \
  X(double, PumpPressure2, 0.0)                                   \
  X(double, PumpPressure3, 0.0)                                   \
  /* pump flow returned to a tank through an open pop-off */      \
  X(double, MP1Coef, 0.0)                                         \
  X(double, MP2Coef, 0.0)                                         \
  X(double, CPCoef, 0.0)                                          \
  /* annulus outflow shares: bell nipple, choke line */           \
  X(double, BellNipple_FlowCoef, 0.0)                             \
  X(double, ChokeLine_FlowCoef, 0.0)                              \
  /* step values */                                               \
  X(double, Denominator, 0.0)                                     \
  X(float, Denominator_A, 0.0f)                                   \
  X(float, UnityReturn, 0.0f)                                     \
  /* steps at or above 6000 psi, counted apart from the relief */ \
  X(std::int32_t, Pump1FailureSteps, 0)                           \
  X(std::int32_t, Pump2FailureSteps, 0)                           \
  X(std::int32_t, CementPumpFailureSteps, 0)                      \
  /* gal of drilled rock still to be taken out of the returns */  \
  X(double, CuttingsPendingVolume, 0.0)

namespace MudSystemModule {

#define TORVIK_MUD_CONDITION_DECLARE(n) extern Logical Condition##n;
TORVIK_MUD_CONDITIONS(TORVIK_MUD_CONDITION_DECLARE)
#undef TORVIK_MUD_CONDITION_DECLARE

#define TORVIK_MUD_VARIABLE_DECLARE(type, name, init) extern type name;
TORVIK_MUD_VARIABLES(TORVIK_MUD_VARIABLE_DECLARE)
#undef TORVIK_MUD_VARIABLE_DECLARE

// Instructor's changes of the tank set-up during a run: each copies one
// configuration value into the tank state and nothing else.
void ActiveMudVolumeChanged();
void ActiveDensityChanged();
void ReserveMudVolumeChanged();
void ReserveDensityChanged();

// The path-change event (raised by the path finder after each search) and
// the line-up it leaves for the next step.
void InitialVarsBeforePathsChanges();
void WhenPathOpen(const CPath::Path& path);
void AfterPathsChanges();
void LineupAndPath();

// One step, in this order.
void Main();
void StepCounter();          // 1
void ReliefDefaults();       // 2
void TankDumps();            // 3
void PopOffReturns();        // 4
void DumpFlow();             // 5
void PumpPressures();        // 6
void ReturnsToTanks();       // 7
void TripTankTopUp();        // 8
void StandPipeGauges();      // 9
void PumpSuction();          // 10
void FlowIntoWell();         // 11
void ReturnPathAndLimits();  // 12
void Panels();               // 13

// Line-up gates that follow the well and the bell nipple rather than the
// valves, evaluated every step: the flow-line returns wait for the mud lists,
// and the bell nipple drains into the hole while the annulus stands low.
void EvaluateReturnRoutes();
void EvaluateBellNippleDrain();

}  // namespace MudSystemModule
