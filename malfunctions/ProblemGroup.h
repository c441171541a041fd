// Shared walk of a malfunction group: each group lists its problems once, in
// record order, with their keys and callbacks; the due routines and the
// serialiser go through that list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/CoreTypes.h"
#include "core/JsonDocument.h"
#include "malfunctions/CProblemDifinition.h"
#include "malfunctions/ProblemSerialisers.h"

namespace ProblemGroup {

template <typename Group>
struct Entry {
  const char* key;
  CProblemDifinition::Problem Group::*field;
  CProblemDifinition::ProblemCallback callback;
};

template <typename Group, std::size_t N>
void DueTime(Group& g, const Entry<Group> (&list)[N], std::int32_t time) {
  for (const Entry<Group>& e : list) {
    CProblemDifinition::Problem& p = g.*e.field;
    if (p.ProblemType == CProblemDifinition::DueByTime)
      CProblemDifinition::ProcessDueTime(p, e.callback, time);
  }
}

template <typename Group, std::size_t N>
void DuePumpStrokes(Group& g, const Entry<Group> (&list)[N], std::int32_t strokes) {
  for (const Entry<Group>& e : list) {
    CProblemDifinition::Problem& p = g.*e.field;
    if (p.ProblemType == CProblemDifinition::DueByPumpStrokes)
      CProblemDifinition::ProcessDuePumpStrokes(p, e.callback, strokes);
  }
}

template <typename Group, std::size_t N>
void DueVolumePumped(Group& g, const Entry<Group> (&list)[N], double volume) {
  for (const Entry<Group>& e : list) {
    CProblemDifinition::Problem& p = g.*e.field;
    if (p.ProblemType == CProblemDifinition::DueByVolumePumped)
      CProblemDifinition::ProcessDueVolumePumped(p, e.callback, volume);
  }
}

template <typename Group, std::size_t N>
void DueDistanceDrilled(Group& g, const Entry<Group> (&list)[N], double distance) {
  for (const Entry<Group>& e : list) {
    CProblemDifinition::Problem& p = g.*e.field;
    if (p.ProblemType == CProblemDifinition::DueByDistanceDrilled)
      CProblemDifinition::ProcessDueDistanceDrilled(p, e.callback, distance);
  }
}

// Every listed problem as a member of the group's object, in list order.
template <typename Group, std::size_t N>
void AddProblems(JsonDocument::Json& object, const Group& g, const Entry<Group> (&list)[N]) {
  for (const Entry<Group>& e : list) CProblemDifinition::ProblemToJson(object, e.key, g.*e.field);
}

// Effect flag: 3 switches it on (1), 0 off; other statuses leave it.
inline void SwitchFlag(std::int32_t& flag, std::int32_t status) {
  if (status == CProblemDifinition::StatusExecuted) flag = 1;
  else if (status == CProblemDifinition::StatusOff) flag = 0;
}

// Flag and panel mark together (the mark is a logical: -1 on, 0 off).
inline void SwitchFlagAndMark(std::int32_t& flag, Logical& mark, std::int32_t status) {
  if (status == CProblemDifinition::StatusExecuted) {
    flag = 1;
    mark = true;
  } else if (status == CProblemDifinition::StatusOff) {
    flag = 0;
    mark = false;
  }
}

}  // namespace ProblemGroup
