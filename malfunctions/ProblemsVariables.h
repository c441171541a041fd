// The instructor's scheduled malfunctions: twelve groups, 85 problems.
#pragma once

#include "malfunctions/CBitProblems.h"
#include "malfunctions/CBopProblems.h"
#include "malfunctions/CChokeProblems.h"
#include "malfunctions/CDrillStemProblems.h"
#include "malfunctions/CGaugesProblems.h"
#include "malfunctions/CHoistingProblems.h"
#include "malfunctions/CKickProblems.h"
#include "malfunctions/CLostProblems.h"
#include "malfunctions/CMudTreatmentProblems.h"
#include "malfunctions/COtherProblems.h"
#include "malfunctions/CPumpProblems.h"
#include "malfunctions/CRotaryProblems.h"

using CBitProblems::BitProblemsType;
using CBopProblems::BopProblemsType;
using CChokeProblems::ChokeProblemsType;
using CDrillStemProblems::DrillStemsProblemsType;
using CGaugesProblems::GaugesProblemsType;
using CHoistingProblems::HoistingProblemsType;
using CKickProblems::KickProblemsType;
using CLostProblems::LostProblemsType;
using CMudTreatmentProblems::MudTreatmentProblemsType;
using COtherProblems::OtherProblemsType;
using CPumpProblems::PumpProblemsType;
using CRotaryProblems::RotaryProblemsType;

// Each group is held by value, so copying a ProblemsType copies every group with it. The fields
// stand in the same order as the group serialisers in ProblemSerialisers.h.
struct ProblemsType {
  BitProblemsType BitProblems;
  BopProblemsType BopProblems;
  ChokeProblemsType ChokeProblems;
  DrillStemsProblemsType DrillStemsProblems;
  GaugesProblemsType GaugesProblems;
  HoistingProblemsType HoistingProblems;
  KickProblemsType KickProblems;
  LostProblemsType LostProblems;
  MudTreatmentProblemsType MudTreatmentProblems;
  OtherProblemsType OtherProblems;
  PumpProblemsType PumpProblems;
  // In the ProblemGroup walks, a problem's ProblemType decides which due routine handles it: a
  // MotorFail set to DueByTime goes through DueTime and is passed over by the strokes, volume and
  // distance walks.
  RotaryProblemsType RotaryProblems;
};
