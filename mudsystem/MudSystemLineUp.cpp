// Line-up from the open paths: every open path is classified by its first
// and last end point (and a valve it must pass) into path kinds; the kinds
// then set the route factors and counts that the step reads.
#include <array>

#include "core/CError.h"
#include "core/Printer.h"
#include "core/SimulationVariables.h"
#include "mudsystem/MudSystemModule.h"
#include "mudsystem/MudSystemStepParts.h"
#include "network/CManifolds.h"

namespace MudSystemModule {

namespace {

// A line-up variable of any width, set to 1 or counted up by 1.
struct Cell {
  float* r4 = nullptr;
  std::int32_t* i4 = nullptr;
  double* r8 = nullptr;

  void Clear() const {
    if (r4 != nullptr) *r4 = 0.0f;
    if (i4 != nullptr) *i4 = 0;
    if (r8 != nullptr) *r8 = 0.0;
  }
  void Set() const {
    if (r4 != nullptr) *r4 = 1.0f;
    if (i4 != nullptr) *i4 = 1;
    if (r8 != nullptr) *r8 = 1.0;
  }
  void Count() const {
    if (r4 != nullptr) *r4 += 1.0f;
    if (i4 != nullptr) *i4 += 1;
    if (r8 != nullptr) *r8 += 1.0;
  }
};
constexpr Cell Of(float& v) { return {&v, nullptr, nullptr}; }
constexpr Cell Of(std::int32_t& v) { return {nullptr, &v, nullptr}; }
constexpr Cell Of(double& v) { return {nullptr, nullptr, &v}; }
constexpr Cell None{};

// When a kind counts: at every line-up, or only while a gate of the step is
// open (the flow-line returns wait for the mud lists; the bell-nipple drain
// has its own rule).
enum class Gate { Always, MudLists, Drain };

struct PathKind {
  Logical* Condition;
  std::int32_t First;
  std::int32_t Last;
  std::int32_t Needs;  // a valve the path must pass, 0 for none
  Cell Factor;         // := 1
  Cell Also;           // := 1
  Cell Counter;        // += 1
  Gate When = Gate::Always;
};

// The pumps' no-discharge kinds follow the state flags the event leaves.
constexpr std::int32_t NoPathKind = 0;

// The 61 kinds in order. End points: 71 active, 72 reserve, 73 cement tank,
// 75, 76 standpipe gauges, 77 trip tank, 78 open end, 79 well, 80 bell
// nipple, 81 mud box, 82, 83 mud pumps, 84 cement pump, 85 casing gauge.
const std::array<PathKind, 61> Kinds = {{
    {&Condition1, 71, 82, 0, Of(A71), Of(JJ2), Of(J2)},
    {&Condition2, 72, 82, 0, Of(A72), Of(JJ2), Of(J2)},
    {&Condition3, 73, 82, 0, Of(A73), Of(JJ2), Of(J2)},
    {&Condition4, 80, 71, 42, Of(B71), None, Of(J3), Gate::MudLists},
    {&Condition5, 80, 77, 41, Of(B77), None, Of(J3), Gate::MudLists},
    {&Condition6, 80, 78, 0, Of(B78), None, Of(J3), Gate::MudLists},
    {&Condition7, 79, 71, 26, Of(C71), None, Of(J4)},
    {&Condition8, 79, 77, 26, Of(C77), None, Of(J4)},
    {&Condition9, 71, 77, 0, Of(J5), None, None},
    {&Condition10, 77, 71, 0, Of(D71), None, Of(J6)},
    {&Condition11, 77, 80, 0, Of(D80), None, Of(J6)},
    {&Condition12, 71, 78, 0, Of(J7), None, None},
    {&Condition13, 77, 78, 0, Of(J8), None, None},
    {&Condition14, 79, 80, 0, Of(J9), None, None},
    {&Condition15, 81, 80, 0, Of(J10), None, None},
    {&Condition16, 80, 79, 0, None, None, Of(J11), Gate::Drain},
    {&Condition17, 71, 83, 0, Of(E71), Of(JJ12), Of(J12)},
    {&Condition18, 72, 83, 0, Of(E72), Of(JJ12), Of(J12)},
    {&Condition19, 73, 83, 0, Of(E73), Of(JJ12), Of(J12)},
    {&Condition20, 71, 84, 0, Of(F71), Of(JJ13), Of(J13)},
    {&Condition21, 72, 84, 0, Of(F72), Of(JJ13), Of(J13)},
    {&Condition22, 73, 84, 0, Of(F73), Of(JJ13), Of(J13)},
    {&Condition23, 82, 79, 0, Of(G82), None, Of(J14)},
    {&Condition24, 83, 79, 0, Of(G83), None, Of(J14)},
    {&Condition25, 84, 79, 0, Of(G84), None, Of(J14)},
    {&Condition26, 82, 78, 0, Of(DumpPump1), None, None},
    {&Condition27, 83, 78, 0, Of(DumpPump2), None, None},
    {&Condition28, 84, 78, 0, Of(DumpCementPump), None, None},
    {&Condition29, 82, 71, 65, Of(H82), None, Of(J15)},
    {&Condition30, 83, 71, 66, Of(H83), None, Of(J15)},
    {&Condition31, 84, 73, 67, Of(H84), None, None},
    {&Condition32, NoPathKind, NoPathKind, 0, Of(MP1_NoPath), None, None},
    {&Condition33, NoPathKind, NoPathKind, 0, Of(MP2_NoPath), None, None},
    {&Condition34, NoPathKind, NoPathKind, 0, Of(CP_NoPath), None, None},
    {&Condition35, 82, 75, 0, Of(K82), None, Of(J16)},
    {&Condition36, 83, 75, 0, Of(K83), None, Of(J16)},
    {&Condition37, 84, 75, 0, Of(K84), None, Of(J16)},
    {&Condition38, 79, 75, 0, Of(K79), None, Of(J16)},
    {&Condition39, 78, 75, 0, Of(K78), None, Of(J16)},
    {&Condition40, 82, 76, 0, Of(L82), None, Of(J17)},
    {&Condition41, 83, 76, 0, Of(L83), None, Of(J17)},
    {&Condition42, 84, 76, 0, Of(L84), None, Of(J17)},
    {&Condition43, 79, 76, 0, Of(L79), None, Of(J17)},
    {&Condition44, 78, 76, 0, Of(L78), None, Of(J17)},
    {&Condition45, 79, 78, 26, Of(C78), None, Of(J4)},
    {&Condition46, 82, 71, 2, Of(M71), Of(Pump1ToCh), Of(J18)},
    {&Condition47, 82, 77, 2, Of(M77), Of(Pump1ToCh), Of(J18)},
    {&Condition48, 82, 78, 2, Of(M78), Of(Pump1ToCh), Of(J18)},
    {&Condition49, 83, 71, 2, Of(M71), Of(Pump2ToCh), Of(J18)},
    {&Condition50, 83, 77, 2, Of(M77), Of(Pump2ToCh), Of(J18)},
    {&Condition51, 83, 78, 2, Of(M78), Of(Pump2ToCh), Of(J18)},
    {&Condition52, 84, 71, 2, Of(M71), Of(Pump3ToCh), Of(J18)},
    {&Condition53, 84, 77, 2, Of(M77), Of(Pump3ToCh), Of(J18)},
    {&Condition54, 84, 78, 2, Of(M78), Of(Pump3ToCh), Of(J18)},
    {&Condition55, 82, 79, 0, Of(N82), None, Of(J19)},
    {&Condition56, 83, 79, 0, Of(N83), None, Of(J19)},
    {&Condition57, 84, 79, 0, Of(N84), None, Of(J19)},
    {&Condition58, 79, 85, 0, Of(J20), None, None},
    {&Condition59, 85, 71, 0, None, None, Of(J21)},
    {&Condition60, 85, 77, 0, None, None, Of(J21)},
    {&Condition61, 85, 78, 0, None, None, Of(J21)},
}};

// Whether the kind is present in this line-up: the no-discharge kinds read
// the flags the event copied into the state, every other kind its condition.
bool Present(const PathKind& kind) {
  if (kind.First != NoPathKind) return kind.Condition->IsTrue();
  const auto& ms = data.State.MudSystem;
  if (kind.Condition == &Condition32) return ms.Pump1NoDischargePath.IsTrue();
  if (kind.Condition == &Condition33) return ms.Pump2NoDischargePath.IsTrue();
  return ms.CementPumpNoDischargePath.IsTrue();
}

void ClearKinds(Gate when) {
  for (const PathKind& kind : Kinds) {
    if (kind.When != when) continue;
    kind.Factor.Clear();
    kind.Also.Clear();
    kind.Counter.Clear();
  }
}

void ApplyKinds(Gate when) {
  for (const PathKind& kind : Kinds) {
    if (kind.When != when || !Present(kind)) continue;
    kind.Factor.Set();
    kind.Also.Set();
    kind.Counter.Count();
  }
}

bool Passes(const CPath::Path& path, std::int32_t valve) { return path.Find(valve).IsTrue(); }

// A pump path to the open end that leaves through the string-top outlet
// (below the kelly or top-drive valves) rather than through the fill-up
// line 14, the choke manifold 37, the tank drains 58, 59 or the overflow 60.
bool LeavesByStringTop(const CPath::Path& path) {
  const std::int32_t n = path.Length();
  if (n < 2 || Passes(path, 14)) return false;
  const std::int32_t before = path.Get(n - 1);
  for (std::int32_t outlet : {14, 37, 58, 59, 60})
    if (before == outlet) return false;
  return true;
}

bool Contains(const DynamicIntegerArrayType& list, std::int32_t value) {
  for (std::int32_t i = 1; i <= list.Length(); ++i)
    if (list(i) == value) return true;
  return false;
}

}  // namespace

void InitialVarsBeforePathsChanges() {
  for (const PathKind& kind : Kinds) *kind.Condition = false;
  Condition32 = Condition33 = Condition34 = true;
  for (const PumpLine& p : PumpLines()) {
    *p.SuctionSeen = false;
    *p.DumpFromKelly = false;
    *p.DumpFromFillupHead = false;
    *p.DumpFromTopDrive = false;
    p.Lasts->Empty();
  }
  State1 = State2 = State3 = State4 = false;
  ac32 = ac33 = ac34 = ac35 = ac29 = false;
}

void WhenPathOpen(const CPath::Path& path) {
  if (path.Items.Length() <= 0) return;
  const std::int32_t first = path.First();
  const std::int32_t last = path.Last();

  if (Passes(path, 32)) ac32 = true;
  if (Passes(path, 33)) ac33 = true;
  if (Passes(path, 34)) ac34 = true;
  if (Passes(path, 35)) ac35 = true;
  if (Passes(path, 29)) ac29 = true;

  MP1_Q = data.State.Pumps.Pump(1).Flow;
  MP2_Q = data.State.Pumps.Pump(2).Flow;
  MP3_Q = data.State.Pumps.Pump(3).Flow;

  const auto& pumps = PumpLines();
  for (const PumpLine& p : pumps) {
    if (first == p.EndPoint) p.Lasts->Add(last);
    if (last == p.EndPoint && (first == 71 || first == 72 || first == 73)) *p.SuctionSeen = true;
  }

  // The bell-nipple overflow is open exactly while both flow-line valves are shut.
  const auto& elements = CManifolds::Manifold.Elements;
  const bool flowLineShut = elements(41).IsOpen.Word() == 0 && elements(42).IsOpen.Word() == 0;
  CManifolds::ChangeValve(60, flowLineShut);

  for (const PathKind& kind : Kinds)
    if (kind.First == first && kind.Last == last && (kind.Needs == 0 || Passes(path, kind.Needs)))
      *kind.Condition = true;

  for (const PumpLine& p : pumps) {
    if (first != p.EndPoint) continue;
    if (last == 78) {
      if (p.Number == 2) Printer::Raw(" THERE IS DUMP");
      if (Passes(path, 56)) *p.DumpFromKelly = true;
      if (Passes(path, 14)) *p.DumpFromFillupHead = true;
      if (Passes(path, 70)) *p.DumpFromTopDrive = true;
      if (LeavesByStringTop(path)) *p.DumpFromKelly = *p.DumpFromTopDrive = true;
    }
    // A discharge path after a suction path: the pump can deliver. The
    // cement pump's pop-off leads back to its own tank (73).
    const bool discharge = last == 71 || last == 77 || last == 78 || last == 79 || (p.Number == 3 && last == 73);
    if (p.SuctionSeen->IsTrue() && discharge) *p.NoDischargeCondition = false;
  }
  if (last == 78)
    DumpFromFillupHead = (DumpFromFillupHead_Pump1.IsTrue() || DumpFromFillupHead_Pump2.IsTrue() ||
                          DumpFromFillupHead_Pump3.IsTrue())
                             ? 1.0
                             : 0.0;

  auto& ms = data.State.MudSystem;
  ms.Pump1NoDischargePath = Condition32;
  ms.Pump2NoDischargePath = Condition33;
  ms.CementPumpNoDischargePath = Condition34;
}

void AfterPathsChanges() {
  if (Pump1_Lasts.Length() == 0) return;
  for (std::int32_t i = 1; i <= Pump1_Lasts.Length(); ++i) {
    if (Pump2_Lasts.Length() == 0) continue;
    const std::int32_t e = Pump1_Lasts(i);
    if (Contains(Pump2_Lasts, e)) State2 = true;
    if (Pump3_Lasts.Length() != 0 && Contains(Pump3_Lasts, e)) State3 = true;
  }
  if (Pump2_Lasts.Length() == 0) return;
  for (std::int32_t i = 1; i <= Pump2_Lasts.Length(); ++i)
    if (Pump3_Lasts.Length() != 0 && Contains(Pump3_Lasts, Pump2_Lasts(i))) State4 = true;
  State1 = State2.IsTrue() && State3.IsTrue();
}

void LineupAndPath() {
  RealJ2 = RealJ12 = RealJ13 = 0.0f;
  MP1Coef = MP2Coef = CPCoef = 0.0;
  ClearKinds(Gate::Always);
  ApplyKinds(Gate::Always);
  EvaluateReturnRoutes();

  Active32 = ac32.IsTrue() ? 1 : 0;
  Active33 = ac33.IsTrue() ? 1 : 0;
  Active34 = ac34.IsTrue() ? 1 : 0;
  Active35 = ac35.IsTrue() ? 1 : 0;
  Active29 = ac29.IsTrue() ? 1 : 0;

  data.State.MudSystem.CasingGaugeConnected = J20 > 0;
}

void EvaluateReturnRoutes() {
  ClearKinds(Gate::MudLists);
  if (data.State.MudSystem.MudListsInitialised == 1) ApplyKinds(Gate::MudLists);
}

void EvaluateBellNippleDrain() {
  const auto& ms = data.State.MudSystem;
  const std::int32_t before = J11;
  const bool open = Condition16.IsTrue() && ms.MudListsInitialised == 1 &&
                    ms.BellNippleVolume > static_cast<double>(0.0001f) && (ms.AnnulusBelowAnnularFlag & 1) != 0;
  J11 = open ? 1 : 0;
  if (J11 == 0 || before != 0) return;

  // The hole has room and the bell nipple holds mud: it drains into the well.
  Printer::LabelValue("data%State%MUD(7)%Q=", data.State.MUD(7).Q);
  Printer::LabelValue("BellNippleVolume=", ms.BellNippleVolume);
  Printer::Raw(" data%State%MudSystem%MudVolume_InjectedFromAnn-WellToBellNipple=" +
               Printer::Item(ms.MudVolume_InjectedFromAnn) + " " + Printer::Item(ms.WellToBellNippleOpen));
  const double aboveAnnular = data.Configuration.BopStack.AboveAnnularHeight;
  Printer::LabelValue("int:::=", ms.Ann_Mud_Forehead_X.Last() - aboveAnnular);
  Printer::LabelValue("Ann_Mud_Forehead_X%Last()=", ms.Ann_Mud_Forehead_X.Last());
  Printer::LabelValue("AboveAnnularHeight=", aboveAnnular);
  Printer::LabelValue("Ann_Density%Last()=", ms.Ann_Density.Last());
  CError::Error1("error stop1");
}

}  // namespace MudSystemModule
