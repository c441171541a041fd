// The rig's circulating system as a directed graph of 128 elements: valves
// 1 to 70, end points 71 to 90, junctions 91 to 128. Valve operations mark
// the network changed; the path finder then lists the open flow paths between
// end points for the mud system.
#pragma once

#include <array>
#include <cstdint>

#include "core/CoreTypes.h"
#include "network/CArrangement.h"
#include "network/CPath.h"

namespace CManifolds {

inline constexpr std::int32_t ElementCount = 128;
inline constexpr std::int32_t FirstEndPoint = 71;
inline constexpr std::int32_t LastEndPoint = 90;
inline constexpr std::int32_t FirstJunction = 91;
inline constexpr std::int32_t LastJunction = 128;

using ElementType = CArrangement::Arrangement;

struct ManifoldType {
  Array1<CArrangement::Arrangement, ElementCount> Elements;
  CPath::DynamicPathArrayType OpenPaths;  // no array until a search finds a path
  CStack::Stack TraverseStack;            // empty between searches
  Logical SafetyValveInstalled_KellyMode;
  Logical SafetyValveInstalled_TripMode;
  Logical SafetyValveInstalled_TopDrive;
  Logical SafetyValveOpen;
  Logical IbopInstalled;
  Logical IbopOpen;
  Logical KellyCockInstalled;
  Logical KellyCockOpen;
  Logical TopDriveIbopInstalled;
  Logical TopDriveIbopOpen;
  Logical FloatValveInstalled;
  Logical FloatValveOpen;
  Logical ValvesChanged;  // a valve or a link changed: search again
  Logical PathsChanged;   // OpenPaths was rebuilt; the mud system clears it
};

extern ManifoldType Manifold;

// The successor list of every element after start-up, in search order; a
// zero ends a list.
struct SuccessorRow {
  std::int32_t Element;
  std::array<std::int32_t, 4> Successors;
};
extern const std::array<SuccessorRow, ElementCount> SuccessorTable;

// Network start-up.
void Setup();
void Pathfinding_Init();
void Pathfinding_Setup();

// Open-path finder.
void Pathfinding_Step();
void Traverse();
void AddChildren(const CArrangement::Arrangement& element);
void AddPath(CPath::DynamicPathArrayType& list, const CPath::Path& path);
void PostProcess(CPath::DynamicPathArrayType& list);
void RemovePath(CPath::DynamicPathArrayType& list, std::int32_t i);
void AddRootNode(std::int32_t id);
void DisplayOpenPaths();
void DisplayOpenPathsWrite();

// The path-change event, raised by Pathfinding_Step once after each search:
// InitialVarsBeforePathsChanges, WhenPathOpen for every open path in list
// order, AfterPathsChanges. Unset handlers are skipped.
struct PathChangeHandlers {
  void (*InitialVarsBeforePathsChanges)() = nullptr;
  void (*WhenPathOpen)(const CPath::Path& path) = nullptr;
  void (*AfterPathsChanges)() = nullptr;
};
extern PathChangeHandlers PathChangeHook;

// Valve operations. Element numbers outside 1..128 change nothing.
void ChangeValve(std::int32_t id, Logical value);
Logical IsValveOpen(std::int32_t id);
void ToggleMudBox(Logical state);
void ToggleMiddleRams(Logical state);
void ToggleFillupHead(Logical fitted);
void KellyConnected();
void KellyDisconnected();

void InstallSafetyValve_KellyMode();
void InstallSafetyValve_TripMode();
void InstallSafetyValve_TopDrive();
void RemoveSafetyValve_KellyMode();
void RemoveSafetyValve_TripMode();
void RemoveSafetyValve_TopDrive();
void OpenSafetyValve_KellyMode();
void OpenSafetyValve_TripMode();
void OpenSafetyValve_TopDrive();
void CloseSafetyValve_KellyMode();
void CloseSafetyValve_TripMode();
void CloseSafetyValve_TopDrive();

void InstallIbop();
void RemoveIbop();
void OpenIbop();
void CloseIbop();

void InstallKellyCock();
void RemoveKellyCock();
void OpenKellyCock();
void CloseKellyCock();

void InstallTopDriveIbop();
void RemoveTopDriveIbop();
void OpenTopDriveIbop();
void CloseTopDriveIbop();

void InstallFloatValve();
void RemoveFloatValve();
void OpenFloatValve();
void CloseFloatValve();

}  // namespace CManifolds
