/*
 * Builds one constant table that ties each problem's record to its document keys, its callback,
 * its group's four due routines and the flag and mark it switches. Macros write the rows, so the
 * record, the key and the callback name all come from the same field name and cannot drift apart.
 * A row stores functions, not addresses into `data`: the record, flag and mark are looked up when
 * a test calls them. The vector is filled during static initialisation, so other source files
 * should read it through All() only once main has started.
 */
#include "malfunctions/ProblemCatalogue.h"

#include "malfunctions/ProblemsVariables.h"

namespace ProblemCatalogue {
namespace {

// Both arguments are pasted into names: ROUTINES(CBitProblems, Bit) defines kCBitProblems, holding
// CBitProblems::ProcessBitProblemsDueTime and its three siblings. The order must follow the fields
// of GroupRoutines, which are time, strokes, volume, distance. The compiler catches only part of a
// mix-up: time and strokes both take a std::int32_t, and volume and distance both take a double,
// so swapping either pair still compiles and would make the tests drive a group by the wrong kind.
// A misspelt word, by contrast, names a function that does not exist and fails to build.
#define ROUTINES(NS, WORD)                                                                    \
  const GroupRoutines k##NS = {NS::Process##WORD##ProblemsDueTime, NS::Process##WORD##ProblemsDuePumpStrokes, \
                               NS::Process##WORD##ProblemsDueVolumePumped,                    \
                               NS::Process##WORD##ProblemsDueDistanceDrilled};
// These constants must stand before kAll, because ROW takes the address &k##NS. All rows of a
// group share that one address, and it stays valid for the whole run since the constants have
// static storage. A new group needs a line here as well as its rows. As an example of a finished
// row, PlugJets gets the keys "BitProblems" and "PlugJets", the record
// data.Problems.BitProblems.PlugJets, the callback CBitProblems::ChangePlugJets, &kCBitProblems,
// and a lambda returning the address of data.State.FluidFlow.BitProblems_PlugJets. The group key
// is passed separately because it can differ from the member: LostProblems appears as
// "Configuration".
ROUTINES(CBitProblems, Bit)
ROUTINES(CBopProblems, Bop)
ROUTINES(CChokeProblems, Choke)
ROUTINES(CDrillStemProblems, DrillStem)
ROUTINES(CGaugesProblems, Gauges)
ROUTINES(CHoistingProblems, Hoisting)
ROUTINES(CKickProblems, Kick)
ROUTINES(CLostProblems, Lost)
ROUTINES(CMudTreatmentProblems, MudTreatment)
ROUTINES(COtherProblems, Other)
ROUTINES(CPumpProblems, Pump)
ROUTINES(CRotaryProblems, Rotary)
#undef ROUTINES

#define FLAG(expr) [] { return &(data.State.expr); }
#define MARK(field) [] { return &(data.Equipments.ChokeManifold.field); }
#define NOFLAG nullptr
#define NOMARK nullptr
#define ROW(NS, MEMBER, KEY, FIELD, FLAGFN, MARKFN)                                                \
  Entry {                                                                                          \
    KEY, #FIELD, []() -> CProblemDifinition::Problem& { return data.Problems.MEMBER.FIELD; }, \
        NS::Change##FIELD, &k##NS, FLAGFN, MARKFN                                                \
  }

const std::vector<Entry> kAll = {
    // Bit nozzles: flags in the fluid-flow state.
    ROW(CBitProblems, BitProblems, "BitProblems", PlugJets, FLAG(FluidFlow.BitProblems_PlugJets), NOMARK),
    ROW(CBitProblems, BitProblems, "BitProblems", JetWashout, FLAG(FluidFlow.BitProblems_JetWashout), NOMARK),
    // BOP stack: flags in the BOP state; the washes and the accumulator's
    // leak and system problems act on nothing.
    ROW(CBopProblems, BopProblems, "BopProblems", AnnularWash, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AnnularFail, FLAG(BOP.BopProblems_AnnularFail), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AnnularLeak, FLAG(BOP.BopProblems_AnnularLeak), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", UpperRamWash, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", UpperRamFail, FLAG(BOP.BopProblems_UpperRamFail), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", UpperRamLeak, FLAG(BOP.BopProblems_UpperRamLeak), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", MiddleRamWash, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", MiddleRamFail, FLAG(BOP.BopProblems_MiddleRamFail), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", MiddleRamLeak, FLAG(BOP.BopProblems_MiddleRamLeak), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", LowerRamWash, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", LowerRamFail, FLAG(BOP.BopProblems_LowerRamFail), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", LowerRamLeak, FLAG(BOP.BopProblems_LowerRamLeak), NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AccumulatorPumpFail, FLAG(BOP.BopProblems_AccumulatorPumpFail),
        NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AccumulatorPumpLeak, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AccumulatorSystemFail, NOFLAG, NOMARK),
    ROW(CBopProblems, BopProblems, "BopProblems", AccumulatorSystemLeak, NOFLAG, NOMARK),
    // Chokes: hydraulic chokes and the panel in the choke state, manual
    // chokes in the fluid-flow state; washouts also mark the manifold.
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke1Plugged,
        FLAG(Choke.ChokeProblems_HydraulicChoke1Plugged), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke1Fail,
        FLAG(Choke.ChokeProblems_HydraulicChoke1Fail), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke1Washout,
        FLAG(Choke.ChokeProblems_HydraulicChoke1Washout), MARK(HyChock1OnProblem)),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke2Plugged,
        FLAG(Choke.ChokeProblems_HydraulicChoke2Plugged), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke2Fail,
        FLAG(Choke.ChokeProblems_HydraulicChoke2Fail), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", HydraulicChoke2Washout,
        FLAG(Choke.ChokeProblems_HydraulicChoke2Washout), MARK(HyChock2OnProblem)),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke1Plugged,
        FLAG(FluidFlow.ChokeProblems_ManualChoke1Plugged), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke1Fail, NOFLAG, NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke1Washout,
        FLAG(FluidFlow.ChokeProblems_ManualChoke1Washout), MARK(LeftManChokeOnProblem)),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke2Plugged,
        FLAG(FluidFlow.ChokeProblems_ManualChoke2Plugged), NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke2Fail, NOFLAG, NOMARK),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ManualChoke2Washout,
        FLAG(FluidFlow.ChokeProblems_ManualChoke2Washout), MARK(RightManChokeOnProblem)),
    ROW(CChokeProblems, ChokeProblems, "ChokeProblems", ChokePanelAirFail,
        FLAG(Choke.ChokeProblems_ChokePanelAirFail), NOMARK),
    // Drill stem: no effects.
    ROW(CDrillStemProblems, DrillStemsProblems, "DrillStemsProblems", StringDragIncrease, NOFLAG, NOMARK),
    ROW(CDrillStemProblems, DrillStemsProblems, "DrillStemsProblems", StringTorqueIncrease, NOFLAG, NOMARK),
    ROW(CDrillStemProblems, DrillStemsProblems, "DrillStemsProblems", StringTorqueFluctuation, NOFLAG, NOMARK),
    // Gauges: each flag beside the gauge that reads it.
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", WeightIndicator,
        FLAG(TorqueDrag.GaugesProblems_WeightIndicator), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", RotaryRpm, FLAG(RotaryTable.GaugesProblems_RotaryRpm),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", RotaryTorque,
        FLAG(RotaryTable.GaugesProblems_RotaryTorque), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", StandPipePressure,
        FLAG(MudSystem.GaugesProblems_StandPipePressure), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", CasingPressure,
        FLAG(FluidFlow.GaugesProblems_CasingPressure), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", Pump1Strokes, FLAG(Pumps.Pump(1).StrokesGaugeFail),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", Pump2Strokes, FLAG(Pumps.Pump(2).StrokesGaugeFail),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", ReturnLineTemperature, NOFLAG, NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", TripTank, FLAG(MudSystem.GaugesProblems_TripTank),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", PitGainLoss, FLAG(MudSystem.GaugesProblems_PitGainLoss),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", MudTankVolume, NOFLAG, NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", ReturnMudFlow, NOFLAG, NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", TorqueLimit, FLAG(RotaryTable.GaugesProblems_TorqueLimit),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", PowerLimit, NOFLAG, NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", AccumulatorPressure,
        FLAG(BOP.GaugesProblems_AccumulatorPressure), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", ManifoldPressure,
        FLAG(BOP.GaugesProblems_ManifoldPressure), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", AnnularPressure, FLAG(BOP.GaugesProblems_AnnularPressure),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", RigAirPressure, FLAG(BOP.GaugesProblems_RigAirPressure),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", StandPipe1, FLAG(MudSystem.GaugesProblems_StandPipe1),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", StandPipe2, FLAG(MudSystem.GaugesProblems_StandPipe2),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", DrillPipePressure,
        FLAG(MudSystem.GaugesProblems_DrillPipePressure), NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", ChokePosition, FLAG(Choke.GaugesProblems_ChokePosition),
        NOMARK),
    ROW(CGaugesProblems, GaugesProblems, "GaugesProblems", CasingPressure2,
        FLAG(FluidFlow.GaugesProblems_CasingPressure2), NOMARK),
    // Hoisting: flags in the drawworks state.
    ROW(CHoistingProblems, HoistingProblems, "HoistingProblems", MotorFail,
        FLAG(Drawworks.HoistingProblems_MotorFail), NOMARK),
    ROW(CHoistingProblems, HoistingProblems, "HoistingProblems", ClutchEngage,
        FLAG(Drawworks.HoistingProblems_ClutchEngage), NOMARK),
    ROW(CHoistingProblems, HoistingProblems, "HoistingProblems", ClutchDisengage,
        FLAG(Drawworks.HoistingProblems_ClutchDisengage), NOMARK),
    ROW(CKickProblems, KickProblems, "KickProblems", Kick, NOFLAG, NOMARK),
    ROW(CLostProblems, LostProblems, "Configuration", LostCirculation, NOFLAG, NOMARK),
    ROW(CMudTreatmentProblems, MudTreatmentProblems, "MudTreatmentProblems", Degasser, NOFLAG, NOMARK),
    ROW(CMudTreatmentProblems, MudTreatmentProblems, "MudTreatmentProblems", ShaleShaker, NOFLAG, NOMARK),
    ROW(CMudTreatmentProblems, MudTreatmentProblems, "MudTreatmentProblems", Desander, NOFLAG, NOMARK),
    ROW(CMudTreatmentProblems, MudTreatmentProblems, "MudTreatmentProblems", Desilter, NOFLAG, NOMARK),
    // Other: only the rig air acts, through the BOP state.
    ROW(COtherProblems, OtherProblems, "OtherProblems", RigAlarm, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", RigWaterSupply, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", RigAir, FLAG(BOP.OtherProblems_RigAir), NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Gen1, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Gen2, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Gen3, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Gen4, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Scr1, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Scr2, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Scr3, NOFLAG, NOMARK),
    ROW(COtherProblems, OtherProblems, "OtherProblems", Scr4, NOFLAG, NOMARK),
    // Pumps: mud pump 1, mud pump 2, cement pump records.
    ROW(CPumpProblems, PumpProblems, "PumpProblems", Pump1PowerFail, FLAG(Pumps.Pump(1).PowerFail), NOMARK),
    ROW(CPumpProblems, PumpProblems, "PumpProblems", Pump1BlowPopOffValve, FLAG(Pumps.Pump(1).BlowPopOffValve),
        NOMARK),
    ROW(CPumpProblems, PumpProblems, "PumpProblems", Pump2PowerFail, FLAG(Pumps.Pump(2).PowerFail), NOMARK),
    ROW(CPumpProblems, PumpProblems, "PumpProblems", Pump2BlowPopOffValve, FLAG(Pumps.Pump(2).BlowPopOffValve),
        NOMARK),
    ROW(CPumpProblems, PumpProblems, "PumpProblems", CementPumpPowerFail, FLAG(Pumps.Pump(3).PowerFail), NOMARK),
    ROW(CPumpProblems, PumpProblems, "PumpProblems", CementPumpBlowPopOffValve, FLAG(Pumps.Pump(3).BlowPopOffValve),
        NOMARK),
    // Rotary table: flags in the rotary-table state.
    ROW(CRotaryProblems, RotaryProblems, "RotaryProblems", MotorFail, FLAG(RotaryTable.RotaryProblems_MotorFail),
        NOMARK),
    ROW(CRotaryProblems, RotaryProblems, "RotaryProblems", OverideTorqueLimit,
        FLAG(RotaryTable.RotaryProblems_OverideTorqueLimit), NOMARK),
};

#undef ROW
#undef NOMARK
#undef NOFLAG
#undef MARK
#undef FLAG

}  // namespace

// The reference stays valid for the whole run, so callers need no copy. The rows are constant, but
// their accessors return writable records, flags and marks, which is how the tests arm a problem
// and reset it. Check `flag` and `mark` for null before calling them. Keep a mark only on a row
// that also has a flag, since the callback test treats a null flag as no effect at all. Row order
// is free: the coverage test sorts both name lists before comparing them, and PlugJets stands
// before JetWashout here although the document has them the other way round.
const std::vector<Entry>& All() { return kAll; }

}  // namespace ProblemCatalogue
