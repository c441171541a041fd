// Loads of the soft string, carried joint by joint from the bit up: buoyancy,
// the static load and stretch, weight on bit, drag, friction per motion mode,
// torque, and the hook load the weight indicator shows.
#include <algorithm>
#include <cmath>

#include "consoles/CDataDisplayConsole.h"
#include "core/FrontEndRecords.h"
#include "core/SimulationVariables.h"
#include "drillstring/TorqueDrag.h"
#include "operations/UnitySignalsModule.h"

using namespace TorqueDrag;

namespace {

constexpr double OneDegree = 0.01745329238474369;

TorqueDragStateType& TD() { return data.State.TorqueDrag; }

// Joints of one straight section share their inclination, and all joints
// their motion angle: each use keeps the sine and cosine of the last angle
// it saw.
struct SineCosine {
  double angle = 0.0, sin = 0.0, cos = 1.0;
  const SineCosine& Of(double a) {
    if (!(a == angle)) {
      angle = a;
      sin = std::sin(a);
      cos = std::cos(a);
    }
    return *this;
  }
};
SineCosine upperAngle, frictionAngle, motionAngle;

// A curve through which the joint does not turn acts as straight pipe.
inline bool Turns(const TD_StringElement& e) { return e.LowerInclination - e.UpperInclination != 0.0; }

// Buoyed weight of the joint by its vertical extent, without friction.
inline double StaticTerm(const TD_StringElement& e, bool& known) {
  known = true;
  const double w = e.WeightPerLength, bf = e.BuoyancyFactor;
  switch (e.SectionType) {
    case 1:
    case 2:
      if (Turns(e)) {
        return bf * w * e.SectionRadius * std::fabs(std::sin(e.LowerInclination) - std::sin(e.UpperInclination));
      }
      [[fallthrough]];
    case 0:
      return w * e.JointLength * bf * upperAngle.Of(e.UpperInclination).cos;
    default:
      known = false;
      return 0.0;
  }
}

inline double ElasticStretch(double force, const TD_StringElement& e) {
  const double stiffness = e.Area * e.YoungsModulus;
  return stiffness > 0.0 ? force * e.JointLength / stiffness : 0.0;
}

// The twelve force members: S straight, B build, D drop; Up pulling, Down
// slacking off; Rot rotating.
enum class Member { UpS, DownS, UpSRot, DownSRot, UpB, DownB, UpBRot, DownBRot, UpD, DownD, UpDRot, DownDRot };

constexpr bool Pulling(Member m) {
  return m == Member::UpS || m == Member::UpSRot || m == Member::UpB || m == Member::UpBRot || m == Member::UpD ||
         m == Member::UpDRot;
}
constexpr bool Rotating(Member m) {
  return m == Member::UpSRot || m == Member::DownSRot || m == Member::UpBRot || m == Member::DownBRot ||
         m == Member::UpDRot || m == Member::DownDRot;
}
constexpr bool Build(Member m) {
  return m == Member::UpB || m == Member::DownB || m == Member::UpBRot || m == Member::DownBRot;
}
constexpr bool Curved(Member m) {
  return Build(m) || m == Member::UpD || m == Member::DownD || m == Member::UpDRot || m == Member::DownDRot;
}
// The straight member of the same motion.
constexpr Member Straight(Member m) {
  return Rotating(m) ? (Pulling(m) ? Member::UpSRot : Member::DownSRot) : (Pulling(m) ? Member::UpS : Member::DownS);
}

// Friction torque of a straight joint: mu times its buoyed weight's side
// component (at least that of one degree) at the rotation radius.
inline double StraightTorque(const TD_StringElement& e, double mu) {
  return mu * e.BuoyancyFactor * e.WeightPerLength * e.JointLength * e.RotationRadius *
         frictionAngle.Of(std::max(e.UpperInclination, OneDegree)).sin;
}

// Soft-string solution of a constant-curvature joint with friction
// mu' = +mu k pulling, -mu k slacking off: the buoyed weight w R/(1 + mu'^2)
// and the capstan growth m = e^(mu' |delta|) of the load from below.
inline double CurvedTopForce(const TD_StringElement& e, double fb, double muPrime, bool build) {
  const double delta = std::fabs(e.LowerInclination - e.UpperInclination);
  const double m = std::exp(muPrime * delta);
  const double a = e.BuoyancyFactor * e.WeightPerLength * e.SectionRadius / (1.0 + muPrime * muPrime);
  const double su = std::sin(e.UpperInclination), sl = std::sin(e.LowerInclination);
  const double cu = std::cos(e.UpperInclination), cl = std::cos(e.LowerInclination);
  const double lift = build ? (m * sl - su) : (su - m * sl);
  return fb * m + a * ((1.0 - muPrime * muPrime) * lift + 2.0 * muPrime * (m * cl - cu));
}

inline double CurvedTorqueBracket(const TD_StringElement& e, double fb, bool build) {
  const double delta = e.LowerInclination - e.UpperInclination;
  const double w = e.WeightPerLength, r = e.SectionRadius;
  const double tu = e.UpperInclination, tl = e.LowerInclination;
  if (build) return (fb + w * r * std::sin(tu)) * std::fabs(delta) + 2.0 * w * r * (std::cos(tl) - std::cos(tu));
  return (fb + w * r * std::sin(tu)) * delta - 2.0 * w * r * (std::cos(tl) - std::cos(tu));
}

// Member M on joint e with the load fb from below and friction argument mu.
template <Member M>
void Apply(TD_StringElement& e, std::int32_t i, double fb, double mu) {
  if constexpr (Curved(M)) {
    if (!Turns(e)) return Apply<Straight(M)>(e, i, fb, mu);
  }
  e.BottomForce = fb;
  const double own = e.FrictionFactor;
  if constexpr (!Curved(M)) {
    // Along the pipe its buoyed weight, and friction against the side force:
    // turning, only the axial share |sin alpha| of it, the rest, cos alpha,
    // against the rotation.
    const SineCosine& u = upperAngle.Of(e.UpperInclination);
    double friction = Pulling(M) ? mu : -mu;
    double torque = StraightTorque(e, Pulling(M) && !Rotating(M) ? own : mu);
    if constexpr (Rotating(M)) {
      const SineCosine& alpha = motionAngle.Of(e.MotionAngle);
      friction *= std::fabs(alpha.sin);
      torque *= alpha.cos;
    }
    e.TopForce = fb + e.WeightPerLength * e.JointLength * e.BuoyancyFactor * (u.cos + friction * u.sin);
    e.Torque = torque;
  } else if constexpr (!Rotating(M)) {
    e.TopForce = CurvedTopForce(e, fb, (Pulling(M) ? mu : -mu) * e.SideForceFactor, Build(M));
    e.Torque = (Pulling(M) ? own : mu) * e.RotationRadius * CurvedTorqueBracket(e, fb, Build(M));
  } else {
    // Rotating through a curve: the load from below grows by the axial share
    // of the capstan factor; the weight counts by vertical height.
    const double delta = e.LowerInclination - e.UpperInclination;
    const SineCosine& alpha = motionAngle.Of(e.MotionAngle);
    const double m = std::exp((Pulling(M) ? 1.0 : -1.0) * e.SideForceFactor * mu * std::fabs(delta));
    e.TopForce = fb + (m - 1.0) * fb * std::fabs(alpha.sin) +
                 e.BuoyancyFactor * e.WeightPerLength * e.JointLength *
                     (std::sin(e.LowerInclination) - std::sin(e.UpperInclination)) / delta;
    e.Torque = mu * e.RotationRadius * fb * std::fabs(delta) * alpha.cos;
  }
  if (i == 1 && e.ComponentType == Bit) e.Torque = TD().BitTorque;
}

// Element i's member: the load from below is the weight on bit under the
// bit, else the top force of the joint below.
template <Member M>
void ApplyAt(std::int32_t i, double mu) {
  auto& td = TD();
  const double fb = i == 1 ? -td.WeightOnBit : td.StringElements(i - 1).TopForce;
  Apply<M>(td.StringElements(i), i, fb, mu);
}

// Drag against the motion, then the joint's stretch under its top force.
inline void Strain(TD_StringElement& e, double axialSpeed, double stretchBelow) {
  e.TopForce = axialSpeed >= 0.0 ? e.TopForce + e.Drag : e.TopForce - e.Drag;
  e.Stretch = ElasticStretch(e.TopForce, e);
  e.CumulativeStretch = stretchBelow + e.Stretch;
  e.JointLength = e.LengthPerJoint;
}

// Friction torque counts only while a drive turns the string; false also
// for drive types that leave the torque as it is.
inline bool DrivesStopped() {
  const float table = data.State.RotaryTable.StringRpm;
  switch (data.Configuration.Hoisting.DriveTypeAbrasiveness) {
    case 1:
      return table == 0.0f;
    case 0:
      return table == 0.0f && data.State.TopDrive.Rpm == 0.0f;
    default:
      return false;
  }
}

template <Member S, Member B, Member D>
void ForceLoop(bool ownFriction) {
  auto& td = TD();
  const double axialSpeed = td.AxialSpeed;
  const bool stopped = DrivesStopped();
  double fb = -td.WeightOnBit, stretch = 0.0, torque = 0.0;
  for (std::int32_t i = 1; i <= td.ElementCount; ++i) {
    TD_StringElement& e = td.StringElements(i);
    const double mu = ownFriction ? e.FrictionFactor : 0.0;
    switch (e.SectionType) {
      case 0:
        Apply<S>(e, i, fb, mu);
        break;
      case 1:
        Apply<B>(e, i, fb, mu);
        break;
      case 2:
        Apply<D>(e, i, fb, mu);
        break;
      default:
        break;
    }
    Strain(e, axialSpeed, stretch);
    if (stopped) e.Torque = 0.0;
    stretch = e.CumulativeStretch;
    torque += e.Torque;
    fb = e.TopForce;
  }
  if (td.ElementCount >= 1) td.StringTorque = torque;
}

// What the hook carries: the block (kelly rig) or the top drive, with the
// kelly, the string or the pipe picked up, by hook mode and connection case.
double HookLoadFor(std::int32_t hookMode, std::int32_t connectionCase, double single) {
  const auto& td = TD();
  const double b = td.TravelingBlockWeight, t = td.TopDriveWeight, k = td.KellyWeight, s = td.StringWeight;
  const bool slips = UnitySignalsModule::Get_Slips() == 2;
  const bool joint = CUnityInputs::Get_JointConnectionPossible().IsTrue();
  if (hookMode == 0) {
    switch (connectionCase) {
      case 1:
        return slips ? b + k : s + b;  // the kelly is the string's top joint: in S already
      case 2:
        return joint ? b : b + k;
      case 3:
        return joint ? b : b + k + single;
    }
  } else if (hookMode == 1) {
    switch (connectionCase) {
      case 4:
        return slips ? b : b + s;
      case 5:
      case 8:
      case 18:
      case 19:
        return b;
      case 6:
        return joint ? b : b + 3.0 * single;
      case 7:
        return joint ? b : b + single;
    }
  } else if (hookMode == 2) {
    switch (connectionCase) {
      case 9:
      case 10:
      case 12:
        return slips ? t : t + s;
      case 14:
        return t + 3.0 * single;
      case 15:
        return t + single;
      case 11:
      case 13:
      case 16:
      case 17:
        return t;
    }
  }
  return 0.0;
}

}  // namespace

