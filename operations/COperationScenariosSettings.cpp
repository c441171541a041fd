/*
 * Puts the rig floor back to one fixed starting state by calling the setters for connections,
 * lamps, permissions, heights and requests one after another. The drive type is read once from the
 * configuration and decides the safety valve lines; the other values are the same on both rigs.
 * Where a state is set twice, the later call holds, so the order of those lines counts. The
 * routine is also exported with C linkage as SetDefaults_WN.
 */
#include "operations/COperationScenariosSettings.h"

#include "core/CLinkage.h"
#include "consoles/CTopDrivePanelVariables.h"
#include "core/SimulationVariables.h"
#include "core/configuration/CHoistingVariables.h"
#include "network/CManifolds.h"
#include "operations/NotificationModule.h"
#include "operations/OperationScenariosModule.h"
#include "operations/PermissionsModule.h"
#include "operations/SoftwareInputsModule.h"
#include "operations/UnitySignalsModule.h"

namespace COperationScenariosSettings {

void SetDefaultValues() {
  using namespace NotificationModule;
  using namespace OperationScenariosModule;
  using namespace PermissionsModule;
  using namespace SoftwareInputsModule;
  using namespace UnitySignalsModule;
  // Any drive type other than the top-drive one takes the kelly values below.
  const bool topDrive =
      data.Configuration.Hoisting.DriveTypeAbrasiveness == CHoistingVariables::TopDrive_DriveType;

  Set_KellyConnection(KellyConnectionEnum::Nothing);
  Set_ElevatorConnection(ElevatorConnectionEnum::Nothing);
  // The closed lamp is off and the open lamp on, here and for the safety valve. The press handlers
  // act only on a pair with opposite values, so two equal lamps would leave both buttons dead.
  Set_CloseKellyCockLed(false);
  Set_CloseSafetyValveLed(false);
  Set_FillMouseHoleLed(true);
  Set_IrIbopLed(false);
  // A top drive carries no safety valve in the kelly or trip position.
  if (topDrive) {
    CManifolds::RemoveSafetyValve_TripMode();
    CManifolds::RemoveSafetyValve_KellyMode();
    Set_IrSafetyValveLed(false);
  } else {
    Set_IrSafetyValveLed(true);
  }
  Set_LatchLed(false);
  Set_OpenKellyCockLed(true);
  Set_OpenSafetyValveLed(true);
  Set_SlipsNotification(false);
  Set_SwingLed(false);
  Set_TongNotification(false);
  Set_UnlatchLed(false);
  Set_InstallFillupHeadPermission(false);
  Set_InstallMudBucketPermission(false);
  Set_IrIbopPermission(false);
  Set_IrSafetyValvePermission(false);
  Set_RemoveFillupHeadPermission(false);
  Set_RemoveMudBucketPermission(false);
  Set_IbopHeight(3.0f);
  // 3 is the lower limit of the 3 to 12 range that the safety valve buttons ask for.
  Set_SafetyValveHeight(3.0f);
  Set_SlackOff(true);
  Set_MudBucket(MudBucketEnum::Removed);
  Set_Elevator(ElevatorEnum::Idle);
  Set_FillupHead(FillupHeadEnum::Removed);
  Set_Ibop(IbopEnum::Removed);
  Set_Kelly(KellyEnum::Default);
  Set_MouseHole(MouseHoleEnum::FillRequested);
  Set_OperationCondition(OperationConditionEnum::KellyOperation);
  Set_SafetyValve(SafetyValveEnum::Installed);
  // Replaces the Installed value set just above, so it has to come after it.
  if (topDrive) Set_SafetyValve(SafetyValveEnum::Removed);
  Set_Slips(SlipsEnum::SetRequested);
  Set_Swing(SwingEnum::ToWellCenterRequested);
  Set_Tong(TongEnum::Neutral);
  Set_StringUpdate(StringUpdateEnum::None);
  Set_TdsElevatorModes(TdsElevatorModesEnum::Nothing);
  Set_TdsConnectionModes(TdsConnectionModesEnum::Free);
  Set_SwingTiltPermission(false);
  Set_SwingOffPermission(false);
  Set_SwingDrillPermission(false);
  Set_FillupHeadPermission(false);
  Set_PowerLed(false);
  Set_IbopLed(false);
  // Takes a lamp level rather than a flag, because this lamp can also blink.
  Set_TorqueWrenchLed(CTopDrivePanelVariables::LED_OFF);
  Set_TdsTong(TdsTongEnum::Idle);
  Set_TdsBackupClamp(TdsBackupClampEnum::Released);
  Set_TdsSwing(TdsSwingEnum::Off);
  Set_TdsSpine(TdsSpineEnum::Idle);
}

}  // namespace COperationScenariosSettings

extern "C" void SetDefaults_WN(void) { COperationScenariosSettings::SetDefaultValues(); }
