/*
 * Turns pipe and fitting tables into per-row coefficients and computes pressure losses from them.
 * The Derive functions do the unit conversions and powers once, so that a flow solver calling
 * LineLosses many times only multiplies by flow squared and finds a friction factor. Tables must
 * be filled before their columns are derived, and columns derived before a loss is asked for.
 */
#include "wellcontrol/LossTables.h"

#include <cmath>
#include <initializer_list>

#include "core/Constants.h"

namespace BOP {

namespace {
constexpr double QuarterPi = 0.7853982;
// Hydraulic fluid density, kg/m3.
constexpr double Density = double(Constants::SG) * double(Constants::WDens);

double BoreArea(double sizeInches) {
  const double d = double(MetresPerInch) * sizeInches;
  return QuarterPi * d * d;
}

void AllocateAll(int rows, std::initializer_list<AllocArray1<float>*> arrays) {
  for (AllocArray1<float>* a : arrays) a->Allocate(rows);
}
}  // namespace

void FillTable(AllocArray2<float>& table, int rows, int columns, const float* values) {
  table.Allocate(rows, columns);
  SetRows(table, 1, rows, values);
}

// Values are read row after row, with the table's own column count as the stride; first is a
// 1-based table row. Derived columns keep their old values until they are derived again.
void SetRows(AllocArray2<float>& table, int first, int rows, const float* values) {
  const int columns = table.Size(2);
  for (int i = 0; i < rows; ++i)
    for (int j = 1; j <= columns; ++j) table(first + i, j) = values[i * columns + (j - 1)];
}

void DerivePipeColumns(const AllocArray2<float>& table, PipeColumns& c) {
  const int rows = table.Size(1);
  AllocateAll(rows, {&c.Size, &c.Area, &c.Length, &c.Roughness, &c.RelativeRoughness, &c.ReynoldsPerGpm,
                     &c.HaalandRoughness, &c.PsiPerFrictionGpm2});
  for (int i = 1; i <= rows; ++i) {
    const double size = table(i, 1);
    const double area = BoreArea(size);
    const double length = 0.001 * double(table(i, 2));
    // Both lengths in mm: a roughness of 0.03 in a 0.5 in pipe gives 0.03 / 12.7 = 0.00236.
    const double relative = double(table(i, 3)) / (25.4 * size);
    c.Size(i) = float(size);
    c.Area(i) = float(area);
    c.Length(i) = float(length);
    c.Roughness(i) = table(i, 3);
    c.RelativeRoughness(i) = float(relative);
    // Re = v D / nu with v = q / A and D in metres.
    c.ReynoldsPerGpm(i) = float(double(MetresPerInch) * size * double(CubicMetresPerSecondPerGpm) /
                                (area * double(Constants::Nu)));
    // The roughness term of Haaland's friction formula, which depends on the pipe alone; PipeLoss
    // adds the Reynolds term.
    c.HaalandRoughness(i) = float(std::pow(relative / 3.7, 1.11));
    // Darcy-Weisbach: f L rho v^2 / (2 D), in psi per unit friction factor and gpm^2.
    const double velocityPerGpm = double(CubicMetresPerSecondPerGpm) / area;
    c.PsiPerFrictionGpm2(i) = float(length * Density * velocityPerGpm * velocityPerGpm /
                                    (2.0 * double(MetresPerInch) * size) / double(PaPerPsi));
  }
}

void DeriveFittingColumns(const AllocArray2<float>& table, FittingColumns& c) {
  const int rows = table.Size(1);
  AllocateAll(rows, {&c.Size, &c.Area, &c.K, &c.Cv, &c.FixedDrop, &c.PaPerGpm2, &c.FixedPa});
  for (int i = 1; i <= rows; ++i) {
    const double size = table(i, 1);
    const double area = BoreArea(size);
    c.Size(i) = float(size);
    c.Area(i) = float(area);
    c.K(i) = table(i, 2);
    c.Cv(i) = table(i, 3);
    c.FixedDrop(i) = table(i, 4);
    c.PaPerGpm2(i) = 0.0f;
    c.FixedPa(i) = 0.0f;
    // The first coefficient that is not zero decides, in the order K, Cv, fixed drop, and the
    // others are ignored. A row with none of them costs nothing.
    if (c.K(i) != 0.0f) {
      // K rho v^2 / 2
      const double velocityPerGpm = double(CubicMetresPerSecondPerGpm) / area;
      c.PaPerGpm2(i) = float(double(c.K(i)) * 0.5 * Density * velocityPerGpm * velocityPerGpm);
    } else if (c.Cv(i) != 0.0f) {
      // Valve flow coefficient: 2.6573591 converts gpm per Cv to the
      // square root of the drop in kPa per unit specific gravity.
      const double perCv = 2.6573591 / double(c.Cv(i));
      c.PaPerGpm2(i) = float(1000.0 * double(Constants::SG) * perCv * perCv);
    } else {
      // Bar to Pa: 3.4 bar becomes 340000 Pa, whatever the flow.
      c.FixedPa(i) = float(double(c.FixedDrop(i)) * 100000.0);
    }
  }
}

void FreeColumns(PipeColumns& c) {
  for (AllocArray1<float>* a : {&c.Size, &c.Area, &c.Length, &c.Roughness, &c.RelativeRoughness, &c.ReynoldsPerGpm,
                                &c.HaalandRoughness, &c.PsiPerFrictionGpm2})
    if (a->IsAllocated()) a->Deallocate();
}

void FreeColumns(FittingColumns& c) {
  for (AllocArray1<float>* a : {&c.Size, &c.Area, &c.K, &c.Cv, &c.FixedDrop, &c.PaPerGpm2, &c.FixedPa})
    if (a->IsAllocated()) a->Deallocate();
}

PipeRowLoss PipeLoss(const PipeColumns& pipes, int row, float flowGpm) {
  PipeRowLoss loss;
  // Zero flow would divide by a zero Reynolds number below, so it returns here with the record as
  // constructed.
  if (flowGpm <= 0.0f) return loss;
  loss.Reynolds = pipes.ReynoldsPerGpm(row) * flowGpm;
  if (loss.Reynolds < Constants::Re_Cr) {
    loss.Friction = 64.0f / loss.Reynolds;
  } else {
    // Haaland's explicit formula needs no iteration. With relative roughness 0.00236 and Reynolds
    // 10000, x is about 5.42 and the friction factor about 0.034.
    const float x = -1.8f * std::log10(pipes.HaalandRoughness(row) + 6.9f / loss.Reynolds);
    loss.Friction = 1.0f / (x * x);
  }
  loss.Psi = loss.Friction * pipes.PsiPerFrictionGpm2(row) * flowGpm * flowGpm;
  return loss;
}

FittingRowLoss FittingLoss(const FittingColumns& fittings, int row, float flowGpm) {
  FittingRowLoss loss;
  // The fixed part remains at zero flow, so a line with such a fitting still shows a loss when
  // nothing moves.
  loss.Pa = fittings.PaPerGpm2(row) * flowGpm * flowGpm + fittings.FixedPa(row);
  loss.Psi = loss.Pa / PaPerPsi;
  return loss;
}

// Adds up rows 1 to the given counts, which must not exceed the derived rows. A null work array is
// skipped; one that is given needs at least as many rows as its count.
LineLossSums LineLosses(const PipeColumns& pipes, int pipeRows, const FittingColumns& fittings, int fittingRows,
                        float flowGpm, const LineWorkArrays& work) {
  LineLossSums sums;
  for (int i = 1; i <= pipeRows; ++i) {
    const PipeRowLoss l = PipeLoss(pipes, i, flowGpm);
    if (work.PipeReynolds) (*work.PipeReynolds)(i) = l.Reynolds;
    if (work.PipeFriction) (*work.PipeFriction)(i) = l.Friction;
    if (work.PipePsi) (*work.PipePsi)(i) = l.Psi;
    sums.Pipes += l.Psi;
  }
  for (int j = 1; j <= fittingRows; ++j) {
    const FittingRowLoss l = FittingLoss(fittings, j, flowGpm);
    if (work.FittingPa) (*work.FittingPa)(j) = l.Pa;
    if (work.FittingPsi) (*work.FittingPsi)(j) = l.Psi;
    sums.Fittings += l.Psi;
  }
  return sums;
}

}  // namespace BOP
