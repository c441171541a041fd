/*
 * Checks that permission evaluators grant when their conditions hold, withdraw once one fails, and
 * print only on a change. The first test feeds condition tables to each evaluator on the rig type
 * it serves, 0 for the top drive and 1 for the kelly. The second runs one state through grant and
 * withdrawal, and the third shows that three evaluators leave the state untouched. Evaluators read
 * and write shared state, so values must be written before the call and output captured around it.
 */
#include <gtest/gtest.h>

#include "operations/PermissionRules.h"
#include "operations/RuleCases.h"
#include "support/StateFixture.h"

using namespace RuleCases;
using OperationTest::LinesAre;

namespace {

using OperationPermissionsTest = TestSupport::StateTest;

// Returns a string by value, so a caller that stores its c_str() must keep the string itself
// alive.
std::string Label(const char* name) { return std::string("data%State%permissions%") + name + "="; }

TEST_F(OperationPermissionsTest, EachPermissionOnItsRigType) {
  // Values for Power, where the sign is the direction: drill and tilt need -1, and off needs 1 or
  // -1 depending on where the swing starts.
  const double Fwd = -1, Rev = 1, Off = 0;
  const Machine fillupHead{CFillupHeadPermission::Evaluate_FillupHeadPermission, 0, {}};
  // Two rows pin both ends of one range: NFC 10.0 and 3.0 are granted, 10.01 and 2.99 are not, so
  // both limits are inclusive.
  for (const Case& c : {
           Case{"fill-up head at 10 ft", {}, {{F::NFC, 10.0, 10.01}, {F::TEM, 33, 34}, {F::Mode, 30, 31}},
                {{"FillupHeadPermission=", "T"}}, {{F::FillupHeadPermission, T}}},
           Case{"fill-up head at 3 ft", {}, {{F::NFC, 3.0, 2.99}, {F::TEM, 33, 34}, {F::Mode, 30, 31}},
                {{"FillupHeadPermission=", "T"}}, {{F::FillupHeadPermission, T}}},
       })
    Check(fillupHead, c);

  // Here the height tested is TJH, with 9.0 still granted and 9.01 refused.
  const Machine installFillupHead{CInstallFillupHeadPermission::Evaluate_InstallFillupHeadPermission, 1, {}};
  Check(installFillupHead, {"install fill-up head", {},
                            {{F::OC, 1, 0}, {F::TJH, 9.0, 9.01}, {F::JCP, Fa, T}, {F::EC, 8, 9}},
                            {{"InstallFillupHeadPermission=", "T"}}, {{F::InstallFillupHeadPermission, T}}});

  // The IBOP and safety-valve permissions share one condition per rig type.
  struct Fitting {
    void (*evaluate)();
    F permission;
    const char* label;
  };
  // Named strings rather than temporaries, because the table below keeps bare pointers into them
  // for the whole loop.
  const std::string ibopLabel = Label("IrIbopPermission");
  const std::string valveLabel = Label("IrSafetyValvePermission");
  const Fitting fittings[] = {
      {CIrIbopPermission::Evaluate_IrIbopPermission, F::IrIbopPermission, ibopLabel.c_str()},
      {CIrSafetyValvePermission::Evaluate_IrSafetyValvePermission, F::IrSafetyValvePermission, valveLabel.c_str()},
  };
  // Both fittings get the same rows, so a change to one condition alone fails here. The 10 ft
  // limit is inclusive on either rig but is read from NFC on the top drive and from TJH on the
  // kelly.
  for (const Fitting& f : fittings) {
    Check(Machine{f.evaluate, 0, {}},
          {"fitting, top drive", {},
           {{F::Rpm, 0, 0.5}, {F::NFC, 10.0, 10.01}, {F::JCP, Fa, T}, {F::Mode, 30, 32}, {F::FillupHeadInstalled, Fa, T}},
           {{f.label, "T"}}, {{f.permission, T}}});
    // A fitted fill-up head (12) withholds it.
    Check(Machine{f.evaluate, 1, {}},
          {"fitting, kelly", {},
           {{F::Rpm, 0, 0.5}, {F::OC, 1, 0}, {F::TJH, 10.0, 10.01}, {F::JCP, Fa, T}, {F::Swing, 27, 25},
            {F::FillupHead, 11, 12}},
           {{f.label, "T"}}, {{f.permission, T}}});
  }

  const std::string drill = Label("SwingDrillPermission");
  const std::string off = Label("SwingOffPermission");
  const std::string tilt = Label("SwingTiltPermission");
  Check(Machine{CSwingDrillPermission::Evaluate_SwingDrillPermission, 0, {}},
        {"drill", {}, {{F::TEM, 33, 34}, {F::TdsSwing, 7, 11}, {F::Power, Fwd, Off}}, {{drill.c_str(), "T"}},
         {{F::SwingDrillPermission, T}}});
  // Off can be reached in two ways: from TdsSwing 11 with power 1 and Slips 2, or from TdsSwing 9
  // with power -1. The second row starts with Slips 4, a value that fails the first, to prove that
  // slips play no part there.
  const Machine swingOff{CSwingOffPermission::Evaluate_SwingOffPermission, 0, {}};
  Check(swingOff, {"off from tilt", {},
                   {{F::TEM, 33, 34}, {F::Mode, 30, 31}, {F::Power, Rev, Off}, {F::TdsSwing, 11, 7}, {F::Slips, 2, 4}},
                   {{off.c_str(), "T"}}, {{F::SwingOffPermission, T}}});
  // From drill the slips are not tested.
  Check(swingOff, {"off from drill", {{F::Slips, 4}},
                   {{F::TEM, 33, 34}, {F::Mode, 30, 31}, {F::Power, Fwd, Off}, {F::TdsSwing, 9, 7}},
                   {{off.c_str(), "T"}}, {{F::SwingOffPermission, T}}});
  Check(Machine{CSwingTiltPermission::Evaluate_SwingTiltPermission, 0, {}},
        {"tilt", {},
         {{F::TEM, 33, 34}, {F::Mode, 30, 31}, {F::TdsSwing, 7, 11}, {F::Slips, 2, 1}, {F::Power, Fwd, Off}},
         {{tilt.c_str(), "T"}}, {{F::SwingTiltPermission, T}}});
}

// Granted, then withdrawn once the condition fails, each change printed once;
// the safety-valve permission too on a top drive.
TEST_F(OperationPermissionsTest, WithdrawnWhenTheConditionFails) {
  // NFC 5 is within the 10 ft limit and Mode 30 is the matching code, so both permissions are
  // granted on the first pass.
  Fresh(0);
  Write(F::NFC, 5);
  Write(F::Mode, 30);
  TestSupport::BeginCaptureStdout();
  // The second pass finds nothing changed and must print nothing, which is why four calls give two
  // lines.
  for (int i = 0; i < 2; ++i) {
    CIrIbopPermission::Evaluate_IrIbopPermission();
    CIrSafetyValvePermission::Evaluate_IrSafetyValvePermission();
  }
  // The condition wants Rpm 0, so this one write withdraws both permissions.
  Write(F::Rpm, 60);
  for (int i = 0; i < 2; ++i) {
    CIrIbopPermission::Evaluate_IrIbopPermission();
    CIrSafetyValvePermission::Evaluate_IrSafetyValvePermission();
  }
  // Eight calls leave four lines: two grants, then two withdrawals.
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {{Label("IrIbopPermission"), "T"},
                                                         {Label("IrSafetyValvePermission"), "T"},
                                                         {Label("IrIbopPermission"), "F"},
                                                         {Label("IrSafetyValvePermission"), "F"}}));
  // The stored value is read as well, since a printed F alone would not prove that the state was
  // updated.
  EXPECT_EQ(Read(F::IrSafetyValvePermission), Fa);
}

TEST_F(OperationPermissionsTest, EmptyEvaluatorsKeepTheirPermission) {
  Fresh(1);
  Write(F::OC, 1);
  // Taken after the setup writes, so that only changes made by the evaluators can differ.
  const auto before = Snapshot();
  TestSupport::BeginCaptureStdout();
  CInstallMudBucketPermission::Evaluate_InstallMudBucketPermission();
  CRemoveFillupHeadPermission::Evaluate_RemoveFillupHeadPermission();
  CRemoveMudBucketPermission::Evaluate_RemoveMudBucketPermission();
  EXPECT_TRUE(LinesAre(TestSupport::EndCaptureStdout(), {}));
  // Comparing the whole state also catches a write to a field other than the three permissions.
  EXPECT_TRUE(SameState(Snapshot(), before));
}

}  // namespace
