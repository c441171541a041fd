/*
 * Sets the floating-point mode first, then hands the command line to GoogleTest and runs the
 * tests.
 */
#include <gtest/gtest.h>

#include "core/FloatingPoint.h"

int main(int argc, char** argv) {
  FloatingPoint::FlushDenormals();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
