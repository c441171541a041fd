// The drill string as assembled by the instructor: components from the bit
// upwards, each a number of equal joints, and the bit itself.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"
#include "core/configuration/ConfigurationLists.h"

namespace CStringConfigurationVariables {

inline constexpr std::int32_t Bit_ComponentType = 0;
inline constexpr std::int32_t Stabilizer_ComponentType = 1;
inline constexpr std::int32_t Collar_ComponentType = 2;
inline constexpr std::int32_t DrillPipe_ComponentType = 3;
inline constexpr std::int32_t HeavyWeight_ComponentType = 4;

inline constexpr std::int32_t Cone_BitType = 0;
inline constexpr std::int32_t PDC_BitType = 1;
inline constexpr std::int32_t Rock_BitType = 2;

struct StringConfigurationItem {
  std::int32_t ComponentType = 0;
  double NumberOfJoint = 0.0;
  double LengthPerJoint = 0.0;     // ft
  double NominalOd = 0.0;          // in
  double NominalId = 0.0;          // in
  double WeightPerLength = 0.0;    // lb/ft
  double ComponentLength = 0.0;    // ft
  double NominalToolJointOd = 0.0;
  FixedString<1> Grade;            // one blank when unset
};

struct BitDefenitionType {
  std::int32_t BitType = 0;
  double BitSize = 0.0;            // in
  std::int32_t BitCodeHundreds = 0;
  std::int32_t BitCodeTens = 0;
  std::int32_t BitCodeOnes = 0;
  double BitNozzleSize = 0.0;      // in
  double BitLength = 0.0;
  double BitWeightPerLength = 0.0;
  std::int32_t BitNozzleNo = 0;
  Logical FloatValve;
};

struct StringConfigurationType {
  std::int32_t ItemCount = 0;
  AllocArray1<StringConfigurationItem> StringConfigurationItems;
  BitDefenitionType BitDefenition;

  // Components that may be read (count limited by the storage).
  std::int32_t ValidItemCount() const { return ConfigurationLists::Length(ItemCount, StringConfigurationItems); }
  // The one way to size the list: count and storage stay equal.
  void SetItemCount(std::int32_t n) { ConfigurationLists::Resize(ItemCount, StringConfigurationItems, n); }
};

}  // namespace CStringConfigurationVariables
