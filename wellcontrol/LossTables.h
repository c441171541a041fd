// Line-loss tables of the hydraulic circuits (BOP control unit, its air pump
// and the choke panel's air pump): the constant rows, the columns derived
// from them once, and the loss of one row at a flow.
#pragma once

#include <cstdint>

#include "core/CoreTypes.h"

// Columns derived once from a pipe table (rows of size in, length mm,
// roughness mm), with the parts of the row's loss that do not depend on the
// flow: Re = ReynoldsPerGpm x Q, loss = f x PsiPerFrictionGpm2 x Q^2.
struct PipeColumns {
  AllocArray1<float> Size;               // in
  AllocArray1<float> Area;               // m2
  AllocArray1<float> Length;             // m
  AllocArray1<float> Roughness;          // mm
  AllocArray1<float> RelativeRoughness;  // roughness / bore
  AllocArray1<float> ReynoldsPerGpm;
  AllocArray1<float> HaalandRoughness;     // (relative roughness / 3.7)^1.11
  AllocArray1<float> PsiPerFrictionGpm2;
};

// Columns derived once from a fitting table (rows of size in, K, Cv, fixed
// drop bar). A row uses the first non-zero of K, Cv and the fixed drop:
// loss = PaPerGpm2 x Q^2 + FixedPa.
struct FittingColumns {
  AllocArray1<float> Size;       // in
  AllocArray1<float> Area;       // m2
  AllocArray1<float> K;
  AllocArray1<float> Cv;
  AllocArray1<float> FixedDrop;  // bar
  AllocArray1<float> PaPerGpm2;
  AllocArray1<float> FixedPa;
};

namespace BOP {

inline constexpr float PaPerPsi = 6895.0f;
inline constexpr float CubicMetresPerSecondPerGpm = 6.30902e-5f;
inline constexpr float MetresPerInch = 0.0254f;

// Allocates a table of rows x columns and stores the rows given row by row.
void FillTable(AllocArray2<float>& table, int rows, int columns, const float* values);
// Stores rows given row by row from row `first` on, in a table already allocated.
void SetRows(AllocArray2<float>& table, int first, int rows, const float* values);

void DerivePipeColumns(const AllocArray2<float>& table, PipeColumns& columns);
void DeriveFittingColumns(const AllocArray2<float>& table, FittingColumns& columns);
// Frees the derived columns, each only if allocated.
void FreeColumns(PipeColumns& columns);
void FreeColumns(FittingColumns& columns);

struct PipeRowLoss {
  float Reynolds = 0.0f;
  float Friction = 0.0f;  // Darcy: 64/Re laminar, Haaland turbulent
  float Psi = 0.0f;
};
struct FittingRowLoss {
  float Pa = 0.0f;
  float Psi = 0.0f;
};

// Loss of one row at the flow Q (gpm). No flow, no friction: a row at Q <= 0
// carries no pipe loss (a fitting keeps its fixed drop).
PipeRowLoss PipeLoss(const PipeColumns& pipes, int row, float flowGpm);
FittingRowLoss FittingLoss(const FittingColumns& fittings, int row, float flowGpm);

// Where a line's loss rows keep their values: any array may be absent.
struct LineWorkArrays {
  AllocArray1<float>* PipeReynolds = nullptr;
  AllocArray1<float>* PipeFriction = nullptr;
  AllocArray1<float>* PipePsi = nullptr;
  AllocArray1<float>* FittingPa = nullptr;
  AllocArray1<float>* FittingPsi = nullptr;
};
struct LineLossSums {
  float Pipes = 0.0f;     // psi
  float Fittings = 0.0f;  // psi
};
// Losses of every row of a pump line at the flow Q (gpm), each row's values
// kept in the work arrays given.
LineLossSums LineLosses(const PipeColumns& pipes, int pipeRows, const FittingColumns& fittings, int fittingRows,
                        float flowGpm, const LineWorkArrays& work);

}  // namespace BOP