void TD_BouyancyFactor(std::int32_t& i) {
  TD_StringElement& e = TD().StringElements(i);
  e.BuoyancyFactor = BuoyancyFactorOf(e);
}

void TD_StaticHookLoadCalculation() {
  auto& td = TD();
  const std::int32_t n = td.ElementCount;
  double force = 0.0, stretch = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) {
    TD_StringElement& e = td.StringElements(i);
    bool known = false;
    const double term = StaticTerm(e, known);
    if (known) e.StaticForce = (i == 1 ? 0.0 : force) + term;
    force = e.StaticForce;
    e.Stretch = ElasticStretch(e.StaticForce, e);
    stretch += e.Stretch;
    e.CumulativeStretch = stretch;
  }
  td.StaticHookLoad = n >= 1 ? td.StringElements(n).StaticForce : 0.0;
  td.StaticStretch = n >= 1 ? td.StringElements(n).CumulativeStretch : 0.0;
}

void TD_WeightOnBitCalculation() {
  auto& td = TD();
  // Stick-up at which the bit just touches bottom; below it the string
  // acts as a spring of stiffness StaticHookLoad/StaticStretch, half on bit.
  const double touching = td.SumNominalLength - td.TotalDepth;
  if (td.StringAboveFloor < touching && td.StaticStretch > 0.0) {
    td.WeightOnBit = 0.5 * td.StaticHookLoad * (touching - td.StringAboveFloor) / td.StaticStretch;
  } else {
    td.WeightOnBit = 0.0;
  }
  CDataDisplayConsole::Set_WeightOnBit(std::trunc(td.WeightOnBit));
}

