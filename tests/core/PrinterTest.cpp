// Diagnostic lines: a blank, the label and the shortest form that reads back
// as the same value, one line each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/Printer.h"
#include "support/StateFixture.h"

namespace {

template <typename V>
std::string Printed(const char* label, V value) {
  TestSupport::BeginCaptureStdout();
  Printer::LabelValue(label, value);
  return TestSupport::EndCaptureStdout();
}

TEST(PrinterTest, LabelValueLines) {
  EXPECT_EQ(Printed("NearFloorConnection=", 3.48f), " NearFloorConnection=3.48\n");
  EXPECT_EQ(Printed("ZeroStringSpeed=", Logical(true)), " ZeroStringSpeed=T\n");
  EXPECT_EQ(Printed("ZeroStringSpeed=", Logical(false)), " ZeroStringSpeed=F\n");
  EXPECT_EQ(Printed("data%State%OperationScenario%KellyConnection=", std::int32_t{-2147483647 - 1}),
            " data%State%OperationScenario%KellyConnection=-2147483648\n");
  EXPECT_EQ(Printed("BOP_timeCounter=", 0.1), " BOP_timeCounter=0.1\n");
  // A 4-byte real widened to 8 bytes shows its binary value.
  EXPECT_EQ(Printed("x=", static_cast<double>(0.1f)), " x=0.10000000149011612\n");
  EXPECT_EQ(Printed("x=", -2.2250738585072014e-308), " x=-2.2250738585072014e-308\n");
  EXPECT_EQ(Printed("HookHeight=", std::nanf("")), " HookHeight=nan\n");
  EXPECT_EQ(Printed("", 0.0f), " 0\n");
}

TEST(PrinterTest, ItemsMatchTheLineForms) {
  EXPECT_EQ(Printer::Item(3.48f), "3.48");
  EXPECT_EQ(Printer::Item(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(Printer::Item(std::int32_t{42}), "42");
  EXPECT_EQ(Printer::Item(Logical(true)), "T");
}

}  // namespace
