// Placeholder malfunction groups; the malfunction modules replace them.
#pragma once

struct BitProblemsType {};
struct BopProblemsType {};
struct ChokeProblemsType {};
struct DrillStemsProblemsType {};
struct GaugesProblemsType {};
struct HoistingProblemsType {};
struct KickProblemsType {};
struct LostProblemsType {};
struct MudTreatmentProblemsType {};
struct OtherProblemsType {};
struct PumpProblemsType {};
struct RotaryProblemsType {};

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
  RotaryProblemsType RotaryProblems;
};