void TD_ViscousDragForce() {
  auto& td = TD();
  for (TD_StringElement& e : td.StringElements.Array) e.Drag = 0.0;
  if (td.ElementCount >= 1 && td.StringElements(1).ComponentType == Bit) {
    TD_StringElement& bit = td.StringElements(1);
    bit.Drag = (bit.InnerMudDensity != 0.0 && bit.OuterMudDensity != 0.0) ? 50.0 * bit.Od : 0.0;
  }
}

void TD_ForceUpS(std::int32_t& i, double& mu) { ApplyAt<Member::UpS>(i, mu); }
void TD_ForceDownS(std::int32_t& i, double& mu) { ApplyAt<Member::DownS>(i, mu); }
void TD_ForceUpSRot(std::int32_t& i, double& mu) { ApplyAt<Member::UpSRot>(i, mu); }
void TD_ForceDownSRot(std::int32_t& i, double& mu) { ApplyAt<Member::DownSRot>(i, mu); }
void TD_ForceUpB(std::int32_t& i, double& mu) { ApplyAt<Member::UpB>(i, mu); }
void TD_ForceDownB(std::int32_t& i, double& mu) { ApplyAt<Member::DownB>(i, mu); }
void TD_ForceUpBRot(std::int32_t& i, double& mu) { ApplyAt<Member::UpBRot>(i, mu); }
void TD_ForceDownBRot(std::int32_t& i, double& mu) { ApplyAt<Member::DownBRot>(i, mu); }
void TD_ForceUpD(std::int32_t& i, double& mu) { ApplyAt<Member::UpD>(i, mu); }
void TD_ForceDownD(std::int32_t& i, double& mu) { ApplyAt<Member::DownD>(i, mu); }
void TD_ForceUpDRot(std::int32_t& i, double& mu) { ApplyAt<Member::UpDRot>(i, mu); }
void TD_ForceDownDRot(std::int32_t& i, double& mu) { ApplyAt<Member::DownDRot>(i, mu); }

