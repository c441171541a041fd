/*
 * Builds a complete, consistent rig configuration in memory and writes the bit data file to disk.
 * Load clears data.Configuration, fills it through the three local loaders and direct assignments,
 * and finally copies the reservoir and shoe records to their modules. Many numbers repeat or
 * derive from one another across records, so a change to a depth, diameter or volume usually has
 * to be made in several places. The bit file is independent of Load and can be written before or
 * after it.
 */
#include "support/ReferenceRig.h"

#include <cstdio>

#include "core/SimulationVariables.h"
#include "core/configuration/CReservoirVariables.h"
#include "core/configuration/CShoeVariables.h"

namespace ReferenceRig {

namespace {

using CStringConfigurationVariables::StringConfigurationItem;
using CFormationVariables::FormationLayer;

// Items are numbered from 1, so the last index equals the count. In the four items above the bit
// sub and bit, or wherever joints are given, ComponentLength is NumberOfJoint times LengthPerJoint
// and has to be kept in step by hand.
void LoadString(CStringConfigurationVariables::StringConfigurationType& s) {
  using namespace CStringConfigurationVariables;
  // Fills the one-character grade of the items that have none; only the drill pipe carries a real
  // grade.
  const FixedString<1> Blank(" ");
  s.SetItemCount(5);
  // Bottom up: bit, bit sub, collars, heavy-weight, drill pipe; 10,003 ft.
  s.StringConfigurationItems(1) = {.ComponentType = Bit_ComponentType, .NumberOfJoint = 1.0, .LengthPerJoint = 1.0,
                                   .NominalOd = 8.5, .NominalId = 2.8125, .WeightPerLength = 150.0,
                                   .ComponentLength = 1.0, .NominalToolJointOd = 0.0, .Grade = Blank};
  s.StringConfigurationItems(2) = {.ComponentType = Collar_ComponentType, .NumberOfJoint = 1.0, .LengthPerJoint = 3.0,
                                   .NominalOd = 6.5, .NominalId = 2.8125, .WeightPerLength = 91.0,
                                   .ComponentLength = 3.0, .NominalToolJointOd = 6.5, .Grade = Blank};
  // 18 joints of 30.5 ft make the 549 ft entered as the component length.
  s.StringConfigurationItems(3) = {.ComponentType = Collar_ComponentType, .NumberOfJoint = 18.0, .LengthPerJoint = 30.5,
                                   .NominalOd = 6.5, .NominalId = 2.8125, .WeightPerLength = 91.0,
                                   .ComponentLength = 549.0, .NominalToolJointOd = 6.5, .Grade = Blank};
  s.StringConfigurationItems(4) = {.ComponentType = HeavyWeight_ComponentType, .NumberOfJoint = 15.0,
                                   .LengthPerJoint = 30.0, .NominalOd = 5.0, .NominalId = 3.0, .WeightPerLength = 49.3,
                                   .ComponentLength = 450.0, .NominalToolJointOd = 6.5, .Grade = Blank};
  // 300 joints of 30 ft make 9,000 ft. With 1 + 3 + 549 + 450 ft below, the string is 3 ft longer
  // than the 10,000 ft path.
  s.StringConfigurationItems(5) = {.ComponentType = DrillPipe_ComponentType, .NumberOfJoint = 300.0,
                                   .LengthPerJoint = 30.0, .NominalOd = 5.0, .NominalId = 4.276, .WeightPerLength = 22.6,
                                   .ComponentLength = 9000.0, .NominalToolJointOd = 6.625, .Grade = FixedString<1>("G")};
  // Size 8.5, length 1.0 and weight 150.0 repeat item 1 and must change with it. The first two
  // code digits, 1 and 3, form class 13, which WriteBitDatabase also lists.
  s.BitDefenition = {.BitType = Cone_BitType, .BitSize = 8.5, .BitCodeHundreds = 1, .BitCodeTens = 3,
                     .BitCodeOnes = 7, .BitNozzleSize = 0.375, .BitLength = 1.0, .BitWeightPerLength = 150.0,
                     .BitNozzleNo = 3, .FloatValve = false};
}

// The layers are contiguous: each Top is the previous Top plus its Thickness, for example 2500 +
// 3300 = 5800 for layer 3. Changing one thickness therefore moves the tops of all layers below it.
void LoadFormations(CFormationVariables::FormationType& f) {
  f.SetCount(6);
  f(1) = {.Top = 0.0, .Thickness = 2500.0, .Drillablity = 120.0, .Abrasiveness = 50.0, .ThresholdWeight = 0.0,
          .PorePressureGradient = 0.452};
  f(2) = {.Top = 2500.0, .Thickness = 3300.0, .Drillablity = 60.0, .Abrasiveness = 30.0, .ThresholdWeight = 2.0,
          .PorePressureGradient = 0.465};
  f(3) = {.Top = 5800.0, .Thickness = 2700.0, .Drillablity = 35.0, .Abrasiveness = 35.0, .ThresholdWeight = 4.0,
          .PorePressureGradient = 0.468};
  f(4) = {.Top = 8500.0, .Thickness = 1350.0, .Drillablity = 25.0, .Abrasiveness = 25.0, .ThresholdWeight = 6.0,
          .PorePressureGradient = 0.490};
  // The reservoir layer, from 9,850 to 10,100 ft. The 10,000 ft hole ends inside it, 150 ft below
  // its top.
  f(5) = {.Top = 9850.0, .Thickness = 250.0, .Drillablity = 45.0, .Abrasiveness = 15.0, .ThresholdWeight = 3.0,
          .PorePressureGradient = 0.500};
  // Reaches 10,100 + 900 = 11,000 ft, which leaves 1,000 ft of described rock below the bottom of
  // the hole.
  f(6) = {.Top = 10100.0, .Thickness = 900.0, .Drillablity = 30.0, .Abrasiveness = 30.0, .ThresholdWeight = 5.0,
          .PorePressureGradient = 0.500};
}

// One straight vertical section. With every angle zero, length, measured depth and true vertical
// depth are the same 10,000 ft, and the two data points differ only in Y.
void LoadPath(CPathGenerationVariables::PathGenerationType& p) {
  p.SetItemCount(1);
  p.Items(1) = {.HoleType = 0, .Angle = 0.0, .Length = 10000.0, .FinalAngle = 0.0, .TotalLength = 10000.0,
                .MeasuredDepth = 10000.0, .TotalVerticalDepth = 10000.0};
  p.SetDataPointCount(2);
  p.DataPoints(1) = {.X = 0.0, .Y = 0.0};
  p.DataPoints(2) = {.X = 0.0, .Y = 10000.0};
}

}  // namespace

// Call it after ResetAll, which replaces data and both module records and would wipe what is
// loaded here.
void Load() {
  ConfigurationType& c = data.Configuration;
  // Starts from defaults, so nothing set by an earlier Load or by the test survives in fields that
  // are not assigned below.
  c = ConfigurationType{};
  LoadString(c.StringConfiguration);
  LoadFormations(c.Formations);

  // FormationNo, FormationTop and PressureGradient repeat layer 5 of LoadFormations: top 9,850 ft
  // and gradient 0.50.
  c.Reservoir = {.FormationNo = 5, .FormationTop = 9850.0, .PressureGradient = 0.50, .FormationPermeability = 10.0,
                 .GeothermalGradient = 1.5, .FluidType = 0, .FluidGradient = 0.09, .FluidViscosity = 0.025,
                 .InactiveInflux = false, .IsAutoMigrationRateSelected = true, .AutoMigrationRate = 600.0,
                 .MakeKickSinglePacket = false};
  // The 6,000 ft shoe lies in layer 3, which spans 5,800 to 8,500 ft. The limits keep the order
  // propagation 0.74, leak-off 0.78, breakdown 0.82.
  c.Shoe = {.FormationNo = 3, .ShoeDepth = 6000.0, .LeakOff = 0.78, .Breakdown = 0.82, .FracturePropagation = 0.74,
            .InactiveFracture = false};

  // The system size is 16 bottles of 11 each, 176 in total. The second start and stop pair lies
  // 100 below the first.
  c.Accumulator = {.NumberOfBottels = 16, .AccumulatorSystemSize = 176.0, .OilTankVolume = 250.0,
                   .PrechargePressure = 1000.0, .AccumulatorMinimumOperatingPressure = 1200.0,
                   .ElectricPumpOutput = 10.0, .StartPressure = 2700.0, .StopPressure = 3000.0,
                   .AirPlungerPumpOutput = 3.0, .StartPressure2 = 2600.0, .StopPressure2 = 2900.0};

  // The heights grow down the stack: annular 10.2, upper rams 14.632, blind rams 16.24, kill 18.8,
  // lower rams 21.35, ground level 30.0. The last equals RigFloorHeight in RigSize.
  c.BopStack = {.AboveAnnularHeight = 10.0, .AnnularPreventerHeight = 10.2, .UpperRamHeight = 14.632,
                .LowerRamHeight = 21.35, .BlindRamHeight = 16.24, .KillHeight = 18.8, .KillOpen = 1.5,
                .KillClose = 1.5, .GroundLevel = 30.0, .LowerRamOpen = 5.45, .LowerRamClose = 5.8, .ChokeOpen = 1.5,
                .ChokeClose = 1.5, .BlindRamOpen = 10.9, .BlindRamClose = 11.6, .UpperRamOpen = 5.45,
                .UpperRamClose = 5.8, .AnnularPreventerOpen = 14.16, .AnnularPreventerClose = 17.98,
                .RamStringDrag = 5000.0, .AnnularStringDrag = 50.0, .ChokeLineLength = 120.0, .ChokeLineId = 3.0};

  // The kelly weighs nothing because this rig turns the string with a top drive.
  c.Hoisting = {.DriveTypeAbrasiveness = CHoistingVariables::TopDrive_DriveType,
                .TravelingBlockWeightAbrasiveness = 22000.0, .TopDriveWeightAbrasiveness = 28000.0,
                .KellyWeightAbrasiveness = 0.0, .NumberOfLineAbrasiveness = 10,
                .DrillingLineBreakingLoadAbrasiveness = 192000.0};

  // Three generators of 1,200 give 3,600, just above the 3,400 that all the listed consumers add
  // up to.
  c.Power = {.NumberOfgenerators = 3, .GeneratorPowerRating = 1200.0, .MudPump1 = 600.0, .MudPump2 = 600.0,
             .CementPump = 300.0, .RotaryTable = 400.0, .Drawworks = 1000.0, .TopDrive = 500.0};

  // The output per stroke follows from liner, stroke and volumetric efficiency for three
  // cylinders: 3 x 0.7854 x 4.5 x 4.5 x 8.5 / 9702 x 0.938 is about 0.0392 bbl. A new liner or
  // stroke needs a new output value.
  c.Pumps = {.MudPump1LinerDiameter = 4.5, .MudPump1Stroke = 8.5, .MudPump1MechanicalEfficiency = 0.90,
             .MudPump1VolumetricEfficiency = 0.938, .MudPump1Output = 4.0, .MudPump1OutputBblStroke = 0.03922,
             .MudPump1Maximum = 120.0, .MudPump1ReliefValvePressure = 4500.0,
             .MudPump2LinerDiameter = 4.5, .MudPump2Stroke = 8.5, .MudPump2MechanicalEfficiency = 0.90,
             .MudPump2VolumetricEfficiency = 0.938, .MudPump2Output = 4.0, .MudPump2OutputBblStroke = 0.03922,
             .MudPump2Maximum = 120.0, .MudPump2ReliefValvePressure = 4500.0,
             .CementPumpLinerDiameter = 4.5, .CementPumpStroke = 8.5, .CementPumpMechanicalEfficiency = 0.85,
             .CementPumpVolumetricEfficiency = 0.938, .CementPumpOutput = 3.0, .CementPumpOutputBblStroke = 0.03922,
             .CementPumpMaximum = 100.0, .CementPumpReliefValvePressure = 5000.0,
             .MudPump1ReliefValveIsSet = true, .MudPump2ReliefValveIsSet = true, .CementPumpReliefValveIsSet = true,
             .ManualPumpPower = false, .Valve1 = false, .Valve2 = false, .Valve3 = false, .Valve4 = false,
             .Valve5 = false};

  c.RigSize = {.RigType = CRigSizeVariables::Convensional_RigSize, .CrownHeight = 142.0, .MonkeyBoandHeight = 88.0,
               .RigFloorHeight = 30.0};

  // Casing to 6,000 ft, matching the shoe depth, plus 4,000 ft of open hole gives the 10,000 ft
  // path. The open-hole diameter is the bit size, 8.5, which passes the 8.681 casing bore. Zero
  // liner values mean that no liner is fitted.
  c.CasingLinerChoke = {.CasingDepth = 6000.0, .CasingId = 8.681, .CasingOd = 9.625, .CasingWeight = 47.0,
                        .CasingCollapsePressure = 4750.0, .CasingTensileStrength = 1086000.0, .LinerTopDepth = 0.0,
                        .LinerLength = 0.0, .LinerId = 0.0, .LinerOd = 0.0, .LinerWeight = 0.0,
                        .LinerCollapsePressure = 0.0, .LinerTensileStrength = 0.0, .OpenHoleId = 8.5,
                        .OpenHoleLength = 4000.0};

  LoadPath(c.Path);

  // Each Gal field is its barrel value times 42, so 500 becomes 21,000. Total contents are volume
  // plus settled contents, 500 + 30 = 530. The theta readings follow from plastic viscosity and
  // yield point: 15 + 12 = 27 at 300, and 27 + 15 = 42 at 600; the reserve mud gives 33 and 53 in
  // the same way.
  c.Mud = {.ActiveMudType = 0, .ActiveRheologyModel = 1, .ActiveMudVolume = 500.0, .ActiveMudVolumeGal = 21000.0,
           .ActiveDensity = 10.0, .ActivePlasticViscosity = 15.0, .ActiveYieldPoint = 12.0,
           .ActiveThetaThreeHundred = 27.0, .ActiveThetaSixHundred = 42.0, .ReserveMudType = 0,
           .ReserveMudVolume = 300.0, .ReserveMudVolumeGal = 12600.0, .ReserveDensity = 11.0,
           .ReservePlasticViscosity = 20.0, .ReserveYieldPoint = 13.0, .ReserveThetaThreeHundred = 33.0,
           .ReserveThetaSixHundred = 53.0, .ActiveTotalTankCapacity = 750.0, .ActiveTotalTankCapacityGal = 31500.0,
           .ActiveSettledContents = 30.0, .ActiveSettledContentsGal = 1260.0, .ActiveTotalContents = 530.0,
           .ActiveTotalContentsGal = 22260.0, .ActiveAutoDensity = false, .InitialTripTankMudVolume = 20.0,
           .InitialTripTankMudVolumeGal = 840.0, .PedalFlowMeter = 1000.0};

  // The well physics reads these two copies, not the Configuration ones.
  CReservoirVariables::Reservoir = c.Reservoir;
  // Both are copies taken now. A test that changes the shoe or reservoir in data.Configuration
  // after Load must change the module record as well.
  CShoeVariables::Shoe = c.Shoe;
}

bool WriteBitDatabase() {
  // Kept as an array, not a pointer, so that sizeof below yields the length of the text.
  static constexpr char kContent[] =
      "Class  H1    H2   H3   WdMax\n"
      "11     1.90  7.0  1.0   7.0\n"
      "12     1.84  6.0  1.0   8.0\n"
      "13     1.80  5.0  1.0   8.5\n"
      "14     1.76  4.0  1.0   9.0\n"
      "21     1.70  3.0  1.0  10.0\n"
      "22     1.65  2.0  1.0  10.0\n"
      "23     1.60  2.0  1.0  10.0\n"
      "24     1.55  2.0  1.0  10.0\n"
      "31     1.50  2.0  1.0  10.0\n"
      "32     1.50  2.0  1.0  10.0\n"
      "33     1.50  2.0  1.0  10.0\n"
      "34     1.50  2.0  1.0  10.0\n"
      "41     1.40  1.5  0.5  11.0\n";
  // The relative name puts the file in the current directory and replaces one already there; under
  // WorkDirTest that is the temporary directory.
  std::FILE* f = std::fopen("Bit_Database.TXT", "w");
  if (f == nullptr) return false;
  // Leaves out the terminating null, which must not reach the file.
  const std::size_t size = sizeof(kContent) - 1;
  const bool written = std::fwrite(kContent, 1, size, f) == size;
  // Closing comes first in the expression so that the file is closed even after a short write.
  // Buffered data may be written only at this point, so a failed close also counts as failure.
  return std::fclose(f) == 0 && written;
}

}  // namespace ReferenceRig