void TD_StrainCalculation(std::int32_t& i) {
  auto& td = TD();
  Strain(td.StringElements(i), td.AxialSpeed, i == 1 ? 0.0 : td.StringElements(i - 1).CumulativeStretch);
}

void TD_TorqueCalculation(std::int32_t& i) {
  auto& td = TD();
  TD_StringElement& e = td.StringElements(i);
  if (DrivesStopped()) e.Torque = 0.0;
  td.StringTorque = i == 1 ? e.Torque : td.StringTorque + e.Torque;
}

void TD_ForceCalculation() {
  // The motion mode chooses the members; without axial motion the axial
  // loads are frictionless while the torque keeps the joint's friction.
  switch (TD().MotionMode) {
    case 1:
      return ForceLoop<Member::UpS, Member::UpB, Member::UpD>(true);
    case 2:
      return ForceLoop<Member::UpSRot, Member::UpBRot, Member::UpDRot>(true);
    case 3:
      return ForceLoop<Member::DownS, Member::DownB, Member::DownD>(true);
    case 4:
      return ForceLoop<Member::DownSRot, Member::DownBRot, Member::DownDRot>(true);
    case 5:
      return ForceLoop<Member::UpS, Member::UpB, Member::UpD>(false);
    default:
      return;  // the loads of the previous step stay
  }
}

void TD_HookLoadCalculation() {
  auto& td = TD();
  const auto& bop = data.State.BOP;
  const auto& stack = data.Configuration.BopStack;
  double c = td.ElementCount >= 1 ? td.StringElements(td.ElementCount).TopForce : 0.0;
  // Closed preventers drag on the moving string, against the block's motion.
  const std::int32_t direction = data.State.Drawworks.BlockDirection;
  if (direction == 1 || direction == -1) {
    double drag = 0.0;
    for (std::int32_t closed :
         {bop.UpperRamsClosedOnString, bop.LowerRamsClosedOnString, bop.MiddleRamsClosedOnString}) {
      if (closed == 1) drag += stack.RamStringDrag;
    }
    if (bop.AnnularClosedOnString == 1) drag += bop.AnnularDragFactor * stack.AnnularStringDrag;
    c += direction * drag;
  }
  td.StringWeight = c;
  td.StringTorqueOutput = td.StringTorque;

  double single = 0.0;  // weight of one single
  for (std::int32_t k = td.ElementCount; k >= 1; --k) {
    if (td.StringElements(k).ComponentType == DrillPipe) {
      single = td.StringElements(k).JointWeight;
      break;
    }
  }
  td.HookLoad = HookLoadFor(td.HookMode, td.ConnectionCase, single);
  CDataDisplayConsole::Set_HookLoad((1 - td.GaugesProblems_WeightIndicator) * std::trunc(td.HookLoad / 1000.0));
}
